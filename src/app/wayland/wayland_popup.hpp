// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace skerrow::wayland {

class LayerShellPopup;

// The popup's placement on a Wayland session, where a client cannot place its own window.
// Where the compositor offers the layer shell (sway and other wlroots compositors, KWin),
// the popup becomes a layer surface hung from the bar's edge near the tray host's point,
// and the compositor keeps it clear of every bar. Elsewhere (GNOME) the compositor places
// it, and it is kept small enough to fit beside bars at any edge; so it is where the
// environment sets SKERROW_WAYLAND_LAYER_SHELL=0.
class WaylandPopup {
public:
    // For `popup`, a frameless top-level widget not yet shown; nullptr when the session is
    // not a Wayland one.
    static std::unique_ptr<WaylandPopup> attach(QWidget* popup);
    ~WaylandPopup();
    WaylandPopup(const WaylandPopup&) = delete;
    WaylandPopup& operator=(const WaylandPopup&) = delete;

    // The popup's size, at most `size`, on `screen`.
    [[nodiscard]] QSize fitted(const QSize& size, const QScreen& screen) const;

    // Where the next opening goes: `anchor` is the tray icon's rectangle or the host's
    // point (empty size), in global logical coordinates.
    void place(const QRect& anchor, QScreen* screen);

private:
    WaylandPopup();
    std::unique_ptr<LayerShellPopup> layerShell_;
};

}  // namespace skerrow::wayland
