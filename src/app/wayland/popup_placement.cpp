// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wayland/popup_placement.hpp"

#include <algorithm>
#include <array>

namespace skerrow::wayland {

namespace {
constexpr int kGap = 4;  // between the bar and the popup
}  // namespace

LayerAnchoring layerAnchoring(std::optional<QPoint> point, const QSize& size, const QRect& screen,
                              LayerAnchoring::Edge fallbackEdge) {
    using Edge = LayerAnchoring::Edge;
    LayerAnchoring result;
    Edge edge = fallbackEdge;
    // Offset of the popup's near corner along the edge, from the screen's left or top.
    std::optional<int> along;
    // A missing point, or one off this screen, leaves `along` empty, which later selects the
    // fallback edge's far end.
    if (point && screen.contains(*point)) {
        const QPoint p = *point - screen.topLeft();
        const std::array<std::pair<int, Edge>, 4> distances{{
            {p.y(), Edge::top},
            {screen.height() - 1 - p.y(), Edge::bottom},
            {p.x(), Edge::left},
            {screen.width() - 1 - p.x(), Edge::right},
        }};
        // Pairs compare by distance, then by edge value, so a point in the top left corner counts
        // as top.
        edge = std::min_element(distances.begin(), distances.end())->second;
        const bool horizontal = edge == Edge::top || edge == Edge::bottom;
        const int span =
            horizontal ? screen.width() - size.width() : screen.height() - size.height();
        const int centre = horizontal ? p.x() - size.width() / 2 : p.y() - size.height() / 2;
        // On a screen 1920 wide, a popup 400 wide for a point at x 1900 would start at 1700 and is
        // held at 1520. The inner max keeps the clamp's bounds in order when the popup is larger
        // than the screen.
        along = std::clamp(centre, 0, std::max(0, span));
    }
    const bool horizontal = edge == Edge::top || edge == Edge::bottom;
    if (horizontal) {
        // Two adjacent edges pin a corner, and the margin on the second edge sets the place along
        // the bar.
        result.anchors = edge | (along ? Edge::left : Edge::right);
        (along ? result.marginLeft : result.marginRight) = along.value_or(kGap);
    } else {
        result.anchors = edge | (along ? Edge::top : Edge::bottom);
        (along ? result.marginTop : result.marginBottom) = along.value_or(kGap);
    }
    // Sets the margin on the bar's own edge, which the branches above left at 0.
    switch (edge) {
        case Edge::top:
            result.marginTop = kGap;
            break;
        case Edge::bottom:
            result.marginBottom = kGap;
            break;
        case Edge::left:
            result.marginLeft = kGap;
            break;
        case Edge::right:
            result.marginRight = kGap;
            break;
    }
    return result;
}

// Takes the allowance from both sides: a 1920 by 1080 screen leaves 1824 by 984. A tiny screen
// still gives at least 1 by 1.
QSize barSafeSize(const QSize& size, const QSize& screen) {
    const QSize room(std::max(1, screen.width() - 2 * kBarAllowance),
                     std::max(1, screen.height() - 2 * kBarAllowance));
    return size.boundedTo(room);
}

}  // namespace skerrow::wayland
