// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>

#include "app/popup_placement.hpp"
#include "model/observers.hpp"
#include "panel/qt/panel_renderer.hpp"
#include "panel/weather_panel.hpp"

namespace skerrow {

namespace wayland {
class WaylandPopup;
}

// The frameless popup window, 390 × 650 or the screen's available area where that is
// smaller, that hosts the panel. It closes when the user clicks elsewhere. While shown,
// model changes rebuild the panel at most twenty times a second, the last change always;
// while hidden, the rebuild waits until it is shown again (the first build too).
class Popover : public QWidget {
public:
    Popover(std::shared_ptr<WeatherModel> model, panel::WeatherPanel::Services services);
    ~Popover() override;
    Popover(const Popover&) = delete;
    Popover& operator=(const Popover&) = delete;

    // Opens next to the tray icon at `anchor` (see popupRect: beside the icon's panel, in
    // the available area less the panel, never over the icon), shortened to fit. On Wayland,
    // see wayland::WaylandPopup.
    void open(const TrayAnchor& anchor);

    // Whether the popup closed within the last moments because of a click inside `area`:
    // the click that closes a popup by landing elsewhere may go on to reach what it
    // landed on, such as the tray icon, which must then not open the popup again.
    [[nodiscard]] bool justClosedByClickIn(const QRect& area) const;

    // Rebuilds the panel now.
    void rebuild();

    // The popup's full size, with its hairline.
    static QSize fullSize();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void scheduleRebuild();
    void fitBody();
    void placeOnWayland(const TrayAnchor& anchor);

    // First: events reach event() while the members below are being made.
    bool wayland_;
    panel::WeatherPanel panel_;
    panel::PanelRenderer renderer_;
    Subscription subscription_;
    std::shared_ptr<WeatherModel> model_;
    Subscription ticking_;  // while shown: the ages on screen follow the clock
    bool dirty_ = true;
    bool scheduled_ = false;
    QElapsedTimer rebuilt_;
    QElapsedTimer closed_;
    QPoint closedAt_;
    std::unique_ptr<wayland::WaylandPopup> waylandPopup_;  // on a Wayland session only
};

}  // namespace skerrow
