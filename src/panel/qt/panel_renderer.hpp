// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

#include "panel/qt/render_style.hpp"
#include "panel/view.hpp"

namespace skerrow::panel {

class View;

// Shows a view tree as live Qt widgets inside `host`. Each render() reconciles the new tree
// with the widgets on screen: widgets are reused where the kind and identity match, so
// scroll position, an open menu, a text selection and the expansion of disclosure groups
// survive rebuilds. Only what changed is touched. Main thread only.
class PanelRenderer {
public:
    explicit PanelRenderer(QWidget* host);
    ~PanelRenderer();
    PanelRenderer(const PanelRenderer&) = delete;
    PanelRenderer& operator=(const PanelRenderer&) = delete;

    void render(const Node& tree);

    // Takes the host's current palette (after a switch between light and dark); the next
    // render() shows the new colours.
    void updateStyle();

    // The widget of the tree's root, or null before the first render().
    [[nodiscard]] QWidget* root() const;

private:
    // Puts the keyboard's order of the controls in the order in which they are shown; called
    // after an update that made views or laid them out anew.
    void orderTabStops();

    QWidget* host_;
    RenderStyle style_;
    View* root_ = nullptr;
};

}  // namespace skerrow::panel
