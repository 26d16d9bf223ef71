// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/notifier.hpp"
#include "app/options.hpp"
#include "app/popover.hpp"
#include "app/tray/tray_item.hpp"
#include "model/weather_model.hpp"
#include "platform/qt/qt_main_queue.hpp"

namespace skerrow {

// The desktop application: owns the model, the tray item and the popup with the panel.
// Constructing it constructs the model, which starts listening. Main thread only.
class AppDelegate : public QObject {
public:
    AppDelegate(Options options, std::vector<std::string> arguments);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Once the event loop runs: tray item, popup, title wiring, the first refresh, and with
    // "--show-popover" the popup one second later. Without a tray it keeps running, says so
    // once on stderr after a while, and shows the item the moment a tray appears.
    void applicationDidFinishLaunching();
    // Recomputes the tray item's title, dimming and tooltip from the model.
    void refresh();
    // Opens the popup, or closes it when it is open.
    void toggle();
    // Another launch of the application: opens the popup unless it is open.
    void applicationShouldHandleReopen();
    // The one termination path (Quit, signals, the session ending): stops the listener.
    void applicationWillTerminate();

    // How long a tray may take to appear before the application says there is none.
    static constexpr int kTrayWaitSeconds = 10;
    // While the port cannot be bound, the listener is started again this often.
    static constexpr int kListenerRetryMilliseconds = 5000;

private:
    // A click on the icon, at the logical point the host gave, when it gave one on a screen.
    void activated(std::optional<TrayAnchor> anchor);
    // The icon's place: its rectangle when docked, else the last point the host gave, else
    // the pointer.
    [[nodiscard]] TrayAnchor iconAnchor() const;
    // Starts or stops the retries as the listener stops or starts listening, and refreshes
    // the tray, whose tooltip tells which.
    void superviseListener();

    Options options_;
    std::shared_ptr<QtMainQueue> queue_;
    std::shared_ptr<WeatherModel> model_;
    std::unique_ptr<Popover> popover_;
    std::unique_ptr<TrayItem> status_;
    std::unique_ptr<Notifier> notifier_;
    QTimer trayWait_;
    QTimer listenerRetry_;
    Subscription listenerWatch_;
};

}  // namespace skerrow
