// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tray/dbus_menu.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>
#include <optional>
#include <utility>

#include "app/tray/dbus_types.hpp"

namespace skerrow {

namespace {

// Answers a tray host's D-Bus calls on the menu object from a fixed list of entries. Calls enter
// at handleMessage(), which first lets refuseMisfitCall() turn away wrong argument types, then
// picks a branch by interface and member and sends one reply. Layout and property queries build
// their answers from properties(), and events go through activate(), which puts a click's action
// off until the event loop runs again. An id is an entry's index plus one, and itemCount() caps
// how much of an array argument is read.
const QString kInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
// GetLayout answers with this same number each time. Code that lets entries_ change would have to
// raise it and emit LayoutUpdated, or hosts would keep the layout they have.
constexpr uint kRevision = 1;  // the menu never changes
const QString kTooMany = QStringLiteral("more ids than the menu has items");

// The argument types here must agree with the signature table in refuseMisfitCall(), or a caller
// that follows this description is refused. The Introspect reply wraps the text in a node element,
// while introspect() returns it bare.
const char* const kIntrospection = R"xml(<interface name="com.canonical.dbusmenu">
  <property name="Version" type="u" access="read"/>
  <property name="TextDirection" type="s" access="read"/>
  <property name="Status" type="s" access="read"/>
  <property name="IconThemePath" type="as" access="read"/>
  <method name="GetLayout">
    <arg type="i" name="parentId" direction="in"/>
    <arg type="i" name="recursionDepth" direction="in"/>
    <arg type="as" name="propertyNames" direction="in"/>
    <arg type="u" name="revision" direction="out"/>
    <arg type="(ia{sv}av)" name="layout" direction="out"/>
  </method>
  <method name="GetGroupProperties">
    <arg type="ai" name="ids" direction="in"/>
    <arg type="as" name="propertyNames" direction="in"/>
    <arg type="a(ia{sv})" name="properties" direction="out"/>
  </method>
  <method name="GetProperty">
    <arg type="i" name="id" direction="in"/>
    <arg type="s" name="name" direction="in"/>
    <arg type="v" name="value" direction="out"/>
  </method>
  <method name="Event">
    <arg type="i" name="id" direction="in"/>
    <arg type="s" name="eventId" direction="in"/>
    <arg type="v" name="data" direction="in"/>
    <arg type="u" name="timestamp" direction="in"/>
  </method>
  <method name="EventGroup">
    <arg type="a(isvu)" name="events" direction="in"/>
    <arg type="ai" name="idErrors" direction="out"/>
  </method>
  <method name="AboutToShow">
    <arg type="i" name="id" direction="in"/>
    <arg type="b" name="needUpdate" direction="out"/>
  </method>
  <method name="AboutToShowGroup">
    <arg type="ai" name="ids" direction="in"/>
    <arg type="ai" name="updatesNeeded" direction="out"/>
    <arg type="ai" name="idErrors" direction="out"/>
  </method>
  <signal name="ItemsPropertiesUpdated">
    <arg type="a(ia{sv})" name="updatedProps"/>
    <arg type="a(ias)" name="removedProps"/>
  </signal>
  <signal name="LayoutUpdated">
    <arg type="u" name="revision"/>
    <arg type="i" name="parent"/>
  </signal>
  <signal name="ItemActivationRequested">
    <arg type="i" name="id"/>
    <arg type="u" name="timestamp"/>
  </signal>
</interface>
)xml";

// An unknown name gives an invalid QVariant, which the Get branch turns into an error. Each value
// carries its exact D-Bus type: 3U goes out as u, where a plain 3 would go out as i. The empty
// QStringList still counts as valid.
QVariant rootProperty(const QString& name) {
    if (name == QLatin1String("Version")) {
        return QVariant::fromValue(3U);
    }
    if (name == QLatin1String("TextDirection")) {
        return QStringLiteral("ltr");
    }
    if (name == QLatin1String("Status")) {
        return QStringLiteral("normal");
    }
    if (name == QLatin1String("IconThemePath")) {
        return QStringList();
    }
    return {};
}

}  // namespace

DBusMenu::DBusMenu(std::vector<Entry> entries) : entries_(std::move(entries)) {}

