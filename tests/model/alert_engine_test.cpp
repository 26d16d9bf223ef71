// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/alerts/alert_engine.hpp"

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "number_form_scope.hpp"
#include "platform/memory_preferences.hpp"

namespace skerrow {
namespace {

// Drives the alert engine with made-up station packets and a clock moved by hand, then checks
// which notifications come out. Feed owns the clock, the stations and the engine; its methods
// change a station record and pass it on as a packet, or advance the clock and tick. Whatever the
// engine shows is appended to one list that the tests inspect. Most tests first send a normal
// observation and let a minute pass, because conditions present at the start raise nothing. Time
// moves only through pass, or where a test sets the clock itself.
constexpr TimePoint kMidnight = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr double kMinute = 60;

// The defaults describe a station with nothing to report, so a test names only the value it wants
// to be unusual.
struct Reading {
    OptionalNumber temperature = 12.0;
    OptionalNumber humidity = 60.0;
    OptionalNumber rain = 0.0;
    OptionalNumber strikeDistance = 0.0;
    OptionalNumber strikes = 0.0;
    OptionalNumber battery = 2.6;
};

// Stations fed with packets at a hand-driven clock whose time of day is UTC.
class Feed {
public:
    // The callback holds this Feed's address, as do the engine's clock functions, so a Feed has to
    // stay where it was constructed.
    Feed() {
        engine.setShow([this](const Alert& alert) { shown.push_back(alert); });
        on([](AlertSettings& s) { s.lightning = s.rain = s.silent = s.battery = s.frost = s.heat = true; });
    }

    // Starts from the engine's current settings, so switches the change does not mention keep
    // their state.
    void on(const std::function<void(AlertSettings&)>& change) {
        AlertSettings settings = engine.settings();
        change(settings);
        engine.setSettings(settings);
    }
    // Goes back to default settings first, which drops the six switches turned on by the
    // constructor.
    void only(const std::function<void(AlertSettings&)>& change) {
        engine.setSettings({});
        on(change);
    }

    // Replaces the whole observation, so nothing from an earlier reading lingers; slots not set
    // here stay 0. Strike and rain event fields of the station record are kept. The clock does not
    // move.
    void observe(Reading r = {}, const std::string& id = kStation) {
        WeatherStation& station = stations[id];
        station.id = id;
        station.observationTime = now;
        station.observation = Numbers(18, 0.0);
        station.observation[0] = now;
        station.observation[7] = r.temperature;
        station.observation[8] = r.humidity;
        station.observation[12] = r.rain;
        station.observation[14] = r.strikeDistance;
        station.observation[15] = r.strikes;
        station.observation[16] = r.battery;
        station.observation[17] = 1;  // reports every minute
        engine.packet(station, "obs_st", context);
    }
    // The energy grows with each strike, so strikes at the same moment and distance still differ
    // from one another.
    void strike(double km, const std::string& id = kStation) {
        WeatherStation& station = stations[id];
        station.id = id;
        station.lightningTime = now;
        station.lightningDistance = km;
        station.lightningEnergy = ++energy;
        engine.packet(station, "evt_strike", context);
    }
    // Reports the event without touching the observation, so rain can be announced before any rain
    // amount has been measured.
    void rainStarts(const std::string& id = kStation) {
        WeatherStation& station = stations[id];
        station.id = id;
        station.rainStart = now;
        engine.packet(station, "evt_precip", context);
    }
    // Lets time pass with the 5-second refresh tick.
    void pass(double seconds) {
        // The last step may be shorter: 12 seconds give steps of 5, 5 and 2. The clock moves
        // before the tick, so the final tick sees the full time passed.
        for (double left = seconds; left > 0; left -= 5) {
            now += std::min(left, 5.0);
            engine.tick(stations, context);
        }
    }
    // Observations once a minute for `minutes`, all alike.
    void observeFor(int minutes, Reading r = {}) {
        // The minute passes before the observation, so on return the clock still stands at the
        // time of the last one.
        for (int i = 0; i < minutes; ++i) {
            pass(kMinute);
            observe(r);
        }
    }
    // Leaves out updates of a notification already shown, so its size counts separate
    // notifications, while shown counts every call.
    [[nodiscard]] std::vector<Alert> fresh() const {
        std::vector<Alert> alerts;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(alerts), [](const Alert& a) { return !a.update; });
        return alerts;
    }

