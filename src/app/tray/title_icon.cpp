#include "app/tray/title_icon.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace skerrow {

namespace {

const QColor kLiveBadge(0x1c, 0x4f, 0x8c);   // white on it: 8.4:1
const QColor kStaleBadge(0x5a, 0x5a, 0x5a);  // white on it: 6.9:1
const QColor kDigits(0xff, 0xff, 0xff);

QFont titleFont(qreal pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixelSize))));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel stems at small sizes
    return font;
}

// The inner width the digits may use in a badge of `size` pixels.
qreal innerWidth(qreal size) {
    return size - 2 * std::max(1.0, size / 16.0);
}

// The largest pixel size at which `text` fits `width` and `height`.
qreal fittedSize(const QString& text, qreal width, qreal height) {
    for (qreal px = height; px > 4; px -= 0.5) {
        const QFontMetricsF metrics(titleFont(px));
        const QRectF ink = metrics.tightBoundingRect(text);
        if (ink.width() <= width && ink.height() <= height) {
            return px;
        }
    }
    return 4;
}

QString withoutStaleMark(const std::string& title) {
    QString text = QString::fromStdString(title);
    if (text.endsWith(QStringLiteral(" \u00B7"))) {
        text.chop(2);
    }
    return text;
}

}  // namespace

QString TitleIcon::drawnText(const std::string& title, int size) {
    const QString text = withoutStaleMark(title);
    const qsizetype degree = text.indexOf(QChar(0x00B0));
    if (degree <= 0 || degree + 1 >= text.size()) {
        return text;
    }
    // Bold digits under 13 pixels are hard to read at a glance: drop the unit when that helps.
    constexpr qreal kLegible = 13;
    const qreal height = size * 0.62;
    const qreal whole = fittedSize(text, innerWidth(size), height);
    const QString shorter = text.left(degree + 1);
    return whole < kLegible && fittedSize(shorter, innerWidth(size), height) > whole ? shorter : text;
}

QImage TitleIcon::draw(const std::string& title, bool stale, int size, qreal devicePixelRatio, int textSize) {
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    const QString text = drawnText(title, textSize > 0 ? textSize : size);
    const QFont font = titleFont(fittedSize(text, innerWidth(size), size * 0.62));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The badge spans the width and the height the digits need, with a margin.
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal badgeHeight = std::min<qreal>(size, std::round(ink.height() + size * 0.3));
    const QRectF badge(0, (size - badgeHeight) / 2, size, badgeHeight);
    const qreal radius = size * 0.18;
    painter.setPen(Qt::NoPen);
    painter.setBrush(stale ? kStaleBadge : kLiveBadge);
    painter.drawRoundedRect(badge, radius, radius);

    // Centre the ink, not the advance: digits have no descenders. Whole pixels keep the
    // hinted strokes sharp.
    const QPointF origin(std::round(badge.center().x() - ink.center().x()),
                         std::round(badge.center().y() - ink.center().y()));
    painter.setFont(font);
    painter.setPen(kDigits);
    painter.drawText(origin, text);
    return image;
}

}  // namespace skerrow
