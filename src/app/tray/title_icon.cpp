// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tray/title_icon.hpp"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace skerrow {

namespace {

// Relative luminances: the live badge and the stale rim 0.17 to 0.18 (3.3:1 and more from
// #202020, 3.9:1 and more from #f0f0f0, 4.5:1 and more from white); the stale fill 0.04.
const QColor kLiveBadge(0x2a, 0x73, 0xc0);
const QColor kStaleRim(0x76, 0x76, 0x76);
const QColor kStaleFill(0x3b, 0x3b, 0x3b);
const QColor kErrorBadge(0xcc, 0x3d, 0x2e);
const QColor kDigits(0xff, 0xff, 0xff);

constexpr qreal kReferencePixels = 100;  // glyph outlines are taken at this size, then scaled
constexpr qreal kLeastSqueeze = 0.6;     // digits are never condensed below 60 % of their width
constexpr qreal kEasySqueeze = 0.85;     // a unit or degree sign is kept only if this holds

// The glyph outlines of a text, one per character, at the reference size.
struct Glyphs {
    std::vector<QPainterPath> paths;
    qreal inkWidth = 0;   // of all glyphs, without spacing
    QRectF digit;         // the ink of "0": the height to fit and the line to align to
};

QFont referenceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(static_cast<int>(kReferencePixels));
    font.setWeight(QFont::Bold);
    return font;
}

// The outline of one character at the reference size. Outlines are kept once made, per font
// (titles use a dozen characters); main thread only, as all drawing here.
const QPainterPath& outline(const QFont& font, QChar c) {
    static std::map<std::pair<QString, char16_t>, QPainterPath> made;
    auto [at, added] = made.try_emplace({font.key(), c.unicode()});
    if (added) {
        at->second.addText(0, 0, font, QString(c));
    }
    return at->second;
}

Glyphs glyphsOf(const QString& text) {
    const QFont font = referenceFont();
    Glyphs glyphs;
    glyphs.digit = outline(font, QLatin1Char('0')).boundingRect();
    for (const QChar c : text) {
        const QPainterPath& path = outline(font, c);
        glyphs.inkWidth += path.boundingRect().width();
        glyphs.paths.push_back(path);
    }
    return glyphs;
}

// How a text sits in a box of `width` with digits `height` tall (device pixels): the digits'
// whole-pixel height, the horizontal squeeze and the gap between glyphs.
struct Fit {
    int digitHeight = 0;
    qreal squeeze = 1;
    qreal gap = 1;
    [[nodiscard]] qreal scale(const Glyphs& g) const { return digitHeight / g.digit.height(); }
};

Fit fit(const Glyphs& g, qreal width, int height) {
    Fit f;
    f.gap = std::max<qreal>(1, std::round(height * 0.12));
    const qreal gaps = f.gap * static_cast<qreal>(std::max<std::size_t>(1, g.paths.size()) - 1);
    const qreal room = std::max<qreal>(1, width - gaps);
    qreal scale = height / g.digit.height();
    if (g.inkWidth * scale * kLeastSqueeze > room) {
        scale = room / (g.inkWidth * kLeastSqueeze);  // shorter digits
    }
    f.digitHeight = std::max(1, static_cast<int>(std::floor(scale * g.digit.height() + 0.01)));
    f.squeeze = std::min<qreal>(1, room / (g.inkWidth * f.scale(g)));
    return f;
}

QString withoutStaleMark(const std::string& title) {
    QString text = QString::fromStdString(title);
    if (text.endsWith(QStringLiteral(" \u00B7"))) {
        text.chop(2);
    }
    // A locale's minus sign may carry a direction mark (U+200E, U+061C), which draws nothing.
    while (!text.isEmpty() && (text[0] == QChar(0x200E) || text[0] == QChar(0x061C))) {
        text.remove(0, 1);
    }
    if (text.startsWith(QLatin1Char('-'))) {
        text[0] = QChar(0x2212);
    }
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

// The texts that may stand for a title, longest first: "22°C", "22°", "22".
std::vector<QString> candidates(const QString& text) {
    std::vector<QString> all{text};
    const qsizetype degree = text.indexOf(QChar(0x00B0));
    if (degree >= 0 && degree + 1 < text.size()) {
        all.push_back(text.left(degree + 1));
    }
    if (degree > 0) {
        all.push_back(text.left(degree));
    }
    return all;
}

int rimWidth(int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels / 16.0)));
}

// The width the text may use in a square of `pixels`: inside the rim, with half a pixel to spare.
qreal textWidth(int pixels) {
    return pixels - 2 * rimWidth(pixels) - 1;
}