    static inline const std::string kStation = "ST-00000001";
    // Noon, declared before the engine because the engine's clock reads it.
    TimePoint now = kMidnight + 12 * 60 * kMinute;
    AlertContext context{.selected = kStation, .fahrenheit = false, .miles = false};
    // The second function gives the minute of the day, the same scale as the quiet hours: 23:00
    // becomes 1380.
    AlertEngine engine{[this] { return now; }, [](TimePoint t) { return static_cast<int>(std::fmod(t, 86400.0) / 60); }};
    std::map<std::string, WeatherStation> stations;
    std::vector<Alert> shown;
    double energy = 0;
};

// Each test gets its own Feed by inheritance. Table tests create another one per row, so that no
// episode carries over from row to row.
class Alerts : public ::testing::Test, public Feed {};

TEST_F(Alerts, LightningEpisodeIsOneNotificationUpdatedInPlace) {
    only([](AlertSettings& s) { s.lightning = true; });
    observe();
    pass(kMinute);
    // Strikes 10 seconds apart are each shown: one new notification and nine updates. The fifth is
    // the closest, so the nearest distance drops to 3.0 km and stays there when later strikes are
    // farther away.
    for (int i = 0; i < 10; ++i) {
        strike(i == 4 ? 3 : 7);
        pass(10);
    }
    ASSERT_EQ(fresh().size(), 1U);
    EXPECT_EQ(shown.front().summary, "Lightning within 10 km");
    EXPECT_EQ(shown.front().body, "1 strike · nearest 7.0 km · ST-00000001");
    EXPECT_EQ(shown.back().body, "10 strikes · nearest 3.0 km · ST-00000001");
    EXPECT_EQ(shown.size(), 10U);

    // A strike beyond the distance is no part of it; 30 quiet minutes end the episode.
    strike(25);
    // Ten seconds past the half hour, so the next strike opens a new episode and its count starts
    // again at 1.
    pass(30 * kMinute + 10);
    strike(3);
    ASSERT_EQ(fresh().size(), 2U);
    EXPECT_EQ(shown.back().body, "1 strike · nearest 3.0 km · ST-00000001");
}

TEST_F(Alerts, BurstOfStrikesUpdatesAtMostEveryFewSeconds) {
    only([](AlertSettings& s) { s.lightning = true; });
    observe();
    pass(kMinute);
    // All twenty strikes fall on the same instant. The first is shown at once and the other
    // nineteen wait for the next tick, which reports them in a single update.
    for (int i = 0; i < 20; ++i) {
        strike(5);
    }
    EXPECT_EQ(shown.size(), 1U);
    pass(5);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(shown.back().update);
    EXPECT_EQ(shown.back().body, "20 strikes · nearest 5.0 km · ST-00000001");
    // With no further strike there is nothing new to tell, so the ticks add no update.
    pass(60);
    EXPECT_EQ(shown.size(), 2U);
}

TEST_F(Alerts, NothingWithTheSwitchOffNorForTheEpisodeItWasTurnedOnIn) {
    only([](AlertSettings& s) { s.rain = true; });
    observe();
    pass(kMinute);
    strike(3);
    pass(kMinute);
    // The strike a minute earlier already began an episode while the switch was off, so turning it
    // on now does not announce that storm.
    on([](AlertSettings& s) { s.lightning = true; });
    strike(3);
    // Twenty minutes is less than the half hour that ends an episode, so the next strike prolongs
    // the silent one.
    pass(20 * kMinute);
    strike(3);
    EXPECT_TRUE(shown.empty());
    // Now the gap is longer than half an hour, and the following strike counts as a new storm.
    pass(31 * kMinute);
    strike(3);
    EXPECT_EQ(fresh().size(), 1U);
}

TEST_F(Alerts, ConditionsPresentAtStartGiveNothingUntilTheyEndAndReturn) {
    struct Case {
        const char* name;
        std::function<void(Feed&)> start;    // what the station reports at start
        std::function<void(Feed&)> return_;  // the condition after 40 minutes without it
        Reading normal;
    };
    // The rows differ in how the condition arrives: in the first observation, as an event before
    // it, or both. In the last row the observation already counts 4 strikes, so the strike packet
    // 10 seconds later belongs to a storm that was there at the start.
    const Case cases[] = {
        {"frost", [](Feed& t) { t.observe({.temperature = -2}); },
         [](Feed& t) { t.observe({.temperature = -0.5}); }},
        {"heat", [](Feed& t) { t.observe({.temperature = 38, .humidity = 50}); },
         [](Feed& t) { t.observe({.temperature = 38, .humidity = 50}); }},
        {"battery", [](Feed& t) { t.observe({.battery = 2.30}); },
         [](Feed& t) { t.observe({.battery = 2.30}); }},
        {"rain in the first observation", [](Feed& t) { t.observe({.rain = 0.3}); },
         [](Feed& t) { t.rainStarts(); }},
        {"rain event before the first observation", [](Feed& t) { t.rainStarts(); t.observe({.rain = 0.2}); },
         [](Feed& t) { t.rainStarts(); }},
        {"strikes before the first observation", [](Feed& t) { t.strike(3); t.strike(4); t.observe(); },
         [](Feed& t) { t.strike(3); }},
        {"storm in the first observation",
         [](Feed& t) { t.observe({.strikeDistance = 6, .strikes = 4}); t.pass(10); t.strike(5); },
         [](Feed& t) { t.strike(5); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Feed t;
        t.only([](AlertSettings& s) { s.lightning = s.rain = s.battery = s.frost = s.heat = true; });
        row.start(t);
        // The row's name decides what is fed here: names beginning with "rain" keep raining and
        // "battery" keeps a low voltage. Renaming a row can therefore change what it tests. The
        // other rows go back to normal at once.
        t.observeFor(5, {.rain = std::string_view(row.name).starts_with("rain") ? 0.1 : 0.0,
                         .battery = std::string_view(row.name) == "battery" ? 2.30 : 2.6});
        // The message is evaluated only when the check fails, and then the list is not empty, so
        // front() is valid.
        EXPECT_TRUE(t.shown.empty()) << t.shown.front().summary;
        // Forty normal minutes are long enough to end the initial episode of every row, including
        // the half hour that lightning needs.
        t.observeFor(40);
        t.pass(kMinute);
        row.return_(t);
        t.pass(5);
        EXPECT_EQ(t.fresh().size(), 1U);
    }
}

// The hotter but dry reading stays quiet and the cooler humid one raises the alert, so air
// temperature alone cannot decide. 35 °C at 60 % is 95 °F with an index near 113 °F, which is 45
// °C.
TEST_F(Alerts, HeatUsesTheHeatIndex) {
    only([](AlertSettings& s) { s.heat = true; });
    observe();
    pass(kMinute);
    observe({.temperature = 38, .humidity = 10});  // dry air: the index stays below 40 °C
    EXPECT_TRUE(shown.empty());
    pass(kMinute);
    observe({.temperature = 35, .humidity = 60});  // humid air: the index passes 40 °C
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().summary, "Heat");
    EXPECT_EQ(shown.front().body, "Heat index 45°C · ST-00000001");
}

TEST_F(Alerts, QuietHoursPastMidnightHoldLightningOnly) {
    only([](AlertSettings& s) {
        s.lightning = s.rain = s.frost = true;
        s.quietFrom = 22 * 60;
        s.quietTo = 6 * 60;
    });
    now = kMidnight + 21 * 60 * kMinute;
    observe();
    pass(2 * 60 * kMinute);  // 23:00: quiet
    observe({.temperature = -1});
    rainStarts();
    // Longer than the minimum gap between new notifications, so rain or frost that was merely
    // delayed would have appeared by now and spoiled the count of one.
    pass(2 * kMinute);
    strike(4);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().kind, AlertKind::Lightning);

    // 07:00, after the quiet hours and after the episodes ended: rain is shown again.
    now = kMidnight + 86400 + 7 * 60 * kMinute;
    observe();
    pass(kMinute);
    rainStarts();
    // A total of two also shows that the rain and frost held back overnight are not delivered
    // afterwards.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.back().kind, AlertKind::Rain);
}

TEST(AlertSettings, QuietHoursMayWrapPastMidnight) {
    struct Case {
        std::optional<int> from, to;
        int minute;
        bool quiet;
    };
    // The start minute is quiet and the end minute is not: 22:00 is inside, 06:00 is outside. A
    // start later than the end wraps past midnight. Equal times, or no start time, mean no quiet
    // hours.
    const Case cases[] = {
        {22 * 60, 6 * 60, 21 * 60 + 59, false}, {22 * 60, 6 * 60, 22 * 60, true},
        {22 * 60, 6 * 60, 0, true},             {22 * 60, 6 * 60, 5 * 60 + 59, true},
        {22 * 60, 6 * 60, 6 * 60, false},       {8 * 60, 17 * 60, 12 * 60, true},
        {8 * 60, 17 * 60, 18 * 60, false},      {8 * 60, 17 * 60, 7 * 60, false},
        {8 * 60, 8 * 60, 8 * 60, false},        {std::nullopt, 6 * 60, 60, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.minute);
        const AlertSettings settings{.quietFrom = row.from, .quietTo = row.to};
        EXPECT_EQ(settings.quiet(row.minute), row.quiet);
    }
}

TEST_F(Alerts, BatteryLowHasHysteresisOf50Millivolts) {
    struct Case {
        const char* name;
        std::vector<double> volts;  // one observation every 20 minutes
        std::size_t notifications;
    };
    // Low begins below 2.41 V and ends at 2.46 V. So 2.459 still belongs to the old episode, while
    // 2.46 closes it and the later 2.40 is announced anew.
    const Case cases[] = {
        {"falls below", {2.50, 2.409}, 1},
        {"at the threshold is not low", {2.50, 2.41, 2.41}, 0},
        {"wobbling inside the band stays one episode", {2.50, 2.40, 2.45, 2.459, 2.45, 2.40, 2.45, 2.40}, 1},
        {"recovered at 2.46, then low again much later", {2.50, 2.40, 2.46, 2.50, 2.50, 2.40}, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Feed t;
        t.only([](AlertSettings& s) { s.battery = true; });
        for (const double v : row.volts) {
            t.observe({.battery = v});
            // Only the battery switch is on, so these long gaps between observations cannot add a
            // notification for a silent station.
            t.pass(20 * kMinute);
        }
        // Counts updates too, so the wobbling row also proves that voltage changes within an
        // episode are not shown again.
        EXPECT_EQ(t.shown.size(), row.notifications);
    }
    only([](AlertSettings& s) { s.battery = true; });
    observe();
    pass(kMinute);
    // The text has three decimals, so 2.3994 reads 2.399.
    observe({.battery = 2.3994});
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().summary, "Station battery low");
    EXPECT_EQ(shown.front().body, "2.399 V · ST-00000001");
}

TEST_F(Alerts, AtMostOneNewNotificationAMinute) {
    observe();
    pass(kMinute);
    // Three alerts arise at the same moment. One is shown at once and the others wait, coming out
    // one minute apart as new notifications, not as updates.
    rainStarts();
    strike(2);
    observe({.temperature = -1});
    ASSERT_EQ(shown.size(), 1U);
    pass(55);
    EXPECT_EQ(shown.size(), 1U);
    pass(5);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.back().kind, AlertKind::Lightning);
    EXPECT_FALSE(shown.back().update);
    // The station has sent nothing for two minutes by now. That is still short of the three that
    // would bring in a silent alert, whose switch is on here too.
    pass(kMinute);
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown.back().kind, AlertKind::Frost);
    EXPECT_EQ(shown.back().body, "-1.0°C · ST-00000001");
}