QString DBusMenu::introspect(const QString& /*path*/) const {
    return QString::fromLatin1(kIntrospection);
}

// An id the menu does not have yields an empty map, not an error; GetLayout and GetProperty pass
// the caller's id straight in and rely on that. With two entries, id 2 reads entries_[1] and id 3
// yields the empty map.
QVariantMap DBusMenu::properties(int id) const {
    if (id == 0) {
        return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
    }
    if (id < 1 || id > static_cast<int>(entries_.size())) {
        return {};
    }
    return {{QStringLiteral("label"), entries_[static_cast<std::size_t>(id - 1)].label},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("visible"), true}};
}

std::size_t DBusMenu::itemCount() const {
    return entries_.size() + 1;  // the root too
}

// Accepts the root as well as the entries: with two entries, 0, 1 and 2 pass. That is why
// activate() checks the range again before it indexes entries_.
bool DBusMenu::known(int id) const {
    return id >= 0 && id <= static_cast<int>(entries_.size());
}

std::optional<QList<int>> DBusMenu::readIds(const QVariant& argument) const {
    // Any program may send millions of ids: reading stops one past the most a caller can
    // mean, so that the work is bounded by the menu, not by the call.
    const QDBusArgument array = argument.value<QDBusArgument>();
    QList<int> ids;
    array.beginArray();
    while (!array.atEnd()) {
        // Checked before the next id is read, so a full list with more still to come is refused.
        // With two entries the limit is 3: three ids pass and a fourth ends the reading. Repeats
        // count too, so 1, 1, 1, 1 is refused.
        if (static_cast<std::size_t>(ids.size()) == itemCount()) {
            return std::nullopt;
        }
        int id = 0;
        array >> id;
        ids.append(id);
    }
    array.endArray();
    return ids;
}

// The limit applies to the raw list, before unknown ids and repeats drop out. With two entries, 2,
// 9, 2 becomes just 2. The linear contains() stays cheap because readIds() has bounded the list.
std::optional<QList<int>> DBusMenu::knownIds(const QVariant& argument) const {
    std::optional<QList<int>> ids = readIds(argument);
    if (!ids) {
        return std::nullopt;
    }
    QList<int> answered;
    for (const int id : *ids) {
        if (known(id) && !answered.contains(id)) {
            answered.append(id);
        }
    }
    return answered;
}

// The root reacts only to "opened" and an entry only to "clicked"; other pairs are ignored without
// an error. opened_ runs at once, before the caller's reply goes out, whereas a click's action
// waits.
void DBusMenu::activate(int id, const QString& event) const {
    if (id == 0 && event == QLatin1String("opened") && opened_) {
        opened_();
    }
    if (event != QLatin1String("clicked") || id < 1 || id > static_cast<int>(entries_.size())) {
        return;
    }
    // After the reply: the action may end the process.
    auto action = entries_[static_cast<std::size_t>(id - 1)].action;
    // The lambda holds its own copy of the action, so it does not need entries_ when it runs. With
    // this as the context object, Qt drops the call if the menu is destroyed first.
    QTimer::singleShot(0, this, [action] {
        if (action) {
            action();
        }
    });
}

