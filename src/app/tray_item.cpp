/*
 * Draws a short status title as the tray icon itself and passes menu choices and clicks to the
 * callbacks given at construction. A new title enters through apply(), which remembers it and
 * redraws the icon only when the text or the dimming changed; show() applies the remembered title
 * first if none was applied yet. Drawing runs from icon(), which covers a set of sizes and pixel
 * ratios, to draw(), which measures fonts to choose one or two lines and then paints the text as
 * an outlined path.
 */
#include "app/tray_item.hpp"

#include <QCursor>
#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "panel/qt/views.hpp"

namespace skerrow {

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};
constexpr qreal kPixelRatios[] = {1.0, 2.0};

// Qt takes whole pixel sizes above zero, so fractions are cut: 9.92 and 9.42 both give 9.
QFont titleFont(qreal pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixelSize))));
    font.setWeight(QFont::DemiBold);
    return font;
}

// The largest font for which every line fits `box`, at most `ceiling` pixels high.
QFont fitted(const QStringList& lines, const QSizeF& box, qreal ceiling) {
    for (qreal px = ceiling; px > 4; px -= 0.5) {
        const QFontMetricsF metrics(titleFont(px));
        qreal widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        // Height may run 10% over, so a 16-pixel box takes lines up to 17.6 in total; width may
        // not.
        if (widest <= box.width() && metrics.height() * static_cast<qreal>(lines.size()) <= box.height() * 1.1) {
            return titleFont(px);
        }
    }
    return titleFont(4);
}

}  // namespace

TrayItem::TrayItem(Actions actions) : actions_(std::move(actions)) {
    menu_ = std::make_unique<QMenu>();
    QObject::connect(menu_->addAction(QObject::tr("Open Skerrow")), &QAction::triggered, this,
                     [this] { if (actions_.open) actions_.open(); });
    QObject::connect(menu_->addAction(QObject::tr("Quit Skerrow")), &QAction::triggered, this,
                     [this] { if (actions_.quit) actions_.quit(); });
    tray_ = std::make_unique<QSystemTrayIcon>();
    // The tray icon does not own its menu; tray_ is declared after menu_, so it is destroyed
    // first.
    tray_->setContextMenu(menu_.get());
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated, this,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // The signal carries no position, so the pointer's is used; other
                         // reasons, such as a middle click, are ignored.
                         if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) &&
                             actions_.activated) {
                             actions_.activated(QCursor::pos());
                         }
                     });
}

// Defined here because the header only declares QMenu, and deleting it needs the full type.
TrayItem::~TrayItem() = default;

bool TrayItem::show() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return false;
    }
    if (!applied_) {
        apply(shown_);
    }
    tray_->show();
    return true;
}

void TrayItem::apply(const StatusTitle& title) {
    // Without applied_, a first title equal to the default one would leave the tray without an
    // icon.
    if (applied_ && title == shown_) {
        return;
    }
    // Compared before shown_ is overwritten; a change of tooltip alone skips the drawing.
    const bool iconChanged = !applied_ || title.title != shown_.title || title.dimmed != shown_.dimmed;
    shown_ = title;
    applied_ = true;
    if (iconChanged) {
        tray_->setIcon(icon(title.title, title.dimmed));
    }
    // Serial numbers come from the network: the tooltip shows them literally.
    tray_->setToolTip(panel::plainToolTip(title.tooltip));
}

QRect TrayItem::geometry() const {
    return tray_->geometry();
}

QImage TrayItem::draw(const std::string& title, bool dimmed, int size, qreal devicePixelRatio) {
    // Allocated in device pixels, painted in logical ones: size 22 at ratio 2 makes 44 by 44
    // pixels.
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    const QString text = QString::fromStdString(title);
    // "22°C ·" reads best as "22°" over "C ·" when one line would be tiny.
    QStringList lines{text};
    QFont font = fitted(lines, QSizeF(size * 0.96, size), size * 0.62);
    const qsizetype degree = text.indexOf(QChar(0x00B0));
    // At size 16 a split is tried for fonts under 6.72 pixels, if the degree sign has text on both
    // sides.
    if (QFontInfo(font).pixelSize() < size * 0.42 && degree > 0 && degree + 1 < text.size()) {
        const QStringList split{text.left(degree + 1), text.mid(degree + 1).trimmed()};
        const QFont two = fitted(split, QSizeF(size * 0.96, size * 0.98), size * 0.5);
        // Two lines win only if their font really is larger.
        if (QFontInfo(two).pixelSize() > QFontInfo(font).pixelSize()) {
            lines = split;
            font = two;
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    QPainterPath path;
    qreal y = (size - lineHeight * static_cast<qreal>(lines.size())) / 2 + metrics.ascent();
    for (const QString& line : lines) {
        path.addText((size - metrics.horizontalAdvance(line)) / 2, y, font, line);
        y += lineHeight;
    }
    const qreal rim = std::max(1.0, size / 14.0);
    // The stroke straddles the outline; the fill painted next covers its inner half and keeps the
    // letters full.
    painter.strokePath(path, QPen(QColor(0, 0, 0, 150), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, QColor(255, 255, 255));
    if (dimmed) {  // fade the finished drawing as a whole, rim and face alike
        // Keeps the drawing's colours and scales its alpha by 128/255, about half.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(QRectF(0, 0, size, size), QColor(0, 0, 0, 128));
    }
    return image;
}

QIcon TrayItem::icon(const std::string& title, bool dimmed) {
    QIcon result;
    for (const int size : kIconSizes) {
        for (const qreal ratio : kPixelRatios) {
            result.addPixmap(QPixmap::fromImage(draw(title, dimmed, size, ratio)));
        }
    }
    return result;
}

}  // namespace skerrow
