// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popup_placement.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skerrow {

namespace {

using i64 = std::int64_t;

// Works out the popup's place from plain rectangles; only the functions at the end ask Qt for real
// screens. popupRect() moves the icon onto the screen, picks the edge its panel sits on, cuts the
// panel's strip from the available area and fits the popup into the rest, against the panel and
// centred on the icon. The sums use 64-bit edges and return to int in the result. logicalPoint()
// turns a device position into the logical pixels that the other functions work in.
constexpr i64 kGap = 4;          // between the panel and the popup
constexpr i64 kPanelReach = 64;  // no panel is thicker than this
constexpr i64 kPointReach = 16;  // half the largest common tray icon
constexpr i64 kLeastSide = 120;  // a popup narrower or shorter than this is of no use

// A rectangle with 64-bit half-open edges: [left, right) × [top, bottom). QRect's right() and
// bottom() are inclusive and read without arithmetic, so any QRect converts without overflow.
struct Box {
    i64 left = 0;
    i64 top = 0;
    i64 right = 0;
    i64 bottom = 0;

    // A QRect at 0 with width 100 has right() 99, which becomes the edge 100, so width() gives 100
    // again. A null QRect becomes an empty box.
    explicit Box(const QRect& r) : left(r.left()), top(r.top()), right(i64{r.right()} + 1), bottom(i64{r.bottom()} + 1) {}
    Box(i64 l, i64 t, i64 r, i64 b) : left(l), top(t), right(r), bottom(b) {}
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] i64 width() const { return right - left; }
    [[nodiscard]] i64 height() const { return bottom - top; }
};

// Boxes that do not meet give a right edge at or before the left, or the same vertically; callers
// test empty() before using the result.
Box intersected(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The anchor moved onto the screen, at least one pixel in size.
Box onScreen(const Box& icon, const Box& screen) {
    // Needs a non-empty screen, or the clamp bounds would cross. On a screen from 0 to 1920, an
    // icon from 2000 to 2024 becomes the pixel from 1919 to 1920.
    const i64 left = std::clamp(icon.left, screen.left, screen.right - 1);
    const i64 top = std::clamp(icon.top, screen.top, screen.bottom - 1);
    return {left, top, std::clamp(icon.right, left + 1, screen.right), std::clamp(icon.bottom, top + 1, screen.bottom)};
}

// The result is still empty when both rectangles are, so callers check it.
Box screenBox(const ScreenArea& screen) {
    const Box geometry(screen.geometry);
    return geometry.empty() ? Box(screen.available) : geometry;
}

Box availableBox(const ScreenArea& screen, const Box& whole) {
    const Box available = intersected(Box(screen.available), whole);
    return available.empty() ? whole : available;
}

// An icon outside the available area lies in a reserved strip, which settles the edge. Otherwise
// distance decides, top and bottom before the sides, with ties going to Top or Left. On 1920 ×
// 1080 without a strip, an icon 10 from the left, 500 from the top and 556 from the bottom gives
// Left.
PanelEdge edgeOf(const Box& icon, const Box& screen, const Box& available) {
    if (icon.bottom <= available.top) return PanelEdge::Top;
    if (icon.top >= available.bottom) return PanelEdge::Bottom;
    if (icon.right <= available.left) return PanelEdge::Left;
    if (icon.left >= available.right) return PanelEdge::Right;
    const i64 top = icon.top - screen.top;
    const i64 bottom = screen.bottom - icon.bottom;
    const i64 left = icon.left - screen.left;
    const i64 right = screen.right - icon.right;
    if (std::min(top, bottom) <= kPanelReach) return top <= bottom ? PanelEdge::Top : PanelEdge::Bottom;
    if (std::min(left, right) <= kPanelReach) return left <= right ? PanelEdge::Left : PanelEdge::Right;
    return top <= bottom ? PanelEdge::Top : PanelEdge::Bottom;
}

// How far beyond a point the panel is taken to reach, for a point `distance` from its edge.
i64 pointReach(i64 distance) {
    // A point is taken as the middle of its panel, so the panel reaches as far beyond it: 40 from
    // the edge gives 40, while 10 gives the minimum of 16. At 65 no panel is assumed and 16 covers
    // the icon alone.
    return distance <= kPanelReach ? std::max(distance, kPointReach) : kPointReach;
}

// The available area less the panel's strip and a gap beyond it.
Box areaBeside(PanelEdge edge, const Box& icon, bool exact, const Box& screen, Box area) {
    // Whichever reaches further, the reserved strip or the icon, sets the cut. With a 30-pixel top
    // bar and a one-pixel point at 15, the icon ends at 16, its reach of 16 makes 32, and the gap
    // makes 36. The result can come out inverted; popupRect() checks for that.
    switch (edge) {
    case PanelEdge::Top:
        area.top = std::max(area.top, exact ? icon.bottom : icon.bottom + pointReach(icon.top - screen.top)) + kGap;
        break;
    case PanelEdge::Bottom:
        area.bottom = std::min(area.bottom, exact ? icon.top : icon.top - pointReach(screen.bottom - icon.bottom)) - kGap;
        break;
    case PanelEdge::Left:
        area.left = std::max(area.left, exact ? icon.right : icon.right + pointReach(icon.left - screen.left)) + kGap;
        break;
    case PanelEdge::Right:
        area.right = std::min(area.right, exact ? icon.left : icon.left - pointReach(screen.right - icon.right)) - kGap;
        break;
    }
    return area;
}

// The inner max keeps the upper bound from falling below low, which std::clamp requires. With
// centre 1900, size 392 and a range of 0 to 1920, 1704 is pulled back to 1528.
i64 centred(i64 centre, i64 size, i64 low, i64 high) {
    return std::clamp(centre - size / 2, low, std::max(low, high - size));
}

}  // namespace

