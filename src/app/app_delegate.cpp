#include "app/app_delegate.hpp"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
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
      model_(makeDesktopModel(queue_, arguments)) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching() {
    // Accessory: no main window, no taskbar entry, and closing the popup ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    status_ = std::make_unique<TrayItem>(TrayItem::Actions{
        .activated = [this](const QPoint& point) {
            // Where the tray does not tell the icon's place, a small square around the click
            // stands in for it.
            const QRect icon = status_->geometry().isEmpty() ? QRect(point - QPoint(12, 12), QSize(24, 24))
                                                             : status_->geometry();
            if (popover_->isVisible()) {
                popover_->hide();
            } else if (!popover_->justClosedByClickIn(icon)) {
                openAt(point);
            }
        },
        .open = [this] { applicationShouldHandleReopen(); },
        .quit = [] { QCoreApplication::quit(); },
    });
    status_->apply(StatusTitle::from(*model_));
    showStatusItem();
    popover_ = std::make_unique<Popover>(
        model_, panel::WeatherPanel::Services{
                    .translate = [](const std::string& text) {
                        return QCoreApplication::translate("Panel", text.c_str()).toStdString();
                    },
                    .terminate = [] { QCoreApplication::quit(); },
                });
    const QPointer<AppDelegate> self(this);
    model_->setChanged([self] {
        if (self) {
            self->refresh();
        }
    });
    refresh();
    if (options_.showPopover) {
        QTimer::singleShot(kShowPopoverDelayMs, this, [this] { toggle(); });
    }
}

void AppDelegate::showStatusItem() {
    if (status_->show()) {
        return;
    }
    // At login the panel with the tray may start after us: keep trying for a while.
    trayRetry_.setInterval(1000);
    QObject::connect(&trayRetry_, &QTimer::timeout, this, [this] {
        if (status_->show()) {
            trayRetry_.stop();
        } else if (++trayWaited_ >= kTrayWaitSeconds) {
            trayRetry_.stop();
            const QString message = QObject::tr(
                "Skerrow shows its readings in the system tray, and this desktop has none. "
                "Add a system tray (status notifier) to your panel and start Skerrow again.");
            std::cerr << "skerrow: no system tray appeared within " << kTrayWaitSeconds << " seconds\n";
            QMessageBox::warning(nullptr, QStringLiteral("Skerrow"), message);
            QCoreApplication::exit(1);
        }
    });
    trayRetry_.start();
}

void AppDelegate::refresh() {
    if (status_) {
        status_->apply(StatusTitle::from(*model_));
    }
}

void AppDelegate::openAt(const QPoint& point) {
    const QRect icon = status_ ? status_->geometry() : QRect();
    popover_->open(icon.isValid() && !icon.isEmpty() ? icon : QRect(point, QSize(0, 0)));
}

void AppDelegate::toggle() {
    if (!popover_) {
        return;
    }
    if (popover_->isVisible()) {
        popover_->hide();
        return;
    }
    openAt(QCursor::pos());
}

void AppDelegate::applicationShouldHandleReopen() {
    if (popover_ && !popover_->isVisible()) {
        toggle();
    }
}

void AppDelegate::applicationWillTerminate() {
    model_->listener().stop();
}

}  // namespace skerrow
