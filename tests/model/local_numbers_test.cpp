// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the user reads, in the number form of the user's locale.
#include <gtest/gtest.h>

#include "model/status_title.hpp"
#include "model/units.hpp"
#include "model/weather_model.hpp"

#include "fake_login_item.hpp"
#include "manual_main_queue.hpp"
#include "number_form_scope.hpp"
#include "platform/memory_preferences.hpp"

namespace skerrow {
namespace {

// Sets a number form for the length of a scope and checks the text made for a reader under it:
// single readings, the tray title with its tooltip, and the elevation field. The formatting calls
// take no form as an argument, so the scope object has to be alive when they run. Saved values
// must keep the decimal point under the same form, and elevation text is also read back into
// metres.
TEST(LocalNumbers, ReadingsInTheLocalesForm) {
    struct Case {
        const char* name;
        // A function rather than a finished string, because the text must be made inside the loop,
        // after the form under test is set.
        std::string (*format)();
        const char* german;
        const char* french;
        const char* swedish;
    };
    const Case cases[] = {
        {"negative temperature", [] { return units::temperature(-3.46, 1, false); }, "-3,5°C",
         "-3,5°C", "\u22123,5°C"},
        {"negative zero", [] { return units::temperature(-0.04, 1, false); }, "-0,0°C", "-0,0°C",
         "\u22120,0°C"},
        {"whole degrees", [] { return units::temperature(-12.0, 0, true); }, "10°F", "10°F",
         "10°F"},
        {"pressure stays whole",
         [] { return units::pressure(1013.25, PressureUnit::Hectopascals); }, "1013,2 hPa",
         "1013,2 hPa", "1013,2 hPa"},
        {"illuminance is grouped", [] { return units::number(54321.0, "lux", 0); }, "54.321 lux",
         "54\u202F321 lux", "54\u00A0321 lux"},
        {"rain", [] { return units::rain(1.27, RainUnit::Inches); }, "0,050 in", "0,050 in",
         "0,050 in"},
        {"wind", [] { return units::wind(3.0, WindUnit::KilometresPerHour); }, "10,8 km/h",
         "10,8 km/h", "10,8 km/h"},
        {"missing", [] { return units::number(std::nullopt, "V", 3); }, "—", "—", "—"},
        {"saved and tagged numbers keep the C form", [] { return units::fixed(-1234.5, 1); },
         "-1234.5", "-1234.5", "-1234.5"},
    };
    for (const auto& [form, column] :
         {std::pair{germanNumbers(), 0}, {frenchNumbers(), 1}, {swedishNumbers(), 2}}) {
        const NumberFormScope scope(form);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(column));
            EXPECT_EQ(c.format(), column == 0 ? c.german : column == 1 ? c.french : c.swedish);
        }
    }
}

TEST(LocalNumbers, TrayTitleTooltipAndLabel) {
    const NumberFormScope german(germanNumbers());
    auto queue = std::make_shared<test::ManualMainQueue>();
    auto preferences = std::make_shared<MemoryPreferences>();
    auto model = WeatherModel::create({.queue = queue,
                                       .preferences = preferences,
                                       .loginItem = std::make_shared<test::FakeLoginItem>(),
                                       .clock = queue->clock(),
                                       .port = 0});
    model->setFahrenheit(false);
    model->setTrayDecimals(1);
    // The air temperature is at position 7 of the row: -3.46, which becomes -3,5 with the one
    // decimal set above.
    model->ingest(
        Json::parse(
            R"({"type":"obs_st","serial_number":"ST-1","obs":[[1700000000,0,4.2,6,0,3,1000,-3.46,80,0,0,0,0,0,0,0,2.6,1]]})"),
        "10.0.0.2");
    StatusTitle title = StatusTitle::from(*model);
    EXPECT_EQ(title.title, "-3,5°C");
    EXPECT_EQ(title.accessibilityLabel, "Station temperature -3,5°C");
    model->setFeelsLikeInTitle(true);
    title = StatusTitle::from(*model);
    // Only the part before the feels-like figure is compared, so the test does not depend on how
    // that figure is computed.
    EXPECT_EQ(title.tooltip.substr(0, title.tooltip.find(" · Feels like ")),
              "ST-1 · Live LAN weather");
    EXPECT_NE(title.tooltip.find(" · Air -3,5°C"), std::string::npos) << title.tooltip;
    // With no point anywhere in the tooltip, its decimals cannot be in the C form, and the
    // sender's address cannot be in it either.
    EXPECT_EQ(title.tooltip.find('.'), std::string::npos) << title.tooltip;

    // What is saved stays in the C form.
    model->setElevation(-12.5);
    EXPECT_EQ(preferences->text("elevation"), "-12.5");
}

TEST(LocalNumbers, ElevationReadsBackAsShownAndInTheCForm) {
    struct Case {
        const char* typed;
        DistanceUnit unit;
        double metres;
    };
    for (const NumberForm& form :
         {NumberForm{}, germanNumbers(), frenchNumbers(), swedishNumbers()}) {
        const NumberFormScope scope(form);
        for (const double metres : {350.0, -20.0, 8999.0, 0.0}) {
            for (const DistanceUnit unit : {DistanceUnit::Kilometres, DistanceUnit::Miles}) {
                const std::string shown = elevationText(metres, unit);
                SCOPED_TRACE(shown);
                const ElevationEntry entry = parseElevation(shown, unit);
                ASSERT_EQ(entry.kind, ElevationEntry::Kind::Metres);
                // The field shows whole metres or whole feet, so a height read back may be off by
                // half a unit: 0.5 m, or 0.5 * 0.3048 = 0.1524 m.
                EXPECT_NEAR(entry.metres, metres, unit == DistanceUnit::Miles ? 0.1524 : 0.5);
                // Showing the height that was read must give the same text again, so rounding
                // happens once and does not drift.
                EXPECT_EQ(elevationText(entry.metres, unit), shown);
            }
        }
        // A typed unit wins over the setting, as "-12.5 m" does under miles. Point and comma both
        // work as the decimal sign, and U+2212 works as a minus, under all four forms.
        const Case cases[] = {
            {"-12.5 m", DistanceUnit::Miles, -12.5},
            {"-12,5", DistanceUnit::Kilometres, -12.5},
            {"\u221212,5 m", DistanceUnit::Kilometres, -12.5},
            {"29528 ft", DistanceUnit::Kilometres, 29528 * 0.3048},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const ElevationEntry entry = parseElevation(c.typed, c.unit);
            ASSERT_EQ(entry.kind, ElevationEntry::Kind::Metres);
            EXPECT_NEAR(entry.metres, c.metres, 1e-9);
        }
    }
    const NumberFormScope swedish(swedishNumbers());
    EXPECT_EQ(elevationText(-20, DistanceUnit::Kilometres), "\u221220 m");
    // 9000 / 0.3048 is 29527.56, rounded to whole feet.
    EXPECT_EQ(elevationText(9000, DistanceUnit::Miles), "29528 ft");  // not grouped in the field
    const ElevationEntry grouped = parseElevation("29\u00A0528 ft", DistanceUnit::Miles);
    // The no-break space is skipped as a group separator. The result is 9000.1344 m rather than
    // 9000, because the feet were already rounded.
    EXPECT_NEAR(grouped.metres, 29528 * 0.3048, 1e-9);
}

}  // namespace
}  // namespace skerrow
