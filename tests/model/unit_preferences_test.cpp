// SPDX-License-Identifier: GPL-3.0-or-later
// Units per quantity, the locale's first-run units, the readings derived in the model and
// what it keeps since launch.
#include <gtest/gtest.h>

#include "fake_login_item.hpp"
#include "manual_main_queue.hpp"
#include "model/status_title.hpp"
#include "model/weather_model.hpp"
#include "platform/memory_preferences.hpp"

namespace skerrow {
namespace {

// Checks how a model picks, saves and applies units, and what it derives from observations for the
// tray title and the history. Each test builds its models with make(), and all models of one test
// share the same preferences, so building a second one acts as a restart that reads what the first
// one saved. Observations carry the manual clock's current time, so advancing the queue is what
// makes the next one a new reading.
class UnitPreferencesTest : public ::testing::Test {
protected:
    std::shared_ptr<WeatherModel> make(MeasurementSystem system = MeasurementSystem::US) {
        // Only the measurement system differs between models; it supplies the units for which no
        // choice has been saved.
        auto created = WeatherModel::create({.queue = queue,
                                             .preferences = preferences,
                                             .loginItem = std::make_shared<test::FakeLoginItem>(),
                                             .clock = queue->clock(),
                                             .port = 0,
                                             .measurementSystem = system});
        created->setChanged([this] { ++changed; });
        return created;
    }

    // An observation taken now: air temperature, humidity, average wind (m/s), pressure.
    void observe(const std::shared_ptr<WeatherModel>& model, const std::string& celsius,
                 const std::string& humidity = "50", const std::string& wind = "1",
                 const std::string& pressure = "1000", const std::string& rain = "0") {
        // The readings are pasted in as raw JSON text. The time comes from the queue, so two calls
        // without an advance between them describe the same observation.
        model->ingest(Json::parse(R"({"type":"obs_st","serial_number":"ST-1","obs":[[)" +
                                  std::to_string(queue->now()) + ",0," + wind + ",0,0,3," + pressure + "," +
                                  celsius + "," + humidity + ",0,0,0," + rain + ",0,0,0,2.6,1]]}"),
                      "10.0.0.2");
    }

