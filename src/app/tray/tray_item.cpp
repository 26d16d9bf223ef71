// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tray/tray_item.hpp"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTextDocument>

#include "app/tray/status_notifier_item.hpp"
#include "app/tray/title_icon.hpp"
#include "model/printable.hpp"

namespace skerrow {

namespace {

constexpr int kLookIntervalMs = 1000;

// Text from the network as a tray shows it: control characters, line breaks and direction
// overrides escaped visibly, as on a terminal.
QString printable(const std::string& text) {
    return QString::fromStdString(skerrow::printable(text));
}

}  // namespace

TrayItem::TrayItem(Actions actions) : actions_(std::move(actions)) {
    menu_ = std::make_unique<QMenu>();
    QObject::connect(menu_->addAction(QCoreApplication::translate("Tray", "Open Skerrow")), &QAction::triggered, this,
                     [this] { if (actions_.open) actions_.open(); });
    QObject::connect(menu_->addAction(QCoreApplication::translate("Tray", "Quit Skerrow")), &QAction::triggered, this,
                     [this] { if (actions_.quit) actions_.quit(); });
    bus_ = std::make_unique<StatusNotifierItem>(
        StatusNotifierItem::Actions{
            .activate = [this](std::optional<QPoint> device) {
                const std::optional<QPoint> point = hostPoint(device);
                if (point) {
                    lastPoint_ = point;
                }
                // Hosts pass on both clicks of a double click: the second would close what
                // the first opened. It may wait while the first opens the popup, so the
                // interval counts from the end of the first.
                if (lastActivate_.isValid() && lastActivate_.elapsed() < QApplication::doubleClickInterval()) {
                    return;
                }
                if (actions_.activated) {
                    actions_.activated(point ? std::optional(TrayAnchor::at(*point)) : std::nullopt);
                }
                lastActivate_.start();
            },
            .contextMenu = [this](QPoint device) {
                const std::optional<QPoint> point = hostPoint(device);
                if (point) {
                    lastPoint_ = point;
                }
                menu_->popup(point.value_or(QCursor::pos()));
            },
            .registeredChanged = [this](bool registered) {
                if (registered) {
                    docked_.reset();  // a watcher that appears late wins over a docking tray
                }
                setVisible(registered || docked_ != nullptr);
                if (!registered) {
                    keepLooking();
                }
            },
        },
        std::vector<DBusMenu::Entry>{{QCoreApplication::translate("Tray", "Open Skerrow"), [this] { if (actions_.open) actions_.open(); }},
                                     {QCoreApplication::translate("Tray", "Quit Skerrow"), [this] { if (actions_.quit) actions_.quit(); }}});
    // A host that draws the menu itself tells when it opens it: the pointer is on the icon,
    // which "Open Skerrow" then opens the popup next to. Only X11 tells the pointer's place.
    // Hosts that ask ahead, with the pointer elsewhere, are told apart by where it is.
    bus_->menu().setOpened([this] {
        const QPoint pointer = QCursor::pos();
        const std::optional<ScreenArea> screen = screenHolding(pointer);
        if (QGuiApplication::platformName() == QLatin1String("xcb") && screen && withinPanelReach(pointer, *screen)) {
            lastPoint_ = pointer;
        }
    });
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    pending_.setSingleShot(true);
    QObject::connect(&pending_, &QTimer::timeout, this, [this] { flush(); });
    look_.setInterval(kLookIntervalMs);
    QObject::connect(&look_, &QTimer::timeout, this, [this] { lookForTray(); });
}

TrayItem::~TrayItem() = default;

void TrayItem::start() {
    bus_->start();
    flush();
    lookForTray();
    keepLooking();
}

void TrayItem::keepLooking() {
    // Watchers are announced by the bus; only a tray that docks icons, which exists on X11
    // alone, has to be looked for.
    if (!visible_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
        look_.start();
    }
}

bool TrayItem::visible() const {
    return visible_;
}

void TrayItem::setVisible(bool visible) {
    visible_ = visible;
}

void TrayItem::lookForTray() {
    if (bus_->registered() || docked_) {
        look_.stop();
        return;
    }
    // Qt's own tray icon would take a watcher if it found one: ask it only when none is on
    // the bus, and only on X11, where a tray may dock icons.
    if (!bus_->watcherPresent() && QGuiApplication::platformName() == QLatin1String("xcb") &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        showDocked();
    }
}

void TrayItem::showDocked() {
    docked_ = std::make_unique<QSystemTrayIcon>();
    docked_->setContextMenu(menu_.get());
    QObject::connect(docked_.get(), &QSystemTrayIcon::activated, this,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // The second click of a double click would close what the first opened.
                         if (reason == QSystemTrayIcon::Trigger && actions_.activated) {
                             actions_.activated(std::nullopt);
                         }
                     });
    drawDocked();
    docked_->setToolTip(dockedToolTip(shown_));
    docked_->show();
    look_.stop();
    setVisible(true);
}

