// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/units.hpp"

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Compares the unit formatters with their exact output text, one table row per reading, missing
// value or edge of a range. The table is kept apart from the tests so that expectAllCases() can
// run it twice: once in the locale the process starts with, and again under several user locales.
// The expected strings don't change between the runs, which is how the second test shows that the
// decimal separator ignores the locale.
struct Case {
    const char* name;
    std::string (*format)();
    const char* expected;
};

// The rounding rows follow the exact binary value: 0.5 and 1013.25 are true ties and go to the
// even digit, while 2.675 is stored slightly below the tie and gives 2.67. Directions split the
// circle into sectors of 22.5° centred on their names, so 11.25° is the first value in NNE. The
// degrees are cut, not rounded: 225.7 shows 225°.
const Case kCases[] = {
    {"temp none", [] { return units::temperature(std::nullopt, 1, true); }, "—"},
    {"temp 20 F", [] { return units::temperature(20.0, 1, true); }, "68.0°F"},
    {"temp 20 C", [] { return units::temperature(20.0, 1, false); }, "20.0°C"},
    {"temp 21.6 C, 0 decimals", [] { return units::temperature(21.6, 0, false); }, "22°C"},
    {"temp -0.04 C keeps the sign", [] { return units::temperature(-0.04, 1, false); }, "-0.0°C"},
    {"temp -40 F", [] { return units::temperature(-40.0, 1, true); }, "-40.0°F"},
    {"temp 0.5 C rounds to even", [] { return units::temperature(0.5, 0, false); }, "0°C"},
    {"temp 2.675 C is below the tie", [] { return units::temperature(2.675, 2, false); }, "2.67°C"},
    {"wind metric", [] { return units::wind(3.0, false); }, "3.0 m/s"},
    {"wind imperial", [] { return units::wind(3.0, true); }, "6.7 mph"},
    {"wind none", [] { return units::wind(std::nullopt, true); }, "—"},
    {"distance imperial", [] { return units::distance(10.0, true); }, "6.2 mi"},
    {"distance metric", [] { return units::distance(10.0, false); }, "10.0 km"},
    {"rain metric", [] { return units::rain(1.27, false); }, "1.27 mm"},
    {"rain imperial", [] { return units::rain(1.27, true); }, "0.050 in"},
    {"rain zero metric", [] { return units::rain(0.0, false); }, "0.00 mm"},
    {"rain zero imperial", [] { return units::rain(0.0, true); }, "0.000 in"},
    {"n tie to even", [] { return units::number(1013.25, "hPa"); }, "1013.2 hPa"},
    {"n empty unit keeps the blank", [] { return units::number(12.0, "", 0); }, "12 "},
    {"n factor", [] { return units::number(950.4, "inHg", 2, 0.0295299831); }, "28.07 inHg"},
    {"n none", [] { return units::number(std::nullopt, "V", 3); }, "—"},
    {"n huge", [] { return units::number(1e20, "lux", 0); }, "100000000000000000000 lux"},
    {"direction 0", [] { return units::direction(0.0); }, "N · 0°"},
    {"direction half sector", [] { return units::direction(11.25); }, "NNE · 11°"},
    {"direction below half", [] { return units::direction(11.249); }, "N · 11°"},
    {"direction 225.7", [] { return units::direction(225.7); }, "SW · 225°"},
    {"direction wraps", [] { return units::direction(348.75); }, "N · 348°"},
    {"direction 360", [] { return units::direction(360.0); }, "N · 360°"},
    {"direction negative", [] { return units::direction(-1.0); }, "—"},
    {"direction over 360", [] { return units::direction(360.5); }, "—"},
    {"direction NaN", [] { return units::direction(std::nan("")); }, "—"},
    {"direction none", [] { return units::direction(std::nullopt); }, "—"},
};

void expectAllCases() {
    // Formatting happens here, not when the table is built, so each call sees the locale in force
    // at that moment.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.format(), c.expected);
    }
}

TEST(Units, FormatsReadingsExactly) {
    expectAllCases();
}

// The application runs in the user's locale, where printf would write "," in many.
TEST(Units, IgnoresTheUserLocale) {
    // A default-constructed std::locale is a copy of the current global one, kept for the end of
    // the test.
    const std::locale original;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ar_EG.UTF-8", "hi_IN.UTF-8"}) {
        // This sets the C library's locale and also tests whether the name exists;
        // std::locale(name) below would throw for a missing one.
        if (std::setlocale(LC_ALL, name) == nullptr) {
            continue;  // not installed on this machine
        }
        SCOPED_TRACE(name);
        // The C++ global locale is set too, since streams take theirs from it.
        std::locale::global(std::locale(name));
        expectAllCases();
    }
    // Both settings belong to the whole process, so later tests would inherit the last locale of
    // the loop. The checks inside the loop don't end the test on failure, so this point is still
    // reached.
    std::setlocale(LC_ALL, "C");
    std::locale::global(original);
}

}  // namespace
}  // namespace skerrow
