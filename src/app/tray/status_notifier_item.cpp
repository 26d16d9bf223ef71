// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tray/status_notifier_item.hpp"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>
#include <algorithm>

namespace skerrow {

namespace {

// Puts a tray icon on D-Bus and keeps it registered with the StatusNotifierWatcher. start() leads
// to publish(), which exports the item and its menu and registers them if a watcher is present.
// Two paths recover from a loss: a new watcher owner brings another registration, and a lost bus
// makes reconnect() open a connection and publish again. The setters store state and emit a
// signal, and hosts read the values through handleMessage() and property(). watcherGeneration_
// ties a pending answer to the watcher it was asked of.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");

// The property types must match what property() returns, since a host may decode the values by
// this description.
const char* const kIntrospection = R"xml(<interface name="org.kde.StatusNotifierItem">
  <property name="Category" type="s" access="read"/>
  <property name="Id" type="s" access="read"/>
  <property name="Title" type="s" access="read"/>
  <property name="Status" type="s" access="read"/>
  <property name="WindowId" type="i" access="read"/>
  <property name="IconThemePath" type="s" access="read"/>
  <property name="Menu" type="o" access="read"/>
  <property name="ItemIsMenu" type="b" access="read"/>
  <property name="IconName" type="s" access="read"/>
  <property name="IconPixmap" type="a(iiay)" access="read"/>
  <property name="OverlayIconName" type="s" access="read"/>
  <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
  <property name="AttentionIconName" type="s" access="read"/>
  <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
  <property name="AttentionMovieName" type="s" access="read"/>
  <property name="IconAccessibleDesc" type="s" access="read"/>
  <property name="AttentionAccessibleDesc" type="s" access="read"/>
  <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
  <property name="XAyatanaLabel" type="s" access="read"/>
  <property name="XAyatanaLabelGuide" type="s" access="read"/>
  <property name="XAyatanaOrderingIndex" type="u" access="read"/>
  <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
  <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
  <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
  <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
  <signal name="NewTitle"/>
  <signal name="NewIcon"/>
  <signal name="NewAttentionIcon"/>
  <signal name="NewOverlayIcon"/>
  <signal name="NewToolTip"/>
  <signal name="NewStatus"><arg name="status" type="s"/></signal>
  <signal name="XAyatanaNewLabel"><arg name="label" type="s"/><arg name="guide" type="s"/></signal>
</interface>
)xml";

// GetAll walks this list, so a new property needs both a name here and a branch in property(). A
// name without a branch would put an invalid value into the reply.
const char* const kPropertyNames[] = {
    "Category",          "Id",          "Title",           "Status",           "WindowId",
    "IconThemePath",     "Menu",        "ItemIsMenu",      "IconName",         "IconPixmap",
    "OverlayIconName",   "OverlayIconPixmap", "AttentionIconName", "AttentionIconPixmap",
    "AttentionMovieName", "IconAccessibleDesc", "AttentionAccessibleDesc", "ToolTip",
    "XAyatanaLabel",     "XAyatanaLabelGuide", "XAyatanaOrderingIndex"};

}  // namespace

// Only prepares the item: nothing is exported until start(), though the setters may already be
// used to store the first state.
StatusNotifierItem::StatusNotifierItem(Actions actions, std::vector<DBusMenu::Entry> menu, QDBusConnection bus)
    : actions_(std::move(actions)), bus_(std::move(bus)), menu_(std::make_unique<DBusMenu>(std::move(menu))) {
    registerDBusTypes();
}

StatusNotifierItem::~StatusNotifierItem() {
    if (started_) {
        bus_.unregisterObject(kMenuPath);
        bus_.unregisterObject(kItemPath);
        bus_.unregisterService(service_);
    }
    // Only a connection that reconnect() opened is closed here; the bus passed to the constructor
    // stays open.
    if (!ownConnection_.isEmpty()) {
        QDBusConnection::disconnectFromBus(ownConnection_);
    }
}