void TrayItem::drawDocked() {
    // Only the size the tray gives the icon, once it is known.
    const QRect place = docked_->geometry();
    const qreal ratio = qGuiApp->devicePixelRatio();
    QIcon icon;
    if (place.isEmpty()) {
        for (const int size : {16, 22, 24, 32}) {
            icon.addPixmap(QPixmap::fromImage(TitleIcon::draw(face(shown_), size, ratio)));
        }
    } else {
        const int size = std::min(place.width(), place.height());
        icon.addPixmap(QPixmap::fromImage(TitleIcon::draw(face(shown_), size, ratio)));
    }
    docked_->setIcon(icon);
}

void TrayItem::apply(const StatusTitle& title) {
    wanted_ = title;
    if (pending_.isActive()) {
        return;
    }
    const qint64 since = lastApplied_.isValid() ? lastApplied_.elapsed() : kMinimumIntervalMs;
    if (since >= kMinimumIntervalMs) {
        flush();
    } else {
        pending_.start(static_cast<int>(kMinimumIntervalMs - since));
    }
}

void TrayItem::flush() {
    if (applied_ && wanted_ == shown_) {
        return;
    }
    const bool iconChanged = !applied_ || wanted_.title != shown_.title || wanted_.dimmed != shown_.dimmed ||
                             wanted_.listenerError != shown_.listenerError || wanted_.plainText != shown_.plainText ||
                             wanted_.accessibilityLabel != shown_.accessibilityLabel;
    shown_ = wanted_;
    applied_ = true;
    const QString text = QString::fromStdString(shown_.title);
    if (iconChanged) {
        SniPixmaps pixmaps;
        for (const int size : TitleIcon::kPixelSizes) {
            pixmaps.append(SniPixmap::fromImage(
                TitleIcon::draw(face(shown_), size, 1.0, std::min(size, TitleIcon::kScaledTextSize))));
        }
        const TrayFace drawn = face(shown_);
        const QString key = QStringList{text, QString::number(int{drawn.stale}), QString::number(int{drawn.error}),
                                        QString::number(static_cast<int>(drawn.style)), drawn.text.name()}
                                .join(QLatin1Char('|'));
        bus_->setIcon(key, std::move(pixmaps), printable(shown_.accessibilityLabel));
        if (docked_) {
            drawDocked();
        }
    }
    bus_->setLabel(text, QString::fromUtf8(kLabelGuide));
    bus_->setToolTip(busToolTip(shown_));
    if (docked_) {
        docked_->setToolTip(dockedToolTip(shown_));
    }
    lastApplied_.start();  // the interval counts from the end, however long drawing took
}

QRect TrayItem::geometry() const {
    return docked_ ? docked_->geometry() : QRect();
}

bool TrayItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange && applied_ &&
        shown_.plainText) {
        applied_ = false;  // draws the icon again
        flush();
    }
    return QObject::eventFilter(watched, event);
}

TrayFace TrayItem::face(const StatusTitle& title) {
    // No tray protocol here tells its panel's colours: the desktop palette stands in.
    return {.title = title.title,
            .stale = title.dimmed,
            .error = title.listenerError,
            .style = title.plainText ? TrayFace::Style::PlainText : TrayFace::Style::Badge,
            .text = QGuiApplication::palette().color(QPalette::WindowText)};
}

std::optional<TrayAnchor> TrayItem::anchor() const {
    const QRect docked = geometry();
    if (docked.isValid() && !docked.isEmpty()) {
        return TrayAnchor::icon(docked);
    }
    return lastPoint_ ? std::optional(TrayAnchor::at(*lastPoint_)) : std::nullopt;
}

std::optional<QPoint> TrayItem::hostPoint(std::optional<QPoint> device) {
    if (!device || device->isNull()) {
        return std::nullopt;
    }
    std::vector<ScreenArea> screens = currentScreens();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Hosts on Wayland speak the compositor's logical coordinates, not device pixels.
        for (ScreenArea& screen : screens) {
            screen.devicePixelRatio = 1.0;
        }
    }
    return logicalPoint(*device, screens);
}

QString TrayItem::busToolTip(const StatusTitle& title) {
    // Some hosts read the text as markup, others as plain text: with no angle brackets it
    // shows the same, literally, in both.
    QString text = printable(title.title) + QLatin1Char('\n') + printable(title.tooltip);
    text.replace(QLatin1Char('<'), QChar(0x2039)).replace(QLatin1Char('>'), QChar(0x203A));
    return text;
}

QString TrayItem::dockedToolTip(const StatusTitle& title) {
    // Led by the text a screen reader says for the item: an icon docked in an older tray is
    // known to assistive technology by its tooltip alone.
    const QString text = printable(title.accessibilityLabel + "  " + title.tooltip);
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    // Rich text only so that the text shows literally; kept on one line.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace skerrow
