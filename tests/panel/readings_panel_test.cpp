// SPDX-License-Identifier: GPL-3.0-or-later
// The rows the panel computes on this computer: feels-like, sea-level pressure, tendency,
// and what was heard since launch; and the settings of units per quantity.
#include "number_form_scope.hpp"
#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

// Adds two helpers to the panel fixture: one stamps reports with the advancing queue clock, the
// other finds rows whose labels end in a time that changes from run to run of the clock.
class ReadingsPanelTest : public PanelTest {
protected:
    // An observation taken at the queue's current time.
    void observeNow(const std::vector<std::pair<int, std::string>>& fields) {
        // The second argument is an age counted back from kNow. Once the queue has advanced 60
        // seconds the age is -60, so the report is stamped 60 seconds after kNow.
        observe("ST-1", kNow - queue->now(), fields);
    }
    // Matches at position 0 only, so a prefix found in the middle of a text does not count. The
    // result points into the given tree. With a temporary tree it may be compared with nullptr in
    // the same expression, but not kept.
    const Node* rowLabelled(const Node& tree, const std::string& prefix) {
        return find(tree, [&](const Node& n) { return n.kind == Kind::Text && n.text.rfind(prefix, 0) == 0; });
    }
};

TEST_F(ReadingsPanelTest, FeelsLikeNamesItsModel) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> fields;
        const char* label;
        const char* value;
    };
    // Fields 7, 8 and 2 carry temperature in °C, humidity in percent and average wind in m/s. In
    // the mild case neither model applies and the value is the plain conversion: 20.0 × 1.8 + 32 =
    // 68.0.
    const Case cases[] = {
        // 90 °F at 70 %: 106 °F on the NWS chart.
        {"hot and humid", {{7, "32.2222"}, {8, "70"}, {2, "1.0"}}, "Feels like · heat index", "105.9°F"},
        // 0 °F in 15 mph: −19 °F on the wind chill chart.
        {"cold and windy", {{7, "-17.7778"}, {8, "60"}, {2, "6.7056"}}, "Feels like · wind chill", "-19.4°F"},
        {"mild", {{7, "20.0"}, {8, "50"}, {2, "2.1"}}, "Feels like · air temperature", "68.0°F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        observe("ST-00054920", 10, c.fields);
        EXPECT_EQ(rowValue(panel.body(), c.label), c.value);
    }
    // Right after Temperature in the AIR card.
    const auto all = texts(panel.body());
    const auto temperature = std::find(all.begin(), all.end(), "Temperature");
    ASSERT_NE(temperature, all.end());
    // Texts alternate label and value, so +1 is the temperature's value and +2 is the next row's
    // label.
    EXPECT_EQ(*(temperature + 2), "Feels like · air temperature");
}

TEST_F(ReadingsPanelTest, SeaLevelPressureNeedsTheElevation) {
    model->setImperial(false);
    // 1.25 hPa above the standard atmosphere at 1000 m (898.75 hPa, 8.5 °C).
    observe("ST-00054920", 10, {{6, "900.0"}, {7, "8.5"}});
    // Without an elevation the row is left out altogether, rather than shown with a dash or with
    // the station pressure.
    EXPECT_EQ(rowValue(panel.body(), "Sea-level pressure"), "(no row)");
    model->setElevation(1000.0);
    EXPECT_EQ(rowValue(panel.body(), "Sea-level pressure"), "1014.7 hPa");
    // A unit chosen for one quantity wins over the metric switch set above: 1014.7 hPa / 33.8639
    // is 29.96 inHg.
    model->setPressureUnit(PressureUnit::InchesOfMercury);
    EXPECT_EQ(rowValue(panel.body(), "Sea-level pressure"), "29.96 inHg");
}

TEST_F(ReadingsPanelTest, TendencyCollectsForThreeHoursThenReadsInWords) {
    model->setImperial(false);
    observeNow({{6, "1000.0"}});
    EXPECT_EQ(rowValue(panel.body(), "Pressure tendency"), "collecting, ready at 1:13\u202fAM");
    // One report a minute puts the last exactly three hours after the first, with the pressure at
    // 1000.0 - 180 × 0.015 = 997.3, hence the change of -2.7 hPa.
    for (int minute = 1; minute <= 180; ++minute) {
        queue->advance(60);
        observeNow({{6, std::to_string(1000.0 - minute * 0.015)}});
    }
    EXPECT_EQ(rowValue(panel.body(), "Pressure tendency"), "Falling · −2.7 hPa");
    EXPECT_NE(rowLabelled(panel.body(), "Station pressure · "), nullptr);  // its graph's caption
}