// Once started, a further call returns true and changes nothing. Without a bus connection it
// returns false and no retry is set up, since the timer is connected only below. A missing watcher
// is no failure: the item registers when one appears.
bool StatusNotifierItem::start() {
    if (started_) {
        return true;
    }
    if (!bus_.isConnected()) {
        return false;
    }
    // Process 4321 asks for org.kde.StatusNotifierItem-4321-1. The name is kept so that publish()
    // asks for the same one on each new connection.
    wantedService_ = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    reconnect_.setSingleShot(true);
    QObject::connect(&reconnect_, &QTimer::timeout, this, [this] { reconnect(); });
    return publish();
}

// Runs at the start and again on each new connection. Both objects are exported before the watcher
// hears of the item, because a host may call back as soon as it is told.
bool StatusNotifierItem::publish() {
    QString service = wantedService_;
    if (!bus_.registerService(service)) {
        service = bus_.baseService();  // the watcher then finds the item at its usual path
    }
    if (!bus_.registerVirtualObject(kItemPath, this) || !bus_.registerVirtualObject(kMenuPath, menu_.get())) {
        return false;
    }
    service_ = service;
    started_ = true;
    watchForDisconnection();
    // In place before watcherPresent() asks, so that a watcher starting in between is not missed.
    watcher_ = std::make_unique<QDBusServiceWatcher>(kWatcher, bus_, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
                     [this](const QString& /*name*/, const QString& /*old*/, const QString& owner) {
                         // A new owner is a watcher that started or restarted: it knows nothing of us.
                         ++watcherGeneration_;
                         // Reports the loss at once; the answer to a new registration sets it
                         // back.
                         setRegistered(false);
                         attempts_ = 0;
                         // An empty owner means the watcher has left. Nothing is sent then, and
                         // the next owner change brings the item back.
                         if (!owner.isEmpty()) {
                             registerWithWatcher();
                         }
                     });
    if (watcherPresent()) {
        registerWithWatcher();
    }
    return true;
}

void StatusNotifierItem::watchForDisconnection() {
    // The connection's own library says so with a local signal; Qt does not connect again.
    bus_.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"), QStringLiteral("org.freedesktop.DBus.Local"),
                 QStringLiteral("Disconnected"), &reconnect_, SLOT(start()));
    // An earlier reconnect_.start() with a delay leaves that delay as the timer's interval. Zero
    // makes the next loss act without a wait, yet from the event loop and not inside the signal's
    // delivery.
    reconnect_.setInterval(0);
    if (!bus_.isConnected()) {
        reconnect_.start();  // lost before the hook was in place
    }
}

void StatusNotifierItem::reconnect() {
    if (bus_.isConnected()) {
        return;
    }
    ++watcherGeneration_;  // answers still pending on the lost connection are void
    // Bound to the lost connection; publish() makes another for the new one.
    watcher_.reset();
    setRegistered(false);
    if (!ownConnection_.isEmpty()) {
        QDBusConnection::disconnectFromBus(ownConnection_);
    }
    // connectToBus() hands back the existing connection when a name is already in use, so each try
    // takes a fresh one: skerrow-item-1, then skerrow-item-2.
    ownConnection_ = QStringLiteral("skerrow-item-%1").arg(++connections_);
    bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, ownConnection_);
    // A try can also fail after connecting, with one object already exported, so both are taken
    // off before the next one.
    if (!bus_.isConnected() || !publish()) {
        // The bus may be restarting: try again, less and less often.
        bus_.unregisterObject(kMenuPath);
        bus_.unregisterObject(kItemPath);
        reconnect_.start(reconnectMs_);
        // The doubled delay counts from the next failure: with a first delay d the waits are d,
        // 2d, 4d and so on, up to kLongestReconnectMs.
        reconnectMs_ = std::min(reconnectMs_ * 2, kLongestReconnectMs);
        return;
    }
    // The next loss starts again with the short delay, and registrations on the new connection get
    // a full set of tries.
    reconnectMs_ = kFirstReconnectMs;
    attempts_ = 0;
}

