// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wayland/wayland_popup.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "app/wayland/popup_placement.hpp"
#ifdef SKERROW_LAYER_SHELL
#include "app/wayland/layer_shell_popup.hpp"
#endif

namespace skerrow::wayland {

WaylandPopup::WaylandPopup() = default;
WaylandPopup::~WaylandPopup() = default;

std::unique_ptr<WaylandPopup> WaylandPopup::attach(QWidget* popup) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return nullptr;
    }
    std::unique_ptr<WaylandPopup> result(new WaylandPopup());
#ifdef SKERROW_LAYER_SHELL
    if (qEnvironmentVariable("SKERROW_WAYLAND_LAYER_SHELL") != QLatin1String("0")) {
        result->layerShell_ = LayerShellPopup::attach(popup);
    }
#else
    (void)popup;
#endif
    return result;
}

QSize WaylandPopup::fitted(const QSize& size, const QScreen& screen) const {
    // Qt's available area on Wayland is the whole screen: it knows nothing of the bars.
    return barSafeSize(size, screen.geometry().size());
}

void WaylandPopup::place(const QRect& anchor, QScreen* screen) {
#ifdef SKERROW_LAYER_SHELL
    if (layerShell_) {
        const bool isPoint = anchor.width() <= 0 || anchor.height() <= 0;
        std::optional<QPoint> point = isPoint ? anchor.topLeft() : anchor.center();
        // Without a point from the host the caller falls back on the pointer, which a
        // Wayland client only knows over its own windows: no guide to where the bar is.
        if (isPoint && *point == QCursor::pos()) {
            point.reset();
        }
        layerShell_->place(point, screen);
    }
#else
    (void)anchor;
    (void)screen;
#endif
}

}  // namespace skerrow::wayland
