// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popover.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "app/wayland/wayland_popup.hpp"

namespace skerrow {

namespace {
constexpr int kHairline = 1;
constexpr qint64 kRebuildIntervalMs = 50;  // at most twenty rebuilds a second
const QSize kFullSize(static_cast<int>(panel::WeatherPanel::kWidth) + 2 * kHairline,
                      static_cast<int>(panel::WeatherPanel::kHeight) + 2 * kHairline);
}  // namespace

Popover::Popover(std::shared_ptr<WeatherModel> model, panel::WeatherPanel::Services services)
    : QWidget(nullptr),
      wayland_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      panel_(model, std::move(services)),
      renderer_(this),
      model_(std::move(model)) {
    // A popup closes by itself on a click elsewhere, and has no taskbar entry. Wayland lets
    // no client place a window, and its popups need a parent window we do not have: there
    // the panel is a frameless tool window that closes when it loses focus.
    setWindowFlags(wayland_ ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                            : Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (wayland_) {
        waylandPopup_ = wayland::WaylandPopup::attach(this);
    }
    setFixedSize(kFullSize);
    setWindowTitle(QStringLiteral("Skerrow"));
    // A hairline around the panel sets it off from whatever lies behind.
    layout()->setContentsMargins(kHairline, kHairline, kHairline, kHairline);
    subscription_ = panel_.observe([this] { scheduleRebuild(); });
    // The widgets are made at the first opening.
}

Popover::~Popover() = default;

void Popover::rebuild() {
    renderer_.render(panel_.body());
    fitBody();
    dirty_ = false;
    rebuilt_.start();
}

void Popover::fitBody() {
    // The panel asks for its full height; on a short screen it gets what the window has,
    // and its content scrolls above the footer.
    QLayoutItem* item = layout()->count() > 0 ? layout()->itemAt(0) : nullptr;
    if (item != nullptr && item->widget() != nullptr) {
        item->widget()->setFixedHeight(height() - 2 * kHairline);
    }
}

void Popover::scheduleRebuild() {
    dirty_ = true;
    if (scheduled_ || !isVisible()) {
        return;
    }
    scheduled_ = true;
    const qint64 since = rebuilt_.isValid() ? rebuilt_.elapsed() : kRebuildIntervalMs;
    QTimer::singleShot(static_cast<int>(std::max<qint64>(0, kRebuildIntervalMs - since)), this, [this] {
        scheduled_ = false;
        if (isVisible() && dirty_) {
            rebuild();
        }
    });
}

QSize Popover::fullSize() {
    return kFullSize;
}

void Popover::open(const TrayAnchor& anchor) {
    if (dirty_) {
        rebuild();
    }
    if (const std::optional<ScreenArea> screen = screenHolding(anchor.area.center())) {
        // On a small screen or at a large scale the panel shortens and its content scrolls.
        const QRect place = popupRect(anchor, kFullSize, *screen);
        setFixedSize(place.size());
        if (waylandPopup_) {
            placeOnWayland(anchor);
        }
        fitBody();
        if (!wayland_) {
            move(place.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void Popover::placeOnWayland(const TrayAnchor& anchor) {
    QScreen* screen = QGuiApplication::screenAt(anchor.area.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    setFixedSize(waylandPopup_->fitted(size(), *screen));
    // The layer surface takes a host's point as a rectangle of no size.
    waylandPopup_->place(anchor.exact ? anchor.area : QRect(anchor.area.topLeft(), QSize()), screen);
}

bool Popover::justClosedByClickIn(const QRect& area) const {
    constexpr qint64 kMoment = 400;
    return closed_.isValid() && closed_.elapsed() < kMoment && area.contains(closedAt_);
}

void Popover::showEvent(QShowEvent* event) {
    ticking_ = model_->keepTicking();
    QWidget::showEvent(event);
}

void Popover::hideEvent(QHideEvent* event) {
    // Hidden, the panel follows no tick: its ages are rebuilt at the next opening.
    ticking_.reset();
    dirty_ = true;
    closed_.start();
    closedAt_ = QCursor::pos();
    QWidget::hideEvent(event);
}

void Popover::keyPressEvent(QKeyEvent* event) {
    // Escape reaches the window only when nothing inside took it (an open menu closes
    // first); a popup closes on it by itself, the tool window used on Wayland does not.
    if (event->matches(QKeySequence::Cancel)) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Popover::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Mid));
}

void Popover::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        renderer_.updateStyle();
        scheduleRebuild();
    }
    QWidget::changeEvent(event);
}

bool Popover::event(QEvent* event) {
    if (wayland_ && event->type() == QEvent::WindowDeactivate) {
        hide();
    }
    return QWidget::event(event);
}

}  // namespace skerrow
