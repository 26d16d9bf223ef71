#include "panel/qt/symbol_images.hpp"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

namespace skerrow::panel {

namespace {

// A glyph draws itself into the unit square scaled to the pixmap; `faint` is the colour of
// its secondary layer.
using Glyph = std::function<void(QPainter&, const QColor& main, const QColor& faint)>;

QPainterPath cloudPath(double x, double y, double w) {
    // A cloud of three bumps on a flat base, `w` wide, its top-left at (x, y).
    QPainterPath path;
    const double h = w * 0.55;
    path.addRoundedRect(QRectF(x, y + h * 0.45, w, h * 0.55), h * 0.27, h * 0.27);
    path.addEllipse(QRectF(x + w * 0.12, y + h * 0.2, w * 0.38, w * 0.38));
    path.addEllipse(QRectF(x + w * 0.36, y, w * 0.48, w * 0.48));
    return path.simplified();
}

void sunRays(QPainter& p, QPointF centre, double inner, double outer, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / count;
        p.drawLine(QPointF(centre.x() + inner * std::cos(a), centre.y() + inner * std::sin(a)),
                   QPointF(centre.x() + outer * std::cos(a), centre.y() + outer * std::sin(a)));
    }
}

QPen pen(const QColor& color, double width) {
    QPen result(color, width);
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    return result;
}

const std::map<std::string, Glyph>& glyphs() {
    static const std::map<std::string, Glyph> kGlyphs = {
        {"cloud.sun.fill",
         [](QPainter& p, const QColor& main, const QColor& faint) {
             p.setPen(pen(faint, 0.07));
             p.setBrush(faint);
             p.drawEllipse(QPointF(0.64, 0.36), 0.17, 0.17);
             sunRays(p, {0.64, 0.36}, 0.24, 0.32, 8);
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawPath(cloudPath(0.06, 0.42, 0.7));
         }},
        {"gearshape",
         [](QPainter& p, const QColor& main, const QColor&) {
             QPainterPath gear;
             const int teeth = 8;
             for (int i = 0; i < teeth * 2; ++i) {
                 const double a = i * M_PI / teeth;
                 const double r = (i % 2 == 0) ? 0.46 : 0.36;
                 const QPointF point(0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
                 i == 0 ? gear.moveTo(point) : gear.lineTo(point);
             }
             gear.closeSubpath();
             p.setPen(pen(main, 0.07));
             p.setBrush(Qt::NoBrush);
             p.drawPath(gear);
             p.drawEllipse(QPointF(0.5, 0.5), 0.13, 0.13);
         }},
        {"antenna.radiowaves.left.and.right",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.06));
             p.setBrush(Qt::NoBrush);
             for (const double r : {0.2, 0.34}) {
                 p.drawArc(QRectF(0.5 - r, 0.42 - r, 2 * r, 2 * r), 135 * 16, 90 * 16);
                 p.drawArc(QRectF(0.5 - r, 0.42 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
             }
             p.drawLine(QPointF(0.5, 0.46), QPointF(0.5, 0.92));
             p.setBrush(main);
             p.drawEllipse(QPointF(0.5, 0.42), 0.06, 0.06);
         }},
        {"sensor.fill",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawRoundedRect(QRectF(0.18, 0.12, 0.64, 0.46), 0.2, 0.2);
             p.drawRect(QRectF(0.45, 0.55, 0.1, 0.35));
             p.drawRoundedRect(QRectF(0.3, 0.84, 0.4, 0.08), 0.04, 0.04);
         }},
        {"wind",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.08));
             p.setBrush(Qt::NoBrush);
             QPainterPath lines;
             lines.moveTo(0.08, 0.34);
             lines.lineTo(0.62, 0.34);
             lines.arcTo(QRectF(0.56, 0.14, 0.2, 0.2), -90, 270);
             lines.moveTo(0.08, 0.52);
             lines.lineTo(0.78, 0.52);
             lines.arcTo(QRectF(0.72, 0.32, 0.2, 0.2), -90, 270);
             lines.moveTo(0.08, 0.7);
             lines.lineTo(0.5, 0.7);
             lines.arcTo(QRectF(0.44, 0.7, 0.2, 0.2), 90, -270);
             p.drawPath(lines);
         }},
        {"thermometer.medium",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.07));
             p.setBrush(Qt::NoBrush);
             QPainterPath tube;
             tube.addRoundedRect(QRectF(0.4, 0.08, 0.2, 0.62), 0.1, 0.1);
             tube.addEllipse(QPointF(0.5, 0.76), 0.16, 0.16);
             p.drawPath(tube.simplified());
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawEllipse(QPointF(0.5, 0.76), 0.09, 0.09);
             p.drawRect(QRectF(0.47, 0.4, 0.06, 0.34));
         }},
        {"cloud.rain",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.07));
             p.setBrush(Qt::NoBrush);
             p.drawPath(cloudPath(0.12, 0.14, 0.76));
             for (const double x : {0.3, 0.5, 0.7}) {
                 p.drawLine(QPointF(x, 0.72), QPointF(x - 0.06, 0.9));
             }
         }},
        {"sun.max",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.07));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(0.5, 0.5), 0.18, 0.18);
             sunRays(p, {0.5, 0.5}, 0.3, 0.44, 8);
         }},
        {"battery.75percent",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.06));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(0.06, 0.3, 0.78, 0.4), 0.1, 0.1);
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawRoundedRect(QRectF(0.86, 0.42, 0.07, 0.16), 0.03, 0.03);
             p.drawRoundedRect(QRectF(0.12, 0.36, 0.5, 0.28), 0.05, 0.05);
         }},
        {"bolt",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.06));
             p.setBrush(Qt::NoBrush);
             const QPointF points[] = {{0.58, 0.06}, {0.22, 0.56}, {0.48, 0.56},
                                       {0.42, 0.94}, {0.78, 0.42}, {0.52, 0.42}};
             p.drawPolygon(points, 6);
         }},
    };
    return kGlyphs;
}