TEST_F(Alerts, SelectedStationOnlyUnlessAllStations) {
    only([](AlertSettings& s) { s.lightning = true; });
    const std::string other = "ST-00000002";
    observe();
    observe({}, other);
    pass(kMinute);
    strike(3, other);
    // Two minutes leave room for a delayed notification, so an empty list means the other station
    // was really ignored.
    pass(2 * kMinute);
    EXPECT_TRUE(shown.empty());
    on([](AlertSettings& s) { s.allStations = true; });
    // Lets the episode of the earlier, unreported strike run out, so the next strike starts one
    // that can be shown.
    pass(31 * kMinute);
    strike(3, other);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().station, other);
}

TEST_F(Alerts, RainFromObservationsOnlyAfterADryHour) {
    only([](AlertSettings& s) { s.rain = true; });
    observe();
    observeFor(20);
    observeFor(1, {.rain = 0.2});  // dry for 20 minutes only since start
    EXPECT_TRUE(shown.empty());
    // The rain just before restarted the dry spell, so a full hour without rain is needed again.
    observeFor(61);
    observeFor(1, {.rain = 0.1});
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().summary, "Rain started");
    // Continuing rain with a larger amount belongs to the same episode and gives neither a new
    // notification nor an update.
    observeFor(10, {.rain = 0.4});
    EXPECT_EQ(shown.size(), 1U);
}

