// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <span>
#include <vector>

namespace skerrow {

// Where the tray icon is, as far as the host tells, in logical pixels. A docked icon knows
// its rectangle; a status notifier host gives only a point inside the icon (the click).
struct TrayAnchor {
    QRect area;          // the icon's rectangle, or a 1 × 1 rectangle at the point
    bool exact = false;  // `area` is the icon's rectangle, not a point inside it

    static TrayAnchor at(QPoint point) { return {QRect(point, point), false}; }  // no arithmetic
    static TrayAnchor icon(QRect rect) { return {rect, true}; }
};

// One screen: its geometry and available area in logical pixels, and its scale (device
// pixels per logical pixel).
struct ScreenArea {
    QRect geometry;
    QRect available;
    double devicePixelRatio = 1.0;
};

// The screen edge that holds the tray's panel.
enum class PanelEdge { Top, Bottom, Left, Right };

// The logical point for a host's point in device pixels (what status notifier hosts send on
// X11): the screen whose device-pixel area holds it decides the scale. Nothing when no
// screen holds it, whatever the values (no arithmetic overflows).
std::optional<QPoint> logicalPoint(QPoint device, std::span<const ScreenArea> screens);

// The panel edge the anchor sits at: the side of the available area it lies beyond when the
// window manager reserved the panel's strip, else the nearest edge within reach of a panel
// (top and bottom first, as trays at the end of a horizontal panel are near a side too),
// else the top or bottom half it is in.
PanelEdge panelEdge(const TrayAnchor& anchor, const ScreenArea& screen);

// The popup's rectangle for an anchor on `screen`: next to the icon on the far side of its
// panel (below a top panel, above a bottom one, beside a side one), centred on the icon
// along the panel, inside the available area less the panel's strip, never over the icon,
// and shrunk to that area when `wanted` does not fit. Where a point is all that is known,
// the panel is taken to reach twice the point's distance from the edge (icons sit in the
// middle of their panel), and at least 16 pixels beyond the point; a point far from every
// edge keeps only the 16 pixels. Pure: any values, no
// overflow; an anchor off the screen is first moved onto it.
QRect popupRect(const TrayAnchor& anchor, QSize wanted, const ScreenArea& screen);

// Whether a logical point lies where a panel could be: within a panel's reach of an edge
// of `screen`.
bool withinPanelReach(QPoint point, const ScreenArea& screen);

// The application's screens as they are now (main thread), and the one that holds a
// logical point (the primary screen when none does). Empty without screens.
std::vector<ScreenArea> currentScreens();
std::optional<ScreenArea> screenHolding(QPoint logical);

}  // namespace skerrow