void drawBadge(QPainter& painter, const TrayFace& face, int pixels) {
    const QRectF square(0, 0, pixels, pixels);
    const qreal radius = pixels * 0.22;
    painter.setPen(Qt::NoPen);
    if (face.error) {
        painter.setBrush(kErrorBadge);
        painter.drawRoundedRect(square, radius, radius);
    } else if (face.stale) {
        const qreal rim = rimWidth(pixels);
        painter.setBrush(kStaleRim);
        painter.drawRoundedRect(square, radius, radius);
        painter.setBrush(kStaleFill);
        painter.drawRoundedRect(square.adjusted(rim, rim, -rim, -rim), radius - rim, radius - rim);
    } else {
        painter.setBrush(kLiveBadge);
        painter.drawRoundedRect(square, radius, radius);
    }
}

// Draws the text centred, its digits standing on whole pixels; returns the digits' bottom.
int drawText(QPainter& painter, const QString& text, int pixels, int height, const QColor& colour) {
    const Glyphs g = glyphsOf(text);
    const Fit f = fit(g, textWidth(pixels), height);
    const qreal scale = f.scale(g);
    const qreal across = scale * f.squeeze;
    // Each glyph starts on a whole pixel after a whole empty column or more, so that narrow
    // digits never run into each other.
    std::vector<qreal> lefts;
    qreal x = 0;
    for (const QPainterPath& path : g.paths) {
        lefts.push_back(x);
        x = std::ceil(x + path.boundingRect().width() * across) + f.gap;
    }
    const qreal total = x - f.gap;
    const qreal offset = std::round((pixels - total) / 2);
    const int top = (pixels - f.digitHeight) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (std::size_t i = 0; i < g.paths.size(); ++i) {
        const QRectF ink = g.paths[i].boundingRect();
        if (text[static_cast<qsizetype>(i)] == QChar(0x2212) || text[static_cast<qsizetype>(i)] == QChar(0x2014)) {
            // A dash scaled from its outline falls across two rows of grey: a bar of whole
            // pixels in the digits' middle instead.
            const qreal stroke = std::max<qreal>(1, std::round(f.digitHeight * 0.14));
            painter.drawRect(QRectF(offset + lefts[i], top + std::round((f.digitHeight - stroke) / 2),
                                    std::ceil(ink.width() * across), stroke));
            continue;
        }
        const QTransform place(across, 0, 0, scale, offset + lefts[i] - ink.left() * across, top - g.digit.top() * scale);
        painter.drawPath(place.map(g.paths[i]));
    }
    return top + f.digitHeight;
}

}  // namespace

int TitleIcon::digitHeight(int size) {
    return static_cast<int>(std::lround(size * 0.625));
}

QString TitleIcon::drawnText(const std::string& title, int size) {
    const std::vector<QString> all = candidates(withoutStaleMark(title));
    const int height = digitHeight(size);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const Fit f = fit(glyphsOf(all[i]), textWidth(size), height);
        if (f.digitHeight >= height && f.squeeze >= kEasySqueeze) {
            return all[i];
        }
    }
    return all.back();
}

QImage TitleIcon::draw(const TrayFace& face, int size, qreal devicePixelRatio, int textSize) {
    // Laid out in device pixels, so that the digits' top and bottom fall on whole pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(size * devicePixelRatio)));
    QImage image(QSize(pixels, pixels), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString text = face.error ? QStringLiteral("!") : drawnText(face.title, textSize > 0 ? textSize : size);
    const bool badge = face.style == TrayFace::Style::Badge;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (badge) {
            drawBadge(painter, face, pixels);
        }
        const int bottom = drawText(painter, text, pixels, digitHeight(pixels), badge ? kDigits : face.text);
        if (!badge && face.stale && !face.error) {
            // A dotted line under the digits; a single dot would read as a decimal point.
            const int dot = std::max(1, pixels / 16);
            const int y = std::min(pixels - dot, bottom + std::max(1, (pixels - bottom - dot) / 2));
            painter.setBrush(face.text);
            for (int x = pixels / 8; x + dot <= pixels - pixels / 8; x += 2 * dot) {
                painter.drawRect(x, y, dot, dot);
            }
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QColor TitleIcon::liveBadge() { return kLiveBadge; }
QColor TitleIcon::staleRim() { return kStaleRim; }
QColor TitleIcon::staleFill() { return kStaleFill; }
QColor TitleIcon::errorBadge() { return kErrorBadge; }

}  // namespace skerrow
