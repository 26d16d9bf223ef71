// SPDX-License-Identifier: GPL-3.0-or-later
// From the user's locale to the numbers of the tray and the panel.
#include <QImage>

#include <gtest/gtest.h>

#include "app/tray/title_icon.hpp"
#include "model/unit_choices.hpp"
#include "model/units.hpp"
#include "number_form_scope.hpp"
#include "platform/qt/locale_numbers.hpp"

namespace skerrow {
namespace {

// Formats the same few readings once per locale and compares exact strings, including the kind of
// minus sign, invisible direction marks and grouping spaces. The formatted title goes on to the
// tray icon's text and the formatted elevation goes back into the parser, so each locale also
// checks that one step accepts what another wrote.
TEST(LocaleNumbers, TrayTitleIconDigitsAndElevationFollowTheLocale) {
    struct Case {
        const char* locale;
        const char* title;      // -3.46 °C with one decimal
        const char* drawn;      // the icon's text in a 22-pixel slot
        const char* pressure;   // 1013.25 hPa
        const char* lux;        // 54321 lux
        const char* elevation;  // -12.5 m as the field shows it
    };
    const Case cases[] = {
        {"de_DE", "-3,5°C", "\u22123,5", "1013,2 hPa", "54.321 lux", "-12 m"},
        {"fr_FR", "-3,5°C", "\u22123,5", "1013,2 hPa", "54\u202F321 lux", "-12 m"},
        {"ru_RU", "-3,5°C", "\u22123,5", "1013,2 hPa", "54\u00A0321 lux", "-12 m"},
        {"sv_SE", "\u22123,5°C", "\u22123,5", "1013,2 hPa", "54\u00A0321 lux", "\u221212 m"},
        {"he_IL", "\u200E-3.5°C", "\u22123.5", "1013.2 hPa", "54,321 lux", "\u200E-12 m"},
        {"ja_JP", "-3.5°C", "\u22123.5", "1013.2 hPa", "54,321 lux", "-12 m"},
        {"en_US", "-3.5°C", "\u22123.5", "1013.2 hPa", "54321 lux", "-12 m"},
        {"en_GB", "-3.5°C", "\u22123.5", "1013.2 hPa", "54321 lux", "-12 m"},
        {"C", "-3.5°C", "\u22123.5", "1013.2 hPa", "54321 lux", "-12 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The unit functions below take no locale; this scope supplies the form, so it has to live
        // through the whole loop body.
        const NumberFormScope scope(numberForm(QLocale(QString::fromLatin1(c.locale))));
        const std::string title = units::temperature(-3.46, 1, false);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(TitleIcon::drawnText(title, 22).toStdString(), c.drawn);
        EXPECT_EQ(units::pressure(1013.25, PressureUnit::Hectopascals), c.pressure);
        EXPECT_EQ(units::number(54321.0, "lux", 0), c.lux);
        const std::string elevation = elevationText(-12.5, DistanceUnit::Kilometres);
        EXPECT_EQ(elevation, c.elevation);
        // -12.5 is shown without decimals as -12, the tie going to the even digit, so reading the
        // shown text back gives -12.0. The next line keeps its half, and its dot is accepted even
        // under comma locales.
        EXPECT_EQ(parseElevation(elevation, DistanceUnit::Kilometres).metres, -12.0);
        EXPECT_EQ(parseElevation("-12.5 m", DistanceUnit::Kilometres).metres, -12.5);
    }
}

}  // namespace
}  // namespace skerrow
