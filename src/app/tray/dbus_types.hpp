// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace skerrow {

// The structures the status notifier and dbusmenu interfaces exchange, with their D-Bus
// marshalling. registerDBusTypes() must run before any of them is sent.

// One icon image, (iiay): ARGB32 pixels in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;

    static SniPixmap fromImage(const QImage& image);
};
using SniPixmaps = QList<SniPixmap>;

// A tooltip, (sa(iiay)ss): icon name, icon images, title, text.
struct SniToolTip {
    QString iconName;
    SniPixmaps icon;
    QString title;
    QString text;
};

// A menu entry with its children, (ia{sv}av).
struct MenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};

// A menu entry's properties, (ia{sv}).
struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

void registerDBusTypes();

// Answers a call to the item or its menu that does not carry the arguments its method takes
// with an InvalidArgs error, and then returns true: the call is not to be read further. Any
// program on the session bus may call them, and reading an argument of another type can
// crash the demarshaller.
bool refuseMisfitCall(const QDBusMessage& message, const QDBusConnection& connection);

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item);

}  // namespace skerrow

Q_DECLARE_METATYPE(skerrow::SniPixmap)
Q_DECLARE_METATYPE(skerrow::SniToolTip)
Q_DECLARE_METATYPE(skerrow::MenuLayout)
Q_DECLARE_METATYPE(skerrow::MenuItemProperties)
