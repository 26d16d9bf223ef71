// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/wayland/popup_placement.hpp"

namespace skerrow::wayland {
namespace {

using Edge = LayerAnchoring::Edge;

// Checks where a popup is anchored on a screen and how large a panel may be, by comparing computed
// values with tables worked out by hand. The first test gives layerAnchoring a host point, a popup
// size, a screen and a fallback edge, and compares the anchors and all four margins. The second
// checks barSafeSize separately. The two share no state.
TEST(WaylandPlacement, HangsFromTheEdgeNearestTheHostsPointCentredOnItAndOnTheScreen) {
    const QRect laptop(0, 0, 1280, 720);
    const QRect beside(1280, 0, 1920, 1080);
    const QSize popup(392, 300);
    struct Case {
        const char* name;
        std::optional<QPoint> point;
        QRect screen;
        Edge fallback;
        LayerAnchoring expected;
    };
    // Along the edge the popup is centred on the point and then held on the screen: 640 - 392/2 =
    // 444, while 1200 - 196 = 1004 is cut to 1280 - 392 = 888 and 100 - 150 becomes 0. Margins
    // count from the screen's own corner, so x 3100 on the second screen is 1820 there.
    const Case cases[] = {
        {"top bar, tray at the right",
         QPoint(1200, 12),
         laptop,
         Edge::top,
         {.anchors = Edge::top | Edge::left, .marginTop = 4, .marginLeft = 888}},
        {"bottom bar, in the middle",
         QPoint(640, 710),
         laptop,
         Edge::top,
         {.anchors = Edge::bottom | Edge::left, .marginBottom = 4, .marginLeft = 444}},
        {"left bar",
         QPoint(5, 400),
         laptop,
         Edge::top,
         {.anchors = Edge::left | Edge::top, .marginTop = 250, .marginLeft = 4}},
        {"right bar, near the top",
         QPoint(1275, 100),
         laptop,
         Edge::top,
         {.anchors = Edge::right | Edge::top, .marginTop = 0, .marginRight = 4}},
        {"second screen, bottom right corner",
         QPoint(3100, 1070),
         beside,
         Edge::top,
         {.anchors = Edge::bottom | Edge::left, .marginBottom = 4, .marginLeft = 1528}},
        {"no point",
         std::nullopt,
         laptop,
         Edge::top,
         {.anchors = Edge::top | Edge::right, .marginTop = 4, .marginRight = 4}},
        {"no point, bottom panels",
         std::nullopt,
         laptop,
         Edge::bottom,
         {.anchors = Edge::bottom | Edge::right, .marginRight = 4, .marginBottom = 4}},
        {"a point on another screen",
         QPoint(2000, 10),
         laptop,
         Edge::top,
         {.anchors = Edge::top | Edge::right, .marginTop = 4, .marginRight = 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LayerAnchoring got = layerAnchoring(c.point, popup, c.screen, c.fallback);
        EXPECT_EQ(got.anchors, c.expected.anchors);
        EXPECT_EQ(got.marginTop, c.expected.marginTop);
        EXPECT_EQ(got.marginRight, c.expected.marginRight);
        EXPECT_EQ(got.marginBottom, c.expected.marginBottom);
        EXPECT_EQ(got.marginLeft, c.expected.marginLeft);
    }
}

TEST(WaylandPlacement, LeavesRoomForABarAtEveryEdge) {
    const QSize panel(392, 652);
    // A panel that already fits is unchanged. Otherwise each side is limited to the screen's less
    // 96, as in 411 - 96 = 315, and never falls below 1, even where 50 - 96 is negative.
    EXPECT_EQ(barSafeSize(panel, QSize(1920, 1080)), panel);
    EXPECT_EQ(barSafeSize(panel, QSize(731, 411)), QSize(392, 315));  // 1280 × 720 at 1.75
    EXPECT_EQ(barSafeSize(panel, QSize(300, 200)), QSize(204, 104));
    EXPECT_EQ(barSafeSize(panel, QSize(50, 50)), QSize(1, 1));
}

}  // namespace
}  // namespace skerrow::wayland