TEST_F(Alerts, SilentStationAndBackUpdateOneNotification) {
    only([](AlertSettings& s) { s.silent = true; });
    observe();
    // Silence is announced once three minutes have passed: 170 seconds is too early, 185 is past
    // it.
    pass(170);
    EXPECT_TRUE(shown.empty());
    pass(15);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().summary, "Station silent");
    EXPECT_EQ(shown.front().body, "No observation from ST-00000001 for 3 min");
    // Ten more silent minutes add nothing; the second entry in the list comes from the station's
    // return.
    pass(10 * kMinute);
    observe();
    pass(5);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(shown.back().update);
    EXPECT_EQ(shown.back().summary, "Station back");
    // Silent again within half an hour: the same notification says so.
    pass(4 * kMinute);
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_TRUE(shown.back().update);
    EXPECT_EQ(shown.back().summary, "Station silent");
    // Back for half an hour ends the episode: the next silence is a new notification.
    observe();
    observeFor(31);
    EXPECT_EQ(fresh().size(), 1U);
    pass(4 * kMinute);
    ASSERT_EQ(fresh().size(), 2U);
}

TEST_F(Alerts, NoSilenceAfterTheComputerSlept) {
    only([](AlertSettings& s) { s.silent = true; });
    observeFor(10);
    // Set directly and not through pass, so the engine sees two hours without a single tick. The
    // last observation is then very old, yet the ticks that follow must not report a silence.
    now += 2 * 60 * kMinute;  // asleep: no ticks, no packets
    pass(65);
    observe();
    observeFor(10);
    EXPECT_TRUE(shown.empty());
    pass(4 * kMinute);  // a silence while awake
    EXPECT_EQ(shown.size(), 1U);
}