// Returns true on each path, since unknown methods are answered here as well. The dbusmenu members
// are matched by name alone, because D-Bus lets a caller leave the interface out.
bool DBusMenu::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (refuseMisfitCall(message, connection)) {
        return true;
    }
    const QString member = message.member();
    const QVariantList args = message.arguments();
    QDBusMessage reply;
    if (message.interface() == kIntrospectable) {
        reply = message.createReply(
            QStringLiteral("<node>%1</node>").arg(QString::fromLatin1(kIntrospection)));
    } else if (message.interface() == kProperties && member == QLatin1String("Get") && args.size() == 2) {
        // args[0] names the interface asked about and is not looked at.
        const QVariant value = rootProperty(args[1].toString());
        reply = value.isValid() ? message.createReply(QVariant::fromValue(QDBusVariant(value)))
                                : message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such property"));
    } else if (message.interface() == kProperties && member == QLatin1String("GetAll")) {
        QVariantMap all;
        // Must list the names rootProperty() knows, or GetAll would leave one out.
        for (const char* name : {"Version", "TextDirection", "Status", "IconThemePath"}) {
            all.insert(QLatin1String(name), rootProperty(QLatin1String(name)));
        }
        reply = message.createReply(all);
    } else if (member == QLatin1String("GetLayout") && args.size() == 3) {
        const int parent = args[0].toInt();
        MenuLayout layout{.id = parent, .properties = properties(parent)};
        // Entries have no children, so the depth matters only as zero or not: 0 gives the root
        // alone, while 1 and -1 both list the entries. The property names in args[2] are not used;
        // each item carries its full set.
        if (parent == 0 && args[1].toInt() != 0) {
            for (int id = 1; id <= static_cast<int>(entries_.size()); ++id) {
                layout.children.append(MenuLayout{.id = id, .properties = properties(id)});
            }
        }
        reply = message.createReply({QVariant::fromValue(kRevision), QVariant::fromValue(layout)});
    } else if (member == QLatin1String("GetGroupProperties") && !args.isEmpty()) {
        const std::optional<QList<int>> ids = knownIds(args[0]);
        if (!ids) {
            reply = message.createErrorReply(QDBusError::InvalidArgs, kTooMany);
        } else {
            MenuItemPropertiesList items;
            for (const int id : *ids) {
                items.append({id, properties(id)});
            }
            reply = message.createReply(QVariant::fromValue(items));
        }
    } else if (member == QLatin1String("GetProperty") && args.size() == 2) {
        const QVariant value = properties(args[0].toInt()).value(args[1].toString());
        // A D-Bus variant must hold some value, so an unknown id or name is answered with an empty
        // string.
        reply = message.createReply(QVariant::fromValue(QDBusVariant(value.isValid() ? value : QString())));
    } else if (member == QLatin1String("Event") && args.size() >= 2) {
        activate(args[0].toInt(), args[1].toString());
        reply = message.createReply();
    } else if (member == QLatin1String("EventGroup") && !args.isEmpty()) {
        // Read before acting: a call with more events than the menu has items does nothing.
        const QDBusArgument events = args[0].value<QDBusArgument>();
        std::vector<std::pair<int, QString>> read;
        events.beginArray();
        // Goes at most one event past the limit, which is enough to tell that the call is too
        // long. With two entries the limit is 3: a fourth event is read, and the size check then
        // refuses the call before an action is queued.
        while (!events.atEnd() && read.size() <= itemCount()) {
            int id = 0;
            QString event;
            QDBusVariant data;
            uint timestamp = 0;
            events.beginStructure();
            // The four fields must be read in signature order, isvu, even though data and
            // timestamp are then dropped.
            events >> id >> event >> data >> timestamp;
            events.endStructure();
            read.emplace_back(id, event);
        }
        if (read.size() > itemCount()) {
            reply = message.createErrorReply(QDBusError::InvalidArgs, kTooMany);
        } else {
            events.endArray();
            QList<int> unknown;
            for (const auto& [id, event] : read) {
                if (known(id)) {
                    activate(id, event);
                } else {
                    unknown.append(id);
                }
            }
            reply = message.createReply(QVariant::fromValue(unknown));
        }
    } else if (member == QLatin1String("AboutToShow")) {
        if (args.value(0).toInt() == 0 && opened_) {
            opened_();
        }
        reply = message.createReply(false);
    } else if (member == QLatin1String("AboutToShowGroup") && !args.isEmpty()) {
        // Nothing ever needs an update; only the ids the menu does not have are named.
        const std::optional<QList<int>> ids = readIds(args[0]);
        if (!ids) {
            reply = message.createErrorReply(QDBusError::InvalidArgs, kTooMany);
        } else {
            QList<int> unknown;
            // With two entries, the ids 0, 7, 7 give back 7 once as unknown and call opened_ once.
            for (const int id : *ids) {
                if (!known(id) && !unknown.contains(id)) {
                    unknown.append(id);
                }
            }
            if (ids->contains(0) && opened_) {
                opened_();
            }
            reply = message.createReply({QVariant::fromValue(QList<int>()), QVariant::fromValue(unknown)});
        }
    } else {
        reply = message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("unknown method ") + member);
    }
    // Sent last: opened_ has already run by now, while clicked actions still wait in the event
    // loop.
    connection.send(reply);
    return true;
}

}  // namespace skerrow
