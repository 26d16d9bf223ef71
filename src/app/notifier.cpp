// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notifier.hpp"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QVariantMap>

#include "app/app_info.hpp"

namespace skerrow {

namespace {

// Turns alerts into Notify calls and keeps a slot for each pair of alert kind and station. show()
// decides whether an alert is dropped, held or sent; withCapabilities() delays the sending until
// the server has said what it supports; send() builds the call, and its reply stores the id and
// passes a held alert back to show(). The server's signals find their slot by that id. generation_
// ties pending replies to the server they were asked of, and forgetServer() raises it to void
// them.
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QString::fromLatin1(Notifier::kService);
const QString kDefaultAction = QStringLiteral("default");
// Notifications time out as the server decides.
constexpr int kServerTimeout = -1;
// Normal urgency, as the hint's byte value.
constexpr uchar kNormalUrgency = 1;

}  // namespace

Notifier::Notifier(std::function<void()> openPanel, QDBusConnection bus)
    : openPanel_(std::move(openPanel)), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        return;
    }
    // A server that goes away or is replaced takes its notifications with it. A server that
    // appears where there was none may have been started by our own call (bus activation),
    // whose reply must still count.
    watcher_ = std::make_unique<QDBusServiceWatcher>(kInterface, bus_, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
                     [this](const QString&, const QString& oldOwner, const QString&) {
                         // With an old owner, the ids and pending calls belong to a server that is
                         // gone. Without one, only a cached answer is stale, and a question under
                         // way will refresh it.
                         if (!oldOwner.isEmpty()) {
                             forgetServer();
                         } else if (!askingCapabilities_) {
                             capabilities_.reset();
                         }
                     });
    // SLOT matches by text at run time: a renamed slot or changed parameter type still compiles
    // but no longer connects.
    bus_.connect(kInterface, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(kInterface, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

Notifier::~Notifier() = default;

// Callbacks of an older generation return at once, so this must clear what they would have
// cleared. A slot left inFlight would hold its alerts for a reply that is ignored. Queued tasks
// are dropped together with their alerts.
void Notifier::forgetServer() {
    ++generation_;
    capabilities_.reset();
    askingCapabilities_ = false;
    afterCapabilities_.clear();
    for (auto& [key, slot] : slots_) {
        slot = Slot{};
    }
}

void Notifier::show(const Alert& alert) {
    if (!bus_.isConnected()) {
        return;
    }
    const Key key{alert.kind, alert.station};
    Slot& slot = slots_[key];
    // Only an alert that is not an update gets past a dismissal; it starts a new episode and
    // clears the flag.
    if (alert.update && slot.dismissed) {
        return;
    }
    slot.dismissed = false;
    // One Notify per slot at a time: a second one sent before the first reply would still carry id
    // 0 and open another notification. With A in flight, B and then C arriving, C overwrites B and
    // only C follows.
    if (slot.inFlight) {
        slot.waiting = alert;  // sent with the id that the pending reply brings
        return;
    }
    // Set before the capabilities are known, so alerts that arrive during that question are held
    // too.
    slot.inFlight = true;
    // Key and alert are captured by copy, since the task may run after show() has returned.
    withCapabilities([this, key, alert] { send(key, alert); });
}

// Runs `then` at once when an answer is cached. Otherwise it queues the task, and the first one
// queued sends the question whose reply serves them all.
void Notifier::withCapabilities(std::function<void()> then) {
    if (capabilities_) {
        then();
        return;
    }
    afterCapabilities_.push_back(std::move(then));
    if (askingCapabilities_) {
        return;
    }
    askingCapabilities_ = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(kInterface, kPath, kInterface,
                                                             QStringLiteral("GetCapabilities"));
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, this,
                     [this, generation = generation_](QDBusPendingCallWatcher* watcher) {
                         watcher->deleteLater();
                         // forgetServer() has already emptied the queue and reset the flag; both
                         // may now belong to a newer question.
                         if (generation != generation_) {
                             return;
                         }
                         const QDBusPendingReply<QStringList> reply = *watcher;
                         askingCapabilities_ = false;
                         // Without an answer the alert still goes out, without actions.
                         capabilities_ = reply.isError() ? QStringList() : reply.value();
                         // Moved out before the walk, so the loop holds even if a task queues
                         // another.
                         auto waiting = std::move(afterCapabilities_);
                         afterCapabilities_.clear();
                         for (auto& task : waiting) {
                             task();
                         }
                         // This comes after the tasks because send() reads the empty list: it then
                         // leaves out actions and sends the body unescaped.
                         if (reply.isError()) {
                             capabilities_.reset();  // ask again next time: a server may come
                         }
                     });
}

void Notifier::send(const Key& key, const Alert& alert) {
    Slot& slot = slots_[key];
    QStringList actions;
    if (capabilities_ && capabilities_->contains(QStringLiteral("actions"))) {
        // The list alternates key and label: the key comes back in ActionInvoked, the label is
        // what the user sees.
        actions << kDefaultAction << QCoreApplication::translate("Tray", "Open Skerrow");
    }
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QString::fromLatin1(app::kId)},
        {QStringLiteral("category"), QString::fromLatin1(kCategory)},
        {QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)},
    };
    QDBusMessage call = QDBusMessage::createMethodCall(kInterface, kPath, kInterface, QStringLiteral("Notify"));
    // The texts carry station serial numbers from the network: servers that read markup in
    // the body must see them as text.
    QString body = QString::fromStdString(alert.body).toHtmlEscaped();
    if (capabilities_ && !capabilities_->contains(QStringLiteral("body-markup"))) {
        body = QString::fromStdString(alert.body);
    }
    call << QString::fromLatin1(app::kName) << slot.id << QString::fromLatin1(app::kId)
         << QString::fromStdString(alert.summary) << body << actions << hints << kServerTimeout;
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, this,
                     [this, key, generation = generation_](QDBusPendingCallWatcher* watcher) {
                         watcher->deleteLater();
                         if (generation != generation_) {
                             return;
                         }
                         const QDBusPendingReply<uint> reply = *watcher;
                         Slot& done = slots_[key];
                         done.inFlight = false;
                         // On an error the slot keeps its former id, and the next alert goes out
                         // with that one.
                         if (!reply.isError()) {
                             done.id = reply.value();
                         }
                         // The held alert is taken out and inFlight is already false when show()
                         // runs, so show() can send it under the new id or set the slot in flight
                         // again.
                         if (auto next = std::exchange(done.waiting, std::nullopt)) {
                             show(*next);
                         }
                     });
}

void Notifier::notificationClosed(uint id, uint reason) {
    constexpr uint kDismissedByUser = 2;
    // Slots with nothing shown have id 0, so an id of 0 would match them all. Other reasons, such
    // as expiry, leave the slot as it is.
    if (reason != kDismissedByUser || id == 0) {
        return;
    }
    for (auto& [key, slot] : slots_) {
        if (slot.id == id) {
            slot.dismissed = true;
            slot.id = 0;
        }
    }
}

void Notifier::actionInvoked(uint id, const QString& action) {
    if (action != kDefaultAction || id == 0) {
        return;
    }
    // The server's signal also reaches us for other programs' notifications; their ids match no
    // slot and are passed over.
    for (const auto& [key, slot] : slots_) {
        if (slot.id == id) {
            if (openPanel_) {
                openPanel_();
            }
            return;
        }
    }
}

}  // namespace skerrow