void unknownGlyph(QPainter& p, const QColor& main) {
    p.setPen(Qt::NoPen);
    p.setBrush(main);
    p.drawEllipse(QPointF(0.5, 0.5), 0.22, 0.22);
}

}  // namespace

QStringList SymbolImages::themeNames(const std::string& name) {
    static const std::map<std::string, QStringList> kNames = {
        {"cloud.sun.fill", {"weather-few-clouds-symbolic"}},
        {"gearshape", {"emblem-system-symbolic", "preferences-system-symbolic"}},
        {"antenna.radiowaves.left.and.right", {"network-wireless-symbolic"}},
        {"wind", {"weather-windy-symbolic"}},
        {"thermometer.medium", {"temperature-symbolic"}},
        {"cloud.rain", {"weather-showers-symbolic"}},
        {"sun.max", {"weather-clear-symbolic"}},
        {"battery.75percent", {"battery-good-symbolic", "battery-level-70-symbolic"}},
        {"bolt", {"weather-storm-symbolic"}},
    };
    const auto found = kNames.find(name);
    return found == kNames.end() ? QStringList() : found->second;
}

QPixmap SymbolImages::drawn(const std::string& name, int size, const QColor& color,
                            qreal devicePixelRatio, bool hierarchical) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size);
    QColor faint = color;
    if (hierarchical) {
        faint.setAlphaF(color.alphaF() * 0.55F);
    }
    const auto glyph = glyphs().find(name);
    if (glyph != glyphs().end()) {
        glyph->second(painter, color, faint);
    } else {
        unknownGlyph(painter, color);
    }
    return pixmap;
}

QPixmap SymbolImages::pixmap(const std::string& name, int size, const QColor& color,
                             qreal devicePixelRatio, bool hierarchical) {
    static QHash<QString, QPixmap> cache;
    const QString key = QString::fromStdString(name) + QLatin1Char('|') + QString::number(size) +
                        QLatin1Char('|') + color.name(QColor::HexArgb) + QLatin1Char('|') +
                        QString::number(devicePixelRatio) + (hierarchical ? QLatin1String("|h") : QLatin1String(""));
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    QPixmap result;
    // Hierarchical symbols keep their layers, which only the drawn glyphs have.
    for (const QString& themeName : hierarchical ? QStringList() : themeNames(name)) {
        const QIcon icon = QIcon::fromTheme(themeName);
        if (icon.isNull()) {
            continue;
        }
        result = icon.pixmap(QSize(size, size), devicePixelRatio);
        if (!result.isNull()) {
            QPainter painter(&result);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(result.size()) / devicePixelRatio), color);
            break;
        }
    }
    if (result.isNull()) {
        result = drawn(name, size, color, devicePixelRatio, hierarchical);
    }
    cache.insert(key, result);
    return result;
}

}  // namespace skerrow::panel
