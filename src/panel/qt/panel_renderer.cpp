// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/panel_renderer.hpp"

#include <QVBoxLayout>

#include "panel/qt/accessible.hpp"
#include "panel/qt/views.hpp"

namespace skerrow::panel {

namespace {

// The widgets under `widget` that Tab stops at, in the order they are shown.
void collectTabStops(const QWidget* widget, std::vector<QWidget*>& out) {
    for (QWidget* child : visualChildren(widget)) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            out.push_back(child);  // a control: what it holds inside is its own affair
        } else {
            collectTabStops(child, out);
        }
    }
}

}  // namespace

PanelRenderer::PanelRenderer(QWidget* host) : host_(host), style_(host->palette(), host->font()) {
    installAccessibleInterfaces();
    auto* layout = new QVBoxLayout(host_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The host's size is set by its owner; letting the layout impose a minimum on a window
    // would send new size hints to the window system on every update.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

PanelRenderer::~PanelRenderer() = default;  // the widgets belong to the host

void PanelRenderer::render(const Node& tree) {
    const std::uint64_t structure = structureRevision();
    const RenderContext context{style_};
    if (root_ != nullptr && root_->matches(tree)) {
        root_->apply(tree, context);
    } else {
        if (root_ != nullptr) {
            delete root_->widget();
        }
        root_ = makeView(tree, context, host_);
        host_->layout()->addWidget(root_->widget());
    }
    if (structureRevision() != structure) {
        orderTabStops();
    }
}

void PanelRenderer::orderTabStops() {
    // Qt moves the focus in the order the widgets were made; a control made in a later
    // update (the settings, opened above the readings) would come after all the others.
    std::vector<QWidget*> stops;
    collectTabStops(host_, stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

void PanelRenderer::updateStyle() {
    style_ = RenderStyle(host_->palette(), host_->font());
}

QWidget* PanelRenderer::root() const {
    return root_ != nullptr ? root_->widget() : nullptr;
}

}  // namespace skerrow::panel
