// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <map>

// Counts the D-Bus signals connected to received(), by name.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    std::map<QString, int> counts;
public Q_SLOTS:
    void received(const QDBusMessage& message) { ++counts[message.member()]; }
};