TEST_F(ReadingsPanelTest, SinceLaunchRowsSayWhenTheyStarted) {
    model->setFahrenheit(false);
    model->setImperial(false);
    observeNow({{7, "12.0"}, {12, "0.4"}});
    queue->advance(60);
    observeNow({{7, "14.5"}, {12, "0.2"}});
    ingest(R"({"type":"evt_strike","serial_number":"ST-1","evt":[1700000060,12,3000]})");
    const Node body = panel.body();
    // The two reports add up, 0.4 + 0.2 = 0.60, and the label names the time of the first. The low
    // and the high below each carry the time of their own report.
    EXPECT_EQ(rowValue(body, "Rain since 10:13\u202fPM"), "0.60 mm");
    EXPECT_EQ(rowValue(body, "Today’s low"), "12.0°C · 10:13\u202fPM");
    EXPECT_EQ(rowValue(body, "Today’s high"), "14.5°C · 10:14\u202fPM");
    EXPECT_EQ(rowValue(body, "Strikes · last hour"), "1");
    EXPECT_EQ(rowValue(body, "Nearest strike · 3 hours"), "12.0 km");
    EXPECT_NE(rowLabelled(body, "Temperature · 10:13\u202fPM – 10:14\u202fPM"), nullptr);
    EXPECT_NE(find(body, [](const Node& n) { return n.kind == Kind::Sparkline; }), nullptr);
}

TEST_F(ReadingsPanelTest, UnitChoicesStartAtTheSwitchesAndSaveTheirOwn) {
    model->setShowSettings(true);
    // Builds a new tree at each call, so it reads the model's present choice and not the one held
    // by an older tree. The string is copied out before that tree is destroyed.
    const auto selection = [this](const std::string& id) {
        const Node body = panel.body();
        const Node* node = find(body, [&](const Node& n) { return n.id == id; });
        return node != nullptr ? node->control->selection : std::string("(none)");
    };
    EXPECT_EQ(selection("wind-unit"), "mph");
    EXPECT_EQ(selection("pressure-unit"), "inHg");
    model->setImperial(false);
    EXPECT_EQ(selection("wind-unit"), "m/s");
    EXPECT_EQ(selection("rain-unit"), "mm");
    const Node body = panel.body();
    find(body, [](const Node& n) { return n.id == "wind-unit"; })->control->select("Bft");
    EXPECT_EQ(selection("wind-unit"), "Bft");
    observe("ST-00054920", 10, {{2, "6.0"}});
    // 6.0 m/s lies within force 4, which runs from 5.5 to 7.9 m/s.
    EXPECT_EQ(rowValue(panel.body(), "Average"), "4 Bft · Moderate breeze");
    // The unit typed with the number counts, even with metric units on: 1150 × 0.3048 = 350.52 m.
    // The field then shows whole metres, while the model keeps the fraction.
    find(body, [](const Node& n) { return n.id == "station-elevation"; })->control->commit("1150 ft");
    EXPECT_NEAR(*model->elevation(), 350.52, 1e-9);
    EXPECT_EQ(selection("station-elevation"), "351 m");
    find(body, [](const Node& n) { return n.id == "station-elevation"; })->control->commit("high");
    EXPECT_NEAR(*model->elevation(), 350.52, 1e-9);  // unusable text keeps the saved value
}

TEST_F(ReadingsPanelTest, NumbersInTheLocalesForm) {
    const NumberFormScope german(germanNumbers());
    model->setImperial(false);
    model->setFahrenheit(false);
    model->setShowSettings(true);
    // 1013.25 lies exactly halfway between two tenths and is expected as 1013,2. In the German
    // form the dot groups thousands, as in 54.321 lux.
    observe("ST-00054920", 10, {{6, "1013.25"}, {7, "-3.46"}, {9, "54321"}});
    const Node body = panel.body();
    EXPECT_EQ(rowValue(body, "Temperature"), "-3,5°C");
    EXPECT_EQ(rowValue(body, "Station pressure"), "1013,2 hPa");
    EXPECT_EQ(rowValue(body, "Illuminance"), "54.321 lux");
    const Node* decimals = find(body, [](const Node& n) { return n.id == "tray-decimals"; });
    ASSERT_NE(decimals, nullptr);
    EXPECT_EQ(decimals->control->entries.back().label, "22,4°");
    EXPECT_EQ(decimals->control->entries.back().tag, "1");

    const Node* elevation = find(body, [](const Node& n) { return n.id == "station-elevation"; });
    // Typed text is read in the same form: a typographic minus sign and a decimal comma are
    // accepted.
    elevation->control->commit("−12,5 m");
    EXPECT_NEAR(*model->elevation(), -12.5, 1e-9);
    // A number without a unit is taken in metres here, since the model is metric.
    elevation->control->commit("1013,7");
    EXPECT_NEAR(*model->elevation(), 1013.7, 1e-9);
    const Node after = panel.body();
    EXPECT_EQ(find(after, [](const Node& n) { return n.id == "station-elevation"; })->control->selection, "1014 m");
    // The saved text keeps the decimal point whatever the locale, and the full 1013.7 although the
    // field shows 1014 m.
    EXPECT_EQ(preferences->text("elevation"), "1013.7");
}

}  // namespace
}  // namespace skerrow::panel::test
