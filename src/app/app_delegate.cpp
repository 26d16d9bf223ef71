// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_delegate.hpp"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <iostream>

#include "app/model_factory.hpp"
#include "model/status_title.hpp"

namespace skerrow {

namespace {
constexpr int kShowPopoverDelayMs = 1000;
}  // namespace

AppDelegate::AppDelegate(Options options, std::vector<std::string> arguments)
    : options_(std::move(options)),
      queue_(std::make_shared<QtMainQueue>()),
      model_(makeDesktopModel(queue_, arguments)) {
    // The port may be held by another program: try again every few seconds by itself, as
    // headless does; "Retry listener" in the panel stays for the impatient.
    listenerRetry_.setInterval(kListenerRetryMilliseconds);
    QObject::connect(&listenerRetry_, &QTimer::timeout, this, [this] { model_->start(); });
    listenerWatch_ = model_->observe([this] {
        // Observers run on every change; only a change of the listening state matters.
        if (model_->listener().listening() == listenerRetry_.isActive()) {
            superviseListener();
        }
    });
    superviseListener();
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching() {
    // Accessory: no main window, no taskbar entry, and closing the popup ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    status_ = std::make_unique<TrayItem>(TrayItem::Actions{
        .activated = [this](std::optional<TrayAnchor> anchor) { activated(anchor); },
        .open = [this] { applicationShouldHandleReopen(); },
        .quit = [] { QCoreApplication::quit(); },
    });
    status_->apply(StatusTitle::from(*model_));
    status_->start();
    // At login the panel with the tray often starts after us: the item shows when it does.
    trayWait_.setSingleShot(true);
    QObject::connect(&trayWait_, &QTimer::timeout, this, [this] {
        if (!status_->visible()) {
            std::cerr << "skerrow: no system tray is visible yet. Add a system tray (status notifier "
                         "area) to your panel, or on GNOME enable an AppIndicator extension; Skerrow keeps "
                         "running and shows its item as soon as a tray appears\n";
        }
    });
    trayWait_.start(kTrayWaitSeconds * 1000);
    popover_ = std::make_unique<Popover>(
        model_, panel::WeatherPanel::Services{
                    .terminate = [] { QCoreApplication::quit(); },
                });
    const QPointer<AppDelegate> self(this);
    model_->setChanged([self] {
        if (self) {
            self->refresh();
        }
    });
    notifier_ = std::make_unique<Notifier>([self] {
        if (self) {
            self->applicationShouldHandleReopen();
        }
    });
    model_->setAlertShow([self](const Alert& alert) {
        if (self && self->notifier_) {
            self->notifier_->show(alert);
        }
    });
    refresh();
    if (options_.showPopover) {
        QTimer::singleShot(kShowPopoverDelayMs, this, [this] { toggle(); });
    }
}

void AppDelegate::activated(std::optional<TrayAnchor> anchor) {
    if (popover_->isVisible()) {
        popover_->hide();
        return;
    }
    // The click that closes the popup by landing on the icon must not open it again. Where
    // the tray does not tell the icon's place, a small square around the click stands in.
    // Every anchor lies on a screen, so the square's arithmetic stays in range.
    const TrayAnchor at = anchor.value_or(iconAnchor());
    const QRect icon = at.exact ? at.area : QRect(at.area.topLeft() - QPoint(12, 12), QSize(24, 24));
    if (!popover_->justClosedByClickIn(icon)) {
        popover_->open(at);
    }
}

void AppDelegate::superviseListener() {
    if (model_->listener().listening()) {
        listenerRetry_.stop();
    } else if (!listenerRetry_.isActive()) {
        listenerRetry_.start();
    }
    refresh();
}

void AppDelegate::refresh() {
    if (status_) {
        status_->apply(StatusTitle::from(*model_));
    }
}

TrayAnchor AppDelegate::iconAnchor() const {
    const std::optional<TrayAnchor> known = status_ ? status_->anchor() : std::nullopt;
    return known.value_or(TrayAnchor::at(QCursor::pos()));
}

void AppDelegate::toggle() {
    if (!popover_) {
        return;
    }
    if (popover_->isVisible()) {
        popover_->hide();
        return;
    }
    popover_->open(iconAnchor());
}

void AppDelegate::applicationShouldHandleReopen() {
    if (popover_ && !popover_->isVisible()) {
        toggle();
    }
}

void AppDelegate::applicationWillTerminate() {
    listenerWatch_ = {};
    listenerRetry_.stop();
    model_->listener().stop();
}

}  // namespace skerrow