TEST(AlertSettings, ReadsTheKeysAndLeavesUnusableValuesAtTheirDefaults) {
    MemoryPreferences preferences;
    // "yes" is no usable switch value and "24:00" lies outside the day, so both leave the default.
    // 22:30 becomes minute 1350.
    preferences.values = {
        {"alerts/lightning", true},         {"alerts/lightningDistanceKm", std::string("16.093")},
        {"alerts/rain", std::string("yes")}, {"alerts/frost", false},
        {"alerts/quietFrom", std::string("22:30")}, {"alerts/quietTo", std::string("24:00")},
        {"alerts/allStations", true},
    };
    const AlertSettings settings = AlertSettings::load(preferences);
    EXPECT_TRUE(settings.lightning);
    EXPECT_EQ(settings.lightningDistanceKm, 16.093);
    EXPECT_FALSE(settings.rain);
    EXPECT_EQ(settings.quietFrom, 22 * 60 + 30);
    EXPECT_EQ(settings.quietTo, std::nullopt);
    EXPECT_TRUE(settings.allStations);

    // Without a stored distance the limit is a round number in the user's unit: 10 km, or 6 miles,
    // which is 9.656 km.
    EXPECT_EQ(AlertSettings{}.distanceKm(false), 10.0);
    EXPECT_NEAR(AlertSettings{}.distanceKm(true), 9.656, 0.001);
    // Zero, negative, not a number, too large for a double, trailing text and empty: each leaves
    // the distance unset.
    for (const char* bad : {"0", "-3", "nan", "1e400", "10km", ""}) {
        preferences.values["alerts/lightningDistanceKm"] = std::string(bad);
        EXPECT_EQ(AlertSettings::load(preferences).lightningDistanceKm, std::nullopt) << bad;
    }
}

TEST(AlertSettings, SavesOnlyWhatChanged) {
    MemoryPreferences preferences;
    const AlertSettings before;
    AlertSettings after = before;
    after.heat = true;
    after.quietFrom = 5;
    after.lightningDistanceKm = 6 * AlertSettings::kKilometresPerMile;
    after.save(preferences, before);
    const std::map<std::string, MemoryPreferences::Value> written{
        {"alerts/heat", true},
        {"alerts/quietFrom", std::string("00:05")},
        {"alerts/lightningDistanceKm", std::string("9.656")},
    };
    // Comparing the whole map proves that unchanged settings are not written. Minute 5 is padded
    // to 00:05, and 9.656064 km is stored with three decimals.
    EXPECT_EQ(preferences.values, written);
    EXPECT_EQ(AlertSettings::load(preferences).quietFrom, 5);
}

}  // namespace
}  // namespace skerrow

namespace skerrow {
namespace {

TEST_F(Alerts, TextsCarryTheLocalesNumbers) {
    // A named object, so the German format lasts until the test ends; an unnamed temporary would
    // be gone after this line.
    const NumberFormScope german(germanNumbers());
    only([](AlertSettings& s) { s.lightning = s.frost = true; });
    observe();
    pass(kMinute);
    strike(7);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.back().body, "1 strike · nearest 7,0 km · ST-00000001");
    // Waits out the one-minute limit, so the frost alert is shown as soon as its observation
    // arrives.
    pass(kMinute);
    // -1.25 is exactly halfway between two tenths, and the expected text has the even one, -1,2.
    observe({.temperature = -1.25});
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.back().body, "-1,2°C · ST-00000001");
}

}  // namespace
}  // namespace skerrow
