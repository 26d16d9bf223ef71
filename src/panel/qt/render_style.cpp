// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/render_style.hpp"

#include <QFontDatabase>

namespace skerrow::panel {

namespace {

QFont::Weight qtWeight(Weight weight) {
    switch (weight) {
        case Weight::Light: return QFont::Light;
        case Weight::Regular: return QFont::Normal;
        case Weight::Medium: return QFont::Medium;
        case Weight::Semibold: return QFont::DemiBold;
        case Weight::Bold: return QFont::Bold;
    }
    return QFont::Normal;
}

// The first installed family of a list of candidates, or empty.
QString firstFamily(std::initializer_list<const char*> candidates) {
    const QStringList installed = QFontDatabase::families();
    for (const char* name : candidates) {
        if (installed.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) {
            return QString::fromLatin1(name);
        }
    }
    return {};
}

// The desktop's family at the panel's own size: the panel keeps one scale whatever size
// the desktop's text has, so a larger desktop font cannot push its content out of shape.
QFont panelFont(QFont font) {
    font.setPixelSize(RenderStyle::kBodyPixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

struct Variant {
    QColor light;
    QColor dark;
};

}  // namespace

RenderStyle::RenderStyle(const QPalette& palette, const QFont& desktopFont)
    : palette_(palette),
      dark_(palette.color(QPalette::Window).lightness() < 128),
      base_(panelFont(desktopFont)),
      rounded_(firstFamily({"SF Pro Rounded", "Nunito", "Varela Round", "Comfortaa", "M PLUS Rounded 1c"})),
      monospaced_(QFontDatabase::systemFont(QFontDatabase::FixedFont).family()) {}

int RenderStyle::pixelSize(TextStyle style) {
    switch (style) {
        case TextStyle::Title2: return 17;
        case TextStyle::Title3: return 15;
        case TextStyle::Headline: return 13;
        case TextStyle::Callout: return 12;
        case TextStyle::Caption: return 11;
        case TextStyle::Caption2: return 10;
    }
    return 13;
}

QFont RenderStyle::font(const Font& font) const {
    QFont result = base_;
    if (font.design == Design::Monospaced) {
        result.setFamily(monospaced_);
    } else if (font.design == Design::Rounded && !rounded_.isEmpty()) {
        result.setFamily(rounded_);
    }
    if (font.style) {
        result.setPixelSize(pixelSize(*font.style));
        // The headline style is semibold by nature.
        const Weight weight = font.weight.value_or(*font.style == TextStyle::Headline ? Weight::Semibold
                                                                                      : Weight::Regular);
        result.setWeight(qtWeight(weight));
    } else {
        result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size))));
        result.setWeight(qtWeight(font.weight.value_or(Weight::Regular)));
    }
    return result;
}

QColor RenderStyle::color(const Color& color) const {
    static const Variant kCyan{QColor(0x32, 0xad, 0xe6), QColor(0x64, 0xd2, 0xff)};
    static const Variant kBlue{QColor(0x00, 0x7a, 0xff), QColor(0x0a, 0x84, 0xff)};
    // The light variants of green and orange are dark enough for text at 4.5:1 on the window
    // and on the hero's tinted background (WCAG 2 contrast).
    static const Variant kGreen{QColor(0x13, 0x70, 0x33), QColor(0x30, 0xd1, 0x58)};
    static const Variant kOrange{QColor(0x94, 0x4a, 0x00), QColor(0xff, 0x9f, 0x0a)};
    QColor result;
    double strength = 1.0;
    switch (color.name) {
        case ColorName::Primary: result = palette_.color(QPalette::WindowText); break;
        case ColorName::Secondary:
            result = palette_.color(QPalette::WindowText);
            strength = 0.6;
            break;
        case ColorName::Tertiary:
            result = palette_.color(QPalette::WindowText);
            strength = 0.4;
            break;
        case ColorName::Cyan: result = dark_ ? kCyan.dark : kCyan.light; break;
        case ColorName::Blue: result = dark_ ? kBlue.dark : kBlue.light; break;
        case ColorName::Green: result = dark_ ? kGreen.dark : kGreen.light; break;
        case ColorName::Orange: result = dark_ ? kOrange.dark : kOrange.light; break;
    }
    result.setAlphaF(static_cast<float>(result.alphaF() * strength * color.opacity));
    return result;
}

}  // namespace skerrow::panel