    std::shared_ptr<test::ManualMainQueue> queue = std::make_shared<test::ManualMainQueue>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    int changed = 0;
};

TEST_F(UnitPreferencesTest, FirstRunUnitsFollowTheLocaleAndSavedChoicesWin) {
    struct Case {
        const char* name;
        MeasurementSystem system;
        bool fahrenheit, imperial;
        const char* wind;
        const char* pressure;
        const char* rain;
    };
    // The US row converts 3.0 m/s to 6.71 mph, 1000 hPa to 29.53 inHg and 1.27 mm to 0.050 in
    // (1.27 / 25.4). The UK row mixes systems: miles per hour for wind, but hPa, millimetres and
    // Celsius.
    const Case cases[] = {
        {"US", MeasurementSystem::US, true, true, "6.7 mph", "29.53 inHg", "0.050 in"},
        {"UK", MeasurementSystem::UK, false, true, "6.7 mph", "1000.0 hPa", "1.27 mm"},
        {"metric", MeasurementSystem::Metric, false, false, "3.0 m/s", "1000.0 hPa", "1.27 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The models share one store, so it is emptied before each row to make every row a first
        // run.
        preferences->values.clear();
        const auto model = make(c.system);
        EXPECT_EQ(model->fahrenheit(), c.fahrenheit);
        EXPECT_EQ(model->imperial(), c.imperial);
        EXPECT_EQ(model->wind(3.0), c.wind);
        EXPECT_EQ(model->pressure(1000.0), c.pressure);
        EXPECT_EQ(model->rain(1.27), c.rain);
        EXPECT_TRUE(preferences->values.empty());  // nothing written at start
    }
    // Both saved values contradict the metric locale, so the results can only come from the store.
    preferences->values = {{"fahrenheit", true}, {"imperial", true}};
    const auto saved = make(MeasurementSystem::Metric);
    EXPECT_TRUE(saved->fahrenheit());
    EXPECT_EQ(saved->wind(3.0), "6.7 mph");
}

TEST_F(UnitPreferencesTest, EachQuantityFollowsTheSwitchUntilChosenAndIsSaved) {
    auto model = make();
    // With nothing chosen yet, the switch alone decides the wind unit.
    model->setImperial(false);
    EXPECT_EQ(model->wind(3.0), "3.0 m/s");
    model->setWindUnit(WindUnit::Knots);
    model->setPressureUnit(PressureUnit::Kilopascals);
    // Turning the switch back shows the difference: wind and pressure were chosen in between and
    // no longer follow it. 3.0 m/s is 5.83 knots, shown as 5.8 kn.
    model->setImperial(true);
    EXPECT_EQ(model->wind(3.0), "5.8 kn");            // chosen: stays
    EXPECT_EQ(model->pressure(1000.0), "100.00 kPa");
    EXPECT_EQ(model->distance(10.0), "6.2 mi");       // not chosen: follows the switch
    EXPECT_TRUE(model->windUnitChosen());
    EXPECT_FALSE(model->rainUnitChosen());
    model->setRainUnit(RainUnit::Millimetres);
    model->setDistanceUnit(DistanceUnit::Kilometres);
    model->setTrayDecimals(1);
    model->setElevation(350.0);
    model->setFeelsLikeInTitle(true);
    // Choices are stored as text, numbers included: one decimal is "1" and the elevation is
    // "350.0".
    EXPECT_EQ(std::get<std::string>(preferences->values.at("windUnit")), "kn");
    EXPECT_EQ(std::get<std::string>(preferences->values.at("pressureUnit")), "kPa");
    EXPECT_EQ(std::get<std::string>(preferences->values.at("trayDecimals")), "1");
    EXPECT_EQ(std::get<std::string>(preferences->values.at("elevation")), "350.0");

    // A metric locale is used for the restart so that a lost choice would show up as a different
    // unit.
    const auto again = make(MeasurementSystem::Metric);
    EXPECT_EQ(again->units(), (UnitChoices{.fahrenheit = false,  // never saved: the locale's
                                           .wind = WindUnit::Knots,
                                           .pressure = PressureUnit::Kilopascals,
                                           .rain = RainUnit::Millimetres,
                                           .distance = DistanceUnit::Kilometres,
                                           .trayDecimals = 1}));
    EXPECT_EQ(again->elevation(), 350.0);
    EXPECT_TRUE(again->feelsLikeInTitle());

    // Clearing the elevation stores an empty text under the key instead of removing it.
    again->setElevation(std::nullopt);
    EXPECT_EQ(std::get<std::string>(preferences->values.at("elevation")), "");
    again->setElevation(20000.0);  // beyond any station: cleared
    EXPECT_FALSE(again->elevation());
}

TEST_F(UnitPreferencesTest, UnreadableSavedUnitsCountAsAbsent) {
    // Each entry fails in its own way: an unknown unit name, a number of decimals out of range, a
    // number with trailing text, and a Boolean where text is expected. Each falls back to its
    // default and none stops the model from being built.
    preferences->values = {{"windUnit", std::string("furlongs")}, {"trayDecimals", std::string("7")},
                           {"elevation", std::string("12 m")}, {"pressureUnit", true}};
    const auto model = make(MeasurementSystem::Metric);
    EXPECT_FALSE(model->windUnitChosen());
    EXPECT_FALSE(model->pressureUnitChosen());
    EXPECT_EQ(model->units().trayDecimals, 0);
    EXPECT_FALSE(model->elevation());
}

TEST_F(UnitPreferencesTest, TrayTitleTakesTheDecimalsAndFeelsLike) {
    auto model = make();
    model->setFahrenheit(false);
    // The cold and the wind are strong enough for the feels-like value to fall well below the air
    // temperature, so the two can't be confused in the title.
    observe(model, "-5.0", "80", "8.9");  // 23 °F in 20 mph
    EXPECT_EQ(StatusTitle::from(*model).title, "-5°C");
    // The observation has already called the callback; the count restarts so that it covers the
    // decimals setting alone.
    changed = 0;
    model->setTrayDecimals(1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(StatusTitle::from(*model).title, "-5.0°C");
    model->setFeelsLikeInTitle(true);
    // Once feels-like is in the title, the tooltip names both temperatures, while the
    // accessibility label carries only the one shown.
    const StatusTitle title = StatusTitle::from(*model);
    EXPECT_EQ(title.title, "-13.2°C");
    EXPECT_EQ(title.tooltip, "ST-1 · Live LAN weather · Feels like -13.2°C · Air -5.0°C");
    EXPECT_EQ(title.accessibilityLabel, "Feels like -13.2°C");
}

TEST_F(UnitPreferencesTest, HistoryRecordsEachObservationOnceAndStaysBounded) {
    auto model = make();
    // The rain amount of 0.2 shows whether the repeat was counted: taking it twice would give 0.4.
    observe(model, "10", "50", "1", "1000", "0.2");
    observe(model, "10", "50", "1", "1000", "0.2");  // the same observation again
    const StationHistory* history = model->history("ST-1");
    ASSERT_NE(history, nullptr);
    // The expected value is the float 0.2f widened to double; the double 0.2 differs from it by
    // more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(history->rainSince()->millimetres, 0.2f);
    // Pressure rises by 0.02 hPa a minute for 181 minutes, so any span of 180 minutes shows a rise
    // of 3.6 hPa, for example from 1000.02 to 1003.62.
    for (int minute = 1; minute <= 181; ++minute) {
        queue->advance(60);
        observe(model, "10", "50", "1", std::to_string(1000 + minute * 0.02));
    }
    history = model->history("ST-1");
    EXPECT_NEAR(*history->pressureTendency()->change, 3.6, 1e-3);
    // One station's history takes exactly its fixed capacity, which is the bound on what a long
    // run can use.
    EXPECT_EQ(model->historyBytes(), StationHistory::kCapacity * sizeof(StationHistory::Sample));
    EXPECT_EQ(model->history("ST-2"), nullptr);
}

}  // namespace
}  // namespace skerrow