std::optional<QPoint> logicalPoint(QPoint device, std::span<const ScreenArea> screens) {
    for (const ScreenArea& screen : screens) {
        const Box logical(screen.geometry);
        // A ratio that is zero, negative or not finite counts as 1, so the divisions below are
        // defined.
        const double ratio = std::isfinite(screen.devicePixelRatio) && screen.devicePixelRatio > 0
                                 ? screen.devicePixelRatio
                                 : 1.0;
        // Qt keeps a screen's top-left corner the same in device and logical pixels.
        const double dx = static_cast<double>(i64{device.x()} - logical.left);
        const double dy = static_cast<double>(i64{device.y()} - logical.top);
        const double dw = std::round(static_cast<double>(logical.width()) * ratio);
        const double dh = std::round(static_cast<double>(logical.height()) * ratio);
        if (logical.empty() || dx < 0 || dy < 0 || dx >= dw || dy >= dh) {
            continue;
        }
        // At a ratio of 1.5, a device x of 300 on a screen starting at 0 gives 200. The min caps
        // the result at the screen's last pixel.
        const i64 x = std::min(logical.left + static_cast<i64>(std::floor(dx / ratio)), logical.right - 1);
        const i64 y = std::min(logical.top + static_cast<i64>(std::floor(dy / ratio)), logical.bottom - 1);
        return QPoint(static_cast<int>(x), static_cast<int>(y));
    }
    return std::nullopt;
}

PanelEdge panelEdge(const TrayAnchor& anchor, const ScreenArea& screen) {
    const Box whole = screenBox(screen);
    if (whole.empty()) {
        return PanelEdge::Top;
    }
    return edgeOf(onScreen(Box(anchor.area), whole), whole, availableBox(screen, whole));
}

bool withinPanelReach(QPoint point, const ScreenArea& screen) {
    const Box whole = screenBox(screen);
    const i64 x = point.x();
    const i64 y = point.y();
    if (whole.empty() || x < whole.left || x >= whole.right || y < whole.top || y >= whole.bottom) {
        return false;
    }
    // The first and last pixel of a side both have distance 0, hence the - 1. A distance of 64
    // still counts, 65 does not.
    return std::min({x - whole.left, whole.right - 1 - x, y - whole.top, whole.bottom - 1 - y}) <= kPanelReach;
}

QRect popupRect(const TrayAnchor& anchor, QSize wanted, const ScreenArea& screen) {
    // An invalid QSize holds -1 on each side; it is treated as 0.
    const i64 wantedWidth = std::max(0, wanted.width());
    const i64 wantedHeight = std::max(0, wanted.height());
    const Box whole = screenBox(screen);
    if (whole.empty()) {
        return {QPoint(0, 0), QSize(static_cast<int>(wantedWidth), static_cast<int>(wantedHeight))};
    }
    const Box available = availableBox(screen, whole);
    const Box icon = onScreen(Box(anchor.area), whole);
    const PanelEdge edge = edgeOf(icon, whole, available);
    Box area = areaBeside(edge, icon, anchor.exact, whole, available);
    // The limit drops to the wanted size for small popups: one 80 wide needs only 80. An inverted
    // area has a negative side and fails even for a wanted size of 0, so the sizes below cannot be
    // negative.
    if (area.width() < std::min(kLeastSide, wantedWidth) || area.height() < std::min(kLeastSide, wantedHeight)) {
        area = available;  // the panel leaves no room: better over it than not at all
    }
    const i64 width = std::min(wantedWidth, area.width());
    const i64 height = std::min(wantedHeight, area.height());
    i64 x = 0;
    i64 y = 0;
    switch (edge) {
    case PanelEdge::Top:
    case PanelEdge::Bottom:
        x = centred((icon.left + icon.right) / 2, width, area.left, area.right);
        // The popup touches the panel's side of the area even when shortened: with area.bottom at
        // 1036 and a height of 652, y is 384.
        y = edge == PanelEdge::Top ? area.top : area.bottom - height;
        break;
    case PanelEdge::Left:
    case PanelEdge::Right:
        y = centred((icon.top + icon.bottom) / 2, height, area.top, area.bottom);
        x = edge == PanelEdge::Left ? area.left : area.right - width;
        break;
    }
    return {QPoint(static_cast<int>(x), static_cast<int>(y)), QSize(static_cast<int>(width), static_cast<int>(height))};
}

namespace {
ScreenArea areaOf(const QScreen& screen) {
    return {screen.geometry(), screen.availableGeometry(), screen.devicePixelRatio()};
}
}  // namespace

// Holds values, not screen pointers, so the list does not follow later screen changes.
std::vector<ScreenArea> currentScreens() {
    std::vector<ScreenArea> all;
    for (const QScreen* screen : QGuiApplication::screens()) {
        all.push_back(areaOf(*screen));
    }
    return all;
}

std::optional<ScreenArea> screenHolding(QPoint logical) {
    // A point in a gap between screens belongs to none, and the primary screen stands in. The
    // result is empty only when there is no screen at all.
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? std::optional(areaOf(*screen)) : std::nullopt;
}

}  // namespace skerrow
