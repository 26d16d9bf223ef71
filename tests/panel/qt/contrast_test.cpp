// SPDX-License-Identifier: GPL-3.0-or-later
// Status texts must read at the WCAG 2 minimum of 4.5:1 in light and dark palettes.
#include <QApplication>
#include <QPalette>
#include <cmath>

#include <gtest/gtest.h>

#include "panel/qt/render_style.hpp"

namespace skerrow::panel {
namespace {

// Measures the contrast of the status colours against their backgrounds, for one light and one
// dark palette built here. RenderStyle derives the colours from the palette, over flattens
// translucent ones onto what lies beneath, and contrast compares the luminances of the two opaque
// results. luminance first undoes the sRGB curve on each channel, as its weights hold only for
// linear light.
double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// `top` with its alpha over the opaque `below`.
QColor over(const QColor& top, const QColor& below) {
    // below counts as opaque and its own alpha is ignored; a top alpha of 0.14 leaves 86 % of
    // below.
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)));
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the larger on top makes the argument order irrelevant; equal colours give 1, black
    // on white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PanelContrast, StatusTextsReadAtFourAndAHalfToOne) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QPalette palette;
        // The dark window has a luminance of about 0.023 and the light one 0.863, so text reaches
        // 4.5 only from about 0.279 up or 0.153 down.
        palette.setColor(QPalette::Window, dark ? QColor(0x2a, 0x2a, 0x2a) : QColor(0xef, 0xef, 0xef));
        palette.setColor(QPalette::WindowText, dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x10, 0x10, 0x10));
        const RenderStyle style(palette, QApplication::font());
        const QColor window = palette.color(QPalette::Window);
        // The hero's background at its most tinted corner.
        const QColor hero = over(style.color({ColorName::Cyan, 0.14}), window);
        struct Text {
            const char* name;
            ColorName color;
            QColor background;
        };
        const Text texts[] = {
            {"LIVE", ColorName::Green, hero},
            {"STALE / WAITING", ColorName::Orange, hero},
            {"staleness warning", ColorName::Orange, hero},
            {"footer", ColorName::Secondary, window},
            {"error line", ColorName::Orange, window},
        };
        for (const Text& t : texts) {
            SCOPED_TRACE(t.name);
            EXPECT_GE(contrast(over(style.color({t.color}), t.background), t.background), 4.5);
        }
    }
}

}  // namespace
}  // namespace skerrow::panel
