// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/tray/dbus_menu.hpp"
#include "app/tray/dbus_types.hpp"

namespace skerrow {

// The tray item as an org.kde.StatusNotifierItem on the session bus, at /StatusNotifierItem
// with its menu at /MenuBar. It registers with the status notifier watcher whenever one
// appears (a panel that starts late, a panel that restarts), and tells `registeredChanged`
// when it gains or loses a watcher. Setters send the matching change signal only when the
// value changed. When the bus drops the connection (the bus restarts, or something closed
// it), the item connects again and registers anew. Main thread only.
class StatusNotifierItem : public QDBusVirtualObject {
public:
    struct Actions {
        std::function<void(std::optional<QPoint>)> activate;  // a click; the point when the host gives one
        std::function<void(QPoint)> contextMenu;             // for hosts that do not draw the menu
        std::function<void(bool)> registeredChanged;
    };

    StatusNotifierItem(Actions actions, std::vector<DBusMenu::Entry> menu,
                       QDBusConnection bus = QDBusConnection::sessionBus());
    ~StatusNotifierItem() override;
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    // Publishes the item on the bus and starts watching for a watcher; false when there is
    // no session bus.
    bool start();
    // Whether a watcher accepted the registration.
    [[nodiscard]] bool registered() const { return registered_; }
    // Whether a watcher is on the bus right now.
    [[nodiscard]] bool watcherPresent() const;
    [[nodiscard]] QString serviceName() const { return service_; }
    [[nodiscard]] DBusMenu& menu() const { return *menu_; }

    // `key` names the images: equal keys mean equal images, and with an equal description
    // send nothing. `description` is the icon's text for screen readers (IconAccessibleDesc).
    void setIcon(const QString& key, SniPixmaps pixmaps, const QString& description);
    void setToolTip(const QString& text);
    void setLabel(const QString& label, const QString& guide);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    bool publish();
    void watchForDisconnection();
    void reconnect();
    void registerWithWatcher();
    void setRegistered(bool registered);
    [[nodiscard]] QVariant property(const QString& name) const;
    [[nodiscard]] QVariantMap properties() const;
    void emitSignal(const char* name, const QVariantList& arguments = {}) const;

    static constexpr int kAttempts = 10;
    static constexpr int kRetryMs = 500;
    static constexpr int kFirstReconnectMs = 250;
    static constexpr int kLongestReconnectMs = 8000;

    Actions actions_;
    QDBusConnection bus_;
    std::unique_ptr<DBusMenu> menu_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    QTimer reconnect_;
    int reconnectMs_ = kFirstReconnectMs;
    int connections_ = 0;     // connections of our own made so far
    QString ownConnection_;   // the name of the current one, empty while on the first
    QString wantedService_;
    QString service_;
    bool started_ = false;
    bool registered_ = false;
    int attempts_ = 0;  // registrations asked of the current watcher
    unsigned watcherGeneration_ = 0;  // counts the watchers seen, to drop stale answers
    QString iconKey_;
    SniPixmaps pixmaps_;
    QString iconDescription_;
    QString toolTip_;
    QString label_;
    QString labelGuide_;
};

}  // namespace skerrow
