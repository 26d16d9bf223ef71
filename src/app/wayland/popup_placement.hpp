// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace skerrow::wayland {

// Where a layer surface goes: the screen edges it is anchored to and its distance from
// each, in logical pixels of the screen. The compositor measures from the area its bars
// leave free, so a popup anchored to the bar's edge hangs just clear of the bar.
struct LayerAnchoring {
    enum Edge : unsigned { top = 1, bottom = 2, left = 4, right = 8 };  // the protocol's bits

    unsigned anchors = top | right;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int marginLeft = 0;

    bool operator==(const LayerAnchoring&) const = default;
};

// The anchoring of a popup of `size` on the screen whose logical geometry is `screen`, for
// the point where the tray host was activated (global logical coordinates), if it gave one:
// hung from the screen edge nearest that point (where the bar is), centred on the point
// along that edge and kept on the screen. Without a point, or with one off this screen, it
// hangs from `fallbackEdge` at the right-hand end (where trays usually sit).
LayerAnchoring layerAnchoring(std::optional<QPoint> point, const QSize& size, const QRect& screen,
                              LayerAnchoring::Edge fallbackEdge = LayerAnchoring::top);

// The popup's size where the compositor places it and no protocol says where the bars are:
// `size`, shortened and narrowed to leave `kBarAllowance` at each edge of `screen`, so that a
// compositor that centres it in the free area (sway, GNOME, KDE) has room beside any bar.
inline constexpr int kBarAllowance = 48;
QSize barSafeSize(const QSize& size, const QSize& screen);

}  // namespace skerrow::wayland
