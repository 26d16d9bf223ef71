// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/symbol_images.hpp"

#include <cmath>
#include <functional>
#include <map>

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace skerrow::panel {

namespace {

// A glyph draws itself into the unit square scaled to the pixmap; `faint` is the colour of
// its secondary layer.
using Glyph = std::function<void(QPainter&, const QColor& main, const QColor& faint)>;

// Draws the panel's symbols with vector shapes and keeps the finished pixmaps. A request first
// looks in the cache; on a miss, draw() sets up a painter whose coordinates run from 0 to 1 across
// the image, finds the name in the glyph table and lets that entry paint. Positions and stroke
// widths are therefore fractions of the symbol's side. The table and the cache are function
// statics that live as long as the program, and the cache drops nothing. It has no lock, and
// QPixmap belongs to the GUI thread, so calls must come from there.
constexpr double kLine = 0.075;  // the stroke of every outline glyph

// The width is in the painter's unit coordinates and scales with the image: 0.075 at size 20 is a
// stroke of 1.5 logical pixels. Round caps reach half a stroke beyond the end points, which the
// glyphs' gaps have to allow for.
QPen pen(const QColor& color, double width = kLine) {
    QPen result(color, width);
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    return result;
}

// The outline of overlapping shapes as one shape: their union, with no inner edges.
// Simplifying turns curves into lines at a fixed tolerance, so it is done at a large scale.
QPainterPath united(const QPainterPath& path) {
    constexpr double kScale = 1000;
    QPainterPath large = QTransform::fromScale(kScale, kScale).map(path);
    // Under the default odd-even rule, an area covered by two shapes would count as a hole. With
    // winding fill it stays inside, so simplified() drops only the edges within the union.
    large.setFillRule(Qt::WindingFill);
    return QTransform::fromScale(1 / kScale, 1 / kScale).map(large.simplified());
}

QPainterPath cloudPath(double x, double y, double w) {
    // A cloud of two bumps on a flat base, `w` wide, its top-left at (x, y).
    QPainterPath path;
    // For w = 0.7 the height is 0.385. The base ends at y + 0.385, the bumps at about y + 0.343
    // and y + 0.336, so neither breaks through the flat underside. Keep that when changing the
    // proportions.
    const double h = w * 0.55;
    path.addRoundedRect(QRectF(x, y + h * 0.45, w, h * 0.55), h * 0.27, h * 0.27);
    path.addEllipse(QRectF(x + w * 0.12, y + h * 0.2, w * 0.38, w * 0.38));
    path.addEllipse(QRectF(x + w * 0.36, y, w * 0.48, w * 0.48));
    return united(path);
}

// Uses the painter's current pen, so the caller sets the colour first. Ray 0 points right and the
// others follow at equal angles, 45 degrees apart for a count of 8.
void sunRays(QPainter& p, QPointF centre, double inner, double outer, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / count;
        p.drawLine(QPointF(centre.x() + inner * std::cos(a), centre.y() + inner * std::sin(a)),
                   QPointF(centre.x() + outer * std::cos(a), centre.y() + outer * std::sin(a)));
    }
}

// Measured from the centre of the unit square. As y grows downwards, larger angles turn clockwise
// on screen: polar(0.45, 90) is (0.5, 0.95), at the bottom.
QPointF polar(double radius, double degrees) {
    const double a = degrees * M_PI / 180;
    return {0.5 + radius * std::cos(a), 0.5 + radius * std::sin(a)};
}

// Built on the first call. An entry here is enough to add a symbol, since both has() and draw()
// look names up in this table. A glyph sets its own pen and brush and must stay within the unit
// square to avoid being cut off.
const std::map<std::string, Glyph>& glyphs() {
    static const std::map<std::string, Glyph> kGlyphs = {
        {"cloud.sun.fill",
         [](QPainter& p, const QColor& main, const QColor& faint) {
             p.setPen(Qt::NoPen);
             p.setBrush(faint);
             p.drawEllipse(QPointF(0.64, 0.36), 0.19, 0.19);
             // The rays start at 0.26, less 0.0375 for the round cap, which leaves a gap of about
             // 0.03 to the disc of radius 0.19.
             p.setPen(pen(faint));
             sunRays(p, {0.64, 0.36}, 0.26, 0.33, 8);
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             // Painted last so that the cloud lies over the sun's lower left part.
             p.drawPath(cloudPath(0.06, 0.42, 0.7));
         }},
        {"gearshape",
         [](QPainter& p, const QColor& main, const QColor&) {
             // Eight flat-topped teeth on a ring, and the hub's hole.
             QPainterPath gear;
             constexpr int kTeeth = 8;
             for (int i = 0; i < kTeeth; ++i) {
                 // Teeth stand 45 degrees apart. Each foot spans 26 degrees and each tip 16, which
                 // leaves 19 degrees of ring between neighbours.
                 const double centre = i * 360.0 / kTeeth;
                 const QPointF points[] = {polar(0.33, centre - 13), polar(0.45, centre - 8),
                                           polar(0.45, centre + 8), polar(0.33, centre + 13)};
                 // Only the first tooth starts the path. For the others, this line is the stretch
                 // of ring from the previous tooth's foot, and closeSubpath() adds the last one.
                 i == 0 ? gear.moveTo(points[0]) : gear.lineTo(points[0]);
                 for (int k = 1; k < 4; ++k) {
                     gear.lineTo(points[k]);
                 }
             }
             gear.closeSubpath();
             p.setPen(pen(main));
             p.setBrush(Qt::NoBrush);
             p.drawPath(gear);
             p.drawEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
         }},
        {"antenna.radiowaves.left.and.right",
         [](QPainter& p, const QColor& main, const QColor&) {
             // A mast with waves going out on both sides of its tip.
             p.setPen(pen(main, 0.06));
             p.setBrush(Qt::NoBrush);
             for (const double r : {0.18, 0.32}) {
                 const QRectF circle(0.5 - r, 0.36 - r, 2 * r, 2 * r);
                 // drawArc() counts in sixteenths of a degree, counterclockwise from three
                 // o'clock: 135 to 225 is the left quarter, -45 to 45 the right one.
                 p.drawArc(circle, 135 * 16, 90 * 16);
                 p.drawArc(circle, -45 * 16, 90 * 16);
             }
             p.drawLine(QPointF(0.5, 0.42), QPointF(0.36, 0.92));
             p.drawLine(QPointF(0.5, 0.42), QPointF(0.64, 0.92));
             p.drawLine(QPointF(0.42, 0.7), QPointF(0.58, 0.7));
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawEllipse(QPointF(0.5, 0.36), 0.07, 0.07);
         }},
        {"sensor.fill",
         [](QPainter& p, const QColor& main, const QColor&) {
             // A weather sensor: a domed, louvred column on a mast with a foot.
             QPainterPath head;
             head.moveTo(0.28, 0.34);
             // Starts at the left end of the circle and sweeps clockwise over the top to the right
             // end; arcTo() joins the current point to the arc with a straight line.
             head.arcTo(QRectF(0.28, 0.08, 0.44, 0.44), 180, -180);
             head.lineTo(0.72, 0.56);
             head.lineTo(0.28, 0.56);
             head.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawPath(head);
             // Reaches 0.02 into the foot, so that no seam shows between the two.
             p.drawRect(QRectF(0.45, 0.56, 0.1, 0.32));
             p.drawRoundedRect(QRectF(0.3, 0.86, 0.4, 0.08), 0.04, 0.04);
             // The louvres: gaps across the column.
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             // Under Clear the brush's colour does not matter, only that there is one: the covered
             // pixels become transparent and whatever lies behind the symbol shows through.
             p.setBrush(Qt::black);
             p.drawRect(QRectF(0.24, 0.37, 0.52, 0.045));
             p.drawRect(QRectF(0.24, 0.46, 0.52, 0.045));
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
         }},
        {"wind",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.08));
             p.setBrush(Qt::NoBrush);
             QPainterPath lines;
             lines.moveTo(0.08, 0.34);
             lines.lineTo(0.62, 0.34);
             // The arc begins at the bottom of its circle, which lies on the line just drawn, and
             // curls up through the right and the top to the left side. The lowest line mirrors
             // this: it starts at the top of its circle and curls down.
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
             QPainterPath tube;
             tube.addRoundedRect(QRectF(0.4, 0.06, 0.2, 0.64), 0.1, 0.1);
             tube.addEllipse(QPointF(0.5, 0.76), 0.16, 0.16);
             p.setPen(pen(main));
             p.setBrush(Qt::NoBrush);
             // Tube and bulb overlap between 0.6 and 0.7; without the union the stroke would draw
             // that seam.
             p.drawPath(united(tube));
             // The column, filled to the middle.
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             // Smaller than the bulb's inner edge at 0.1225 (0.16 less half the stroke), so a ring
             // of empty space remains around the filling.
             p.drawEllipse(QPointF(0.5, 0.76), 0.085, 0.085);
             p.drawRect(QRectF(0.47, 0.4, 0.06, 0.34));
         }},
        {"cloud.rain",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main));
             p.setBrush(Qt::NoBrush);
             p.drawPath(cloudPath(0.12, 0.14, 0.76));
             for (const double x : {0.32, 0.5, 0.68}) {
                 // Each drop leans left by 0.06 on its way down.
                 p.drawLine(QPointF(x, 0.7), QPointF(x - 0.06, 0.88));
             }
         }},
        {"sun.max",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(0.5, 0.5), 0.17, 0.17);
             sunRays(p, {0.5, 0.5}, 0.3, 0.43, 8);
         }},
        {"battery.75percent",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.065));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(0.06, 0.3, 0.78, 0.4), 0.1, 0.1);
             p.setPen(Qt::NoPen);
             p.setBrush(main);
             p.drawRoundedRect(QRectF(0.86, 0.42, 0.07, 0.16), 0.03, 0.03);
             // With the same margin at both ends the full charge would be 0.64 wide, from 0.13 to
             // 0.77; 0.48 is three quarters of it.
             p.drawRoundedRect(QRectF(0.13, 0.37, 0.48, 0.26), 0.04, 0.04);
         }},
        {"bolt",
         [](QPainter& p, const QColor& main, const QColor&) {
             p.setPen(pen(main, 0.065));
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

QPixmap draw(const std::string& name, int size, const QColor& color, qreal devicePixelRatio,
             bool hierarchical) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    // Has to come before the painter is created, so that it works in logical units: size 16 at
    // ratio 1.5 is 24 by 24 pixels, still addressed as 16.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's pixels are undefined. The transparent fill also gives it the alpha channel
    // that glyphs with cut-out parts rely on.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size);
    QColor faint = color;
    if (hierarchical) {
        // Relative to the colour's own alpha: an opaque colour gives 0.55, a half transparent one
        // 0.275. Without hierarchical rendering both layers have the same colour.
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

}  // namespace

bool SymbolImages::has(const std::string& name) {
    return glyphs().count(name) != 0;
}

QPixmap SymbolImages::pixmap(const std::string& name, int size, const QColor& color,
                             qreal devicePixelRatio, bool hierarchical) {
    static QHash<QString, QPixmap> cache;
    // Holds everything that changes the image, for example wind|16|#ff000000|2|h. HexArgb keeps
    // the alpha; without it, two strengths of one colour would share a pixmap. A new parameter of
    // draw() must be added here too.
    const QString key = QString::fromStdString(name) + QLatin1Char('|') + QString::number(size) +
                        QLatin1Char('|') + color.name(QColor::HexArgb) + QLatin1Char('|') +
                        QString::number(devicePixelRatio) +
                        (hierarchical ? QLatin1String("|h") : QLatin1String(""));
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    const QPixmap result = draw(name, size, color, devicePixelRatio, hierarchical);
    cache.insert(key, result);
    // The returned copy shares its data with the cached one, so equal requests give pixmaps with
    // the same cacheKey(). The views use that to see that an image is unchanged.
    return result;
}

}  // namespace skerrow::panel
