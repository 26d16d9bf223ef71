// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/alerts/alert_engine.hpp"

namespace skerrow {

// Shows alerts as desktop notifications through the session bus's notification server
// (org.freedesktop.Notifications). Each kind of alert and station keeps one notification,
// which later alerts of its episode replace in place; once the user has closed it, the rest
// of its episode stays quiet. Where the server offers actions, a click on a notification
// opens the panel.
//
// Without a session bus or a notification server an alert is dropped, quietly; a server
// that starts later gets the next one. Calls are asynchronous: nothing here waits on the
// server. Main thread only.
class Notifier : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kCategory = "x-skerrow.weather";

    explicit Notifier(std::function<void()> openPanel,
                      QDBusConnection bus = QDBusConnection::sessionBus());
    ~Notifier() override;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    void show(const Alert& alert);

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    using Key = std::pair<AlertKind, std::string>;
    struct Slot {
        uint id = 0;            // the server's id of the notification shown, 0 for none
        bool inFlight = false;  // a Notify call awaits its reply
        std::optional<Alert> waiting;  // the latest alert that came meanwhile
        bool dismissed = false;  // closed by the user: its episode's updates stay away
    };

    void send(const Key& key, const Alert& alert);
    void withCapabilities(std::function<void()> then);
    void forgetServer();

    std::function<void()> openPanel_;
    QDBusConnection bus_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    std::optional<QStringList> capabilities_;
    bool askingCapabilities_ = false;
    std::vector<std::function<void()>> afterCapabilities_;
    std::map<Key, Slot> slots_;
    std::uint64_t generation_ = 0;  // counts server changes, so late replies of a gone one are ignored
};

}  // namespace skerrow
