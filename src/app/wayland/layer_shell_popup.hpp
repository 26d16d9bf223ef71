// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "app/wayland/popup_placement.hpp"

class QScreen;
class QWidget;

namespace skerrow::wayland {

class LayerShell;
class LayerSurface;

// Shows a frameless top-level widget as a layer surface (the wlr layer-shell protocol that
// sway and other wlroots compositors, and KWin, offer) in the top layer, hung from the edge
// of the screen where the bar is. An xdg toplevel cannot say where it goes; a layer surface
// can, and with an exclusive zone of 0 the compositor keeps it clear of every bar.
//
// Qt makes no shell surface for a window flagged to bypass the window manager when
// QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT is set, so the window's wl_surface is free to take
// the layer role. The role is given before each showing, before Qt draws into the surface,
// with a round trip for the first configure: when the popup is placed, and again whenever
// Qt makes a new surface (its platform window says so by a signal); its object goes
// before the surface it belongs to.
class LayerShellPopup : public QObject {
public:
    // Takes over `popup` (not yet shown) where the compositor offers the protocol; nullptr
    // elsewhere (X11, GNOME), where the popup stays an ordinary window.
    static std::unique_ptr<LayerShellPopup> attach(QWidget* popup);
    ~LayerShellPopup() override;
    LayerShellPopup(const LayerShellPopup&) = delete;
    LayerShellPopup& operator=(const LayerShellPopup&) = delete;

    // Makes the windows that open from the popup (a choice's list, a menu, a tooltip) its
    // subsurfaces: Qt would make them xdg popups without a parent, which a compositor
    // refuses and ends the connection for.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Where the next showing goes: by the tray host's point (global logical coordinates)
    // when it gave one, on `screen`. Call before showing the popup, with its size set.
    void place(std::optional<QPoint> point, QScreen* screen);

private:
    LayerShellPopup(QWidget* popup, std::shared_ptr<LayerShell> shell);
    void mapLayerSurface();

    QPointer<QWidget> popup_;
    std::shared_ptr<LayerShell> shell_;
    std::unique_ptr<LayerSurface> surface_;
    std::optional<QPoint> point_;
    QPointer<QScreen> screen_;
    bool following_ = false;  // Qt's surface signals are connected
};

}  // namespace skerrow::wayland
