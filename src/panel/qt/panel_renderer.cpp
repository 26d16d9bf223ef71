// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/panel_renderer.hpp"

#include <QVBoxLayout>

#include "panel/qt/views.hpp"

namespace skerrow::panel {

PanelRenderer::PanelRenderer(QWidget* host) : host_(host), style_(host->palette(), host->font()) {
    auto* layout = new QVBoxLayout(host_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The host's size is set by its owner; letting the layout impose a minimum on a window
    // would send new size hints to the window system on every update.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

PanelRenderer::~PanelRenderer() = default;  // the widgets belong to the host

void PanelRenderer::render(const Node& tree) {
    const RenderContext context{style_};
    if (root_ != nullptr && root_->matches(tree)) {
        root_->apply(tree, context);
        return;
    }
    if (root_ != nullptr) {
        delete root_->widget();
    }
    root_ = makeView(tree, context, host_);
    host_->layout()->addWidget(root_->widget());
}

void PanelRenderer::updateStyle() {
    style_ = RenderStyle(host_->palette(), host_->font());
}

QWidget* PanelRenderer::root() const {
    return root_ != nullptr ? root_->widget() : nullptr;
}

}  // namespace skerrow::panel
