// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tray/dbus_types.hpp"

#include <QDBusMetaType>
#include <QDBusVariant>
#include <QHash>
#include <QtEndian>

namespace skerrow {

// Converts the tray structures to and from their D-Bus form and turns away calls whose arguments
// do not match. fromImage() makes the icon's pixel data; the paired operators write and read a
// structure field by field. Both halves of a pair must keep the same field order, since that order
// is the structure's signature. registerDBusTypes() makes the operators known to Qt, and the
// message handlers call refuseMisfitCall() before they look at an argument.
SniPixmap SniPixmap::fromImage(const QImage& drawn) {
    // Whatever format was drawn, the loop below can then read each pixel as one quint32.
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    SniPixmap pixmap{.width = image.width(), .height = image.height()};
    // Four bytes a pixel: 22 by 22 gives 1936. A null image gives zero sizes and an empty array.
    pixmap.argb.resize(static_cast<qsizetype>(image.width()) * image.height() * 4);
    auto* out = reinterpret_cast<quint32*>(pixmap.argb.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        // The bytes come out as A, R, G, B on hosts of either byte order: 0xFF102030 is stored as
        // FF 10 20 30.
        for (int x = 0; x < image.width(); ++x) {
            *out++ = qToBigEndian(row[x]);
        }
    }
    return pixmap;
}

bool refuseMisfitCall(const QDBusMessage& message, const QDBusConnection& connection) {
    // Keyed by method name alone, so the item and the menu share one table. A method added to
    // either handler needs a row here, or its arguments go unchecked.
    static const QHash<QString, QString> kSignatures = {
        // org.freedesktop.DBus.Properties
        {QStringLiteral("Get"), QStringLiteral("ss")},
        {QStringLiteral("GetAll"), QStringLiteral("s")},
        // org.kde.StatusNotifierItem
        {QStringLiteral("Activate"), QStringLiteral("ii")},
        {QStringLiteral("SecondaryActivate"), QStringLiteral("ii")},
        {QStringLiteral("ContextMenu"), QStringLiteral("ii")},
        {QStringLiteral("Scroll"), QStringLiteral("is")},
        {QStringLiteral("ProvideXdgActivationToken"), QStringLiteral("s")},
        // com.canonical.dbusmenu
        {QStringLiteral("GetLayout"), QStringLiteral("iias")},
        {QStringLiteral("GetGroupProperties"), QStringLiteral("aias")},
        {QStringLiteral("GetProperty"), QStringLiteral("is")},
        {QStringLiteral("Event"), QStringLiteral("isvu")},
        {QStringLiteral("EventGroup"), QStringLiteral("a(isvu)")},
        {QStringLiteral("AboutToShow"), QStringLiteral("i")},
        {QStringLiteral("AboutToShowGroup"), QStringLiteral("ai")},
    };
    const auto expected = kSignatures.find(message.member());
    // A method without a row passes, Introspect among them, and the handler decides. Otherwise the
    // whole signature must be equal: GetLayout with ii instead of iias is refused.
    if (expected == kSignatures.end() || *expected == message.signature()) {
        return false;
    }
    connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("arguments of the wrong type")));
    return true;
}

void registerDBusTypes() {
    // The element types are registered as well as the lists, because an empty array takes its
    // signature from its element type.
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmaps>();
    qDBusRegisterMetaType<SniToolTip>();
    qDBusRegisterMetaType<MenuLayout>();
    qDBusRegisterMetaType<MenuItemProperties>();
    qDBusRegisterMetaType<MenuItemPropertiesList>();
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip) {
    argument.beginStructure();
    argument << tip.iconName << tip.icon << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.icon >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // The element type is given up front, so that an entry without children still writes a valid
    // empty av.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayout& child : layout.children) {
        // A D-Bus signature cannot be recursive, so each child travels inside a variant;
        // marshalling it calls this operator again.
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayout& layout) {
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    argument.beginArray();
    // A reused layout must not keep its old children.
    layout.children.clear();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The variant holds the child still marshalled; the cast reads it through this operator,
        // one level deeper.
        layout.children.append(qdbus_cast<MenuLayout>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

}  // namespace skerrow