// interface() is null on a connection that is not open, hence the order of the tests. The last one
// asks the bus and waits for its answer.
bool StatusNotifierItem::watcherPresent() const {
    return bus_.isConnected() && bus_.interface() != nullptr && bus_.interface()->isServiceRegistered(kWatcher);
}

// Sends the service name without waiting; the lambda below takes the answer. attempts_ counts the
// calls sent, and an error is followed by another try only while it is below kAttempts. A new
// watcher owner or a reconnect starts the count again.
void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, kWatcher,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << service_;
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    ++attempts_;
    // Copied when the call is sent. If the watcher changes meanwhile, the member moves on: a call
    // sent at generation 4 and answered at 5 changes nothing, so an old answer cannot mark the
    // item as registered with the new watcher.
    const unsigned generation = watcherGeneration_;
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (generation != watcherGeneration_) {
            return;  // the answer of a watcher that has gone since
        }
        setRegistered(!done->isError());
        // A watcher may take its name before it answers calls: ask again a little later.
        if (done->isError() && attempts_ < kAttempts) {
            QTimer::singleShot(kRetryMs, this, [this] {
                // Asked again after the wait, because another call may have succeeded or the
                // watcher may have left. In the second case the owner change handler takes over.
                if (!registered_ && watcherPresent()) {
                    registerWithWatcher();
                }
            });
        }
    });
}

// Calls back only when the value changes, so a row of failed tries reports nothing new.
void StatusNotifierItem::setRegistered(bool registered) {
    if (registered == registered_) {
        return;
    }
    registered_ = registered;
    if (actions_.registeredChanged) {
        actions_.registeredChanged(registered);
    }
}

// The images themselves are not compared; the key stands for them. New pixmaps under an unchanged
// key and description are dropped, so a caller must change the key whenever the drawing changes.
void StatusNotifierItem::setIcon(const QString& key, SniPixmaps pixmaps, const QString& description) {
    if (key == iconKey_ && description == iconDescription_) {
        return;
    }
    iconKey_ = key;
    pixmaps_ = std::move(pixmaps);
    iconDescription_ = description;
    // Hosts read the description again with the images.
    emitSignal("NewIcon");
}

void StatusNotifierItem::setToolTip(const QString& text) {
    if (text == toolTip_) {
        return;
    }
    toolTip_ = text;
    // The signal carries no text: hosts read the ToolTip property again.
    emitSignal("NewToolTip");
}

// Unlike the icon and the tooltip, the label travels in the signal itself. Both values go
// together, so a change of the guide alone sends the label again.
void StatusNotifierItem::setLabel(const QString& label, const QString& guide) {
    if (label == label_ && guide == labelGuide_) {
        return;
    }
    label_ = label;
    labelGuide_ = guide;
    emitSignal("XAyatanaNewLabel", {label_, labelGuide_});
}

// Silent until publish() has succeeded. Nothing is lost by that, since the setters have stored the
// state and a host reads it from the properties.
void StatusNotifierItem::emitSignal(const char* name, const QVariantList& arguments) const {
    if (!started_) {
        return;
    }
    QDBusMessage signal = QDBusMessage::createSignal(kItemPath, kItemInterface, QLatin1String(name));
    signal.setArguments(arguments);
    bus_.send(signal);
}

