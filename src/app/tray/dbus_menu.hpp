// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusVirtualObject>
#include <QString>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

namespace skerrow {

// A flat context menu served over com.canonical.dbusmenu, for trays that draw the menu
// themselves. Entries have ids from 1 in the order given; the root is 0. Clicking an entry
// calls its action on the main thread.
class DBusMenu : public QDBusVirtualObject {
public:
    struct Entry {
        QString label;
        std::function<void()> action;
    };

    explicit DBusMenu(std::vector<Entry> entries);

    // Called when the host is about to show the menu (AboutToShow or an "opened" event for
    // the root): the pointer is on the icon then.
    void setOpened(std::function<void()> opened) { opened_ = std::move(opened); }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QVariantMap properties(int id) const;
    void activate(int id, const QString& event) const;
    [[nodiscard]] std::size_t itemCount() const;
    [[nodiscard]] bool known(int id) const;
    // The ids in an array argument (ai), or nullopt when it holds more than the menu has
    // items; knownIds() keeps only the menu's own, each once, in the order asked.
    [[nodiscard]] std::optional<QList<int>> readIds(const QVariant& argument) const;
    [[nodiscard]] std::optional<QList<int>> knownIds(const QVariant& argument) const;

    std::vector<Entry> entries_;
    std::function<void()> opened_;
};

}  // namespace skerrow