// Only an unknown name gives an invalid QVariant, which Get answers with an error; an empty
// QString is valid and goes out as an empty string. Types matter as much as values:
// QDBusObjectPath goes out as o where a QString would be s, and 0U goes out as u where 0 would be
// i.
QVariant StatusNotifierItem::property(const QString& name) const {
    if (name == QLatin1String("Category")) return QStringLiteral("ApplicationStatus");
    if (name == QLatin1String("Id")) return QStringLiteral("skerrow");
    if (name == QLatin1String("Title")) return QStringLiteral("Skerrow");
    if (name == QLatin1String("Status")) return QStringLiteral("Active");
    if (name == QLatin1String("WindowId")) return 0;
    if (name == QLatin1String("Menu")) return QVariant::fromValue(QDBusObjectPath(kMenuPath));
    if (name == QLatin1String("ItemIsMenu")) return false;
    // No icon name: the badge is drawn, and no theme has it. Some hosts never read the images
    // when a name is given, even one the theme lacks, and show an empty button instead.
    if (name == QLatin1String("IconName")) return QString();
    if (name == QLatin1String("IconPixmap")) return QVariant::fromValue(pixmaps_);
    if (name == QLatin1String("OverlayIconPixmap") || name == QLatin1String("AttentionIconPixmap")) {
        return QVariant::fromValue(SniPixmaps());
    }
    if (name == QLatin1String("IconThemePath") || name == QLatin1String("OverlayIconName") ||
        name == QLatin1String("AttentionIconName") || name == QLatin1String("AttentionMovieName")) {
        return QString();
    }
    // What a screen reader says for the icon. The item never asks for attention, but a host
    // that shows the attention icon anyway then says the same.
    if (name == QLatin1String("IconAccessibleDesc") || name == QLatin1String("AttentionAccessibleDesc")) {
        return iconDescription_;
    }
    if (name == QLatin1String("ToolTip")) {
        // The icon fields are not set and stay empty, so the tooltip has a title and a text but no
        // image of its own.
        return QVariant::fromValue(SniToolTip{.title = QStringLiteral("Skerrow"), .text = toolTip_});
    }
    if (name == QLatin1String("XAyatanaLabel")) return label_;
    if (name == QLatin1String("XAyatanaLabelGuide")) return labelGuide_;
    if (name == QLatin1String("XAyatanaOrderingIndex")) return QVariant::fromValue(0U);
    return {};
}

QVariantMap StatusNotifierItem::properties() const {
    QVariantMap all;
    for (const char* name : kPropertyNames) {
        all.insert(QLatin1String(name), property(QLatin1String(name)));
    }
    return all;
}

QString StatusNotifierItem::introspect(const QString& /*path*/) const {
    return QString::fromLatin1(kIntrospection);
}

// Returns true on each path, since unknown methods get their error reply here. The actions run
// before the reply is sent, unlike a click in the menu, so a slow action keeps the host waiting.
bool StatusNotifierItem::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (refuseMisfitCall(message, connection)) {
        return true;
    }
    const QString member = message.member();
    const QVariantList args = message.arguments();
    const auto point = [&args]() -> QPoint {
        // Used by Activate and ContextMenu, for which refuseMisfitCall() has already required two
        // integers.
        return args.size() >= 2 ? QPoint(args[0].toInt(), args[1].toInt()) : QPoint();
    };
    // This empty reply serves Activate, ContextMenu and the methods that do nothing; the other
    // branches replace it.
    QDBusMessage reply = message.createReply();
    if (message.interface() == kIntrospectable) {
        reply = message.createReply(QStringLiteral("<node>%1</node>").arg(QString::fromLatin1(kIntrospection)));
    } else if (message.interface() == kProperties && member == QLatin1String("Get") && args.size() == 2) {
        const QVariant value = property(args[1].toString());
        reply = value.isValid() ? message.createReply(QVariant::fromValue(QDBusVariant(value)))
                                : message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such property"));
    } else if (message.interface() == kProperties && member == QLatin1String("GetAll")) {
        reply = message.createReply(properties());
    } else if (member == QLatin1String("Activate")) {
        // Hosts that do not know where the click was send (0, 0).
        const QPoint at = point();
        if (actions_.activate) {
            // isNull() holds only when both coordinates are 0, so (0, 5) is still passed on as a
            // point.
            actions_.activate(at.isNull() ? std::nullopt : std::optional(at));
        }
    } else if (member == QLatin1String("ContextMenu")) {
        if (actions_.contextMenu) {
            // Here (0, 0) is passed on as it is, so the callback cannot tell an unknown place from
            // the corner of the screen.
            actions_.contextMenu(point());
        }
    } else if (member == QLatin1String("SecondaryActivate") || member == QLatin1String("Scroll") ||
               member == QLatin1String("ProvideXdgActivationToken")) {
        // Nothing to do.
    } else {
        reply = message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("unknown method ") + member);
    }
    connection.send(reply);
    return true;
}

}  // namespace skerrow
