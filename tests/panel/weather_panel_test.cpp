// SPDX-License-Identifier: GPL-3.0-or-later
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "held_port.hpp"
#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

using ::testing::ElementsAre;

// The content column: the one child of the scroll view.
const Node& contentColumn(const Node& body) {
    // Relies on the panel's order of children, where index 2 is the scroll view and index 4 the
    // footer. at() throws if the layout gets shorter, instead of reading past the end. The
    // reference points into body, which must outlive it.
    return body.children.at(2).children.at(0);
}

// The kind and first text of each child of the content column.
std::vector<std::string> columnSummary(const Node& body) {
    std::vector<std::string> out;
    for (const Node& child : contentColumn(body).children) {
        // A child without any text still gets an entry, so the summary keeps one string per child
        // and its order can be compared as a whole.
        const Node* first = find(child, [](const Node& n) { return !n.text.empty(); });
        out.push_back(first != nullptr ? first->text : "(no text)");
    }
    return out;
}

TEST_F(PanelTest, ContentColumnShowsWhatTheStateCallsFor) {
    EXPECT_THAT(columnSummary(panel.body()),
                ElementsAre("Listening for your station", "Not seeing your station?"));

    model->setShowSettings(true);
    // The failure must be in place before setLogin, which is the call that meets it and leaves the
    // message in the panel.
    loginItem->failure = std::make_error_code(std::errc::permission_denied);
    model->setLogin(true);
    EXPECT_THAT(columnSummary(panel.body()),
                ElementsAre("Settings", "Login setting: Permission denied",
                            "Listening for your station", "Not seeing your station?"));

    model->setShowSettings(false);
    // The login message outlives both the closing of Settings and the arrival of an observation,
    // so it heads the summaries from here on.
    observe("ST-00000200");
    EXPECT_THAT(columnSummary(panel.body()),
                ElementsAre("Login setting: Permission denied", "ST-00000200", "AIR",
                            "(no text)", "Device & hub diagnostics"));

    // A selection that was not heard with one other station: listening, no picker.
    model->setSelectedID("ST-00000999");
    // ST-00000200 is still known, but the panel does not fall back to it when another serial is
    // selected.
    EXPECT_THAT(columnSummary(panel.body()),
                ElementsAre("Login setting: Permission denied", "Listening for your station",
                            "Not seeing your station?"));
    // The second station heard makes the picker appear, though the selected one is still unheard
    // and the listening text stays.
    observe("ST-00000100");
    EXPECT_THAT(columnSummary(panel.body()),
                ElementsAre("Login setting: Permission denied", "Station",
                            "Listening for your station", "Not seeing your station?"));
}

TEST_F(PanelTest, PickerListsAutomaticThenStationsBySerial) {
    // Heard in descending order, so the ascending list below can only come from sorting by serial
    // and not from the order of arrival.
    observe("ST-00000200");
    observe("ST-00000100");
    const Node body = panel.body();
    const Node* picker = find(body, [](const Node& n) { return n.kind == Kind::Picker; });
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->text, "Station");
    EXPECT_EQ(picker->control->selection, "");
    EXPECT_THAT(picker->control->entries, ElementsAre(PickerEntry{"Automatic", ""},
                                             PickerEntry{"ST-00000100", "ST-00000100"},
                                             PickerEntry{"ST-00000200", "ST-00000200"}));
    // One selection has to reach both the model and the preferences, where it is kept under
    // "station".
    picker->control->select("ST-00000200");
    EXPECT_EQ(model->selectedID(), "ST-00000200");
    EXPECT_EQ(std::get<std::string>(preferences->values.at("station")), "ST-00000200");
    picker->control->select("");
    EXPECT_EQ(model->selectedID(), "");
}

TEST_F(PanelTest, WaitingForTemperatureReplacesTheObservation) {
    // Rapid wind alone makes the station known. With no observation yet, the waiting text stands
    // where the AIR card would be, while the wind card and the diagnostics already show.
    wind("ST-00000001", 5);
    const Node body = panel.body();
    EXPECT_THAT(columnSummary(body), ElementsAre("ST-00000001", "Waiting for temperature", "RAPID WIND",
                                                 "(no text)", "Device & hub diagnostics"));
    EXPECT_NE(findText(body, "Station discovered. The first full observation normally arrives "
                             "within a minute."),
              nullptr);
}

TEST_F(PanelTest, RapidWindCardOnlyWhileFresh) {
    struct Case {
        const char* name;
        double age;
        std::string rest;
        bool shown;
        const char* direction;
    };
    // The limit is exclusive: 19.9 seconds still counts as fresh and 20.0 does not. A time ahead
    // of the clock counts as fresh too. A packet short of its third value gives no card, whereas a
    // null direction only turns that row into a dash.
    const Case cases[] = {
        {"19.9 s old", 19.9, "3.0,225.7", true, "SW · 225°"},
        {"20.0 s old", 20.0, "3.0,225.7", false, ""},
        {"10 s in the future", -10, "3.0,225.7", true, "SW · 225°"},
        {"two values", 1, "3.0", false, ""},
        {"direction missing", 1, "3.0,null", true, "—"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new model, so that the wind packet of the case before cannot keep the
        // card on screen. The panel is replaced with it, because the old one was built on the old
        // model.
        model = WeatherModel::create({.queue = queue, .preferences = preferences,
                                      .loginItem = loginItem, .clock = queue->clock(), .port = 0});
        panel = WeatherPanel(model, {.dates = dates});
        observe("ST-1");
        wind("ST-1", c.age, c.rest);
        const Node body = panel.body();
        // Finds the card by its heading and searches rows within it only. The observation has a
        // "Direction" row of its own, which a search of the whole body could return instead.
        const Node* card = find(body, [](const Node& n) {
            return n.kind == Kind::VStack && !n.children.empty() && n.children[0].text == "RAPID WIND";
        });
        EXPECT_EQ(card != nullptr, c.shown);
        if (card != nullptr) {
            // 3.0 m/s × 2.23694 = 6.7 mph. The direction drops its fraction, 225.7 to 225, and
            // falls in the SW sector from 213.75 up to 236.25 degrees or wider.
            EXPECT_EQ(rowValue(*card, "Speed"), "6.7 mph");
            EXPECT_EQ(rowValue(*card, "Direction"), c.direction);
        }
    }
    // The card goes at the first rebuild after it turns 20 seconds old.
    model = WeatherModel::create({.queue = queue, .preferences = preferences,
                                  .loginItem = loginItem, .clock = queue->clock(), .port = 0});
    panel = WeatherPanel(model, {.dates = dates});
    wind("ST-1", 0);
    EXPECT_EQ(rowValue(panel.body(), "Updated"), "10:13:20\u202fPM");
    // No packet arrives in between. Only the clock moves, so the age must be worked out at each
    // rebuild and not once on arrival.
    queue->advance(19.9);
    EXPECT_NE(findText(panel.body(), "RAPID WIND"), nullptr);
    queue->advance(0.1);
    EXPECT_EQ(findText(panel.body(), "RAPID WIND"), nullptr);
}

TEST_F(PanelTest, FooterFollowsTheSelectedStation) {
    // The lambda returns a copy of the footer node. A reference would dangle, since the tree from
    // body() ends with the call.
    const auto footer = [&] { return panel.body().children.at(4); };
    struct Expect {
        ColorName dot;
        const char* status;
    };
    const auto check = [&](Expect e) {
        const Node f = footer();
        EXPECT_EQ(f.children[0].kind, Kind::Circle);
        EXPECT_EQ(f.children[0].foreground->name, e.dot);
        EXPECT_EQ(f.children[1].text, e.status);
        EXPECT_EQ(f.children[3].text, "Quit");
    };
    check({ColorName::Secondary, "Discovering stations"});
    observe("ST-1", 0);
    check({ColorName::Green, "Local connection"});
    // At 181 seconds the observation is too old to count as live, and the dot and the text must
    // change together.
    queue->advance(181);
    check({ColorName::Orange, "Waiting for fresh observation"});
}

TEST_F(PanelTest, HeroShowsTemperatureBadgeAndFreshness) {
    observe("ST-1", 0);
    // hero takes the station as an argument, so the test can draw one directly without going
    // through the selection.
    Node hero = panel.hero(*model->station());
    EXPECT_THAT(texts(hero), ElementsAre("ST-1", "LIVE", "68.0°F", "Observation Nov 14, 2023, 10:13:20\u202fPM"));
    // Child 1 is the temperature and child 2 of the first row is the badge. Their colours are
    // checked apart from the texts, because both change when the reading goes stale.
    EXPECT_EQ(hero.children[1].foreground->name, ColorName::Primary);
    EXPECT_EQ(hero.children[0].children[2].foreground->name, ColorName::Green);

    // A stale temperature stays visible but turns to the secondary colour, with a warning line
    // added beneath. Its observation time stays as well, so the reader can tell how old it is.
    queue->advance(181);
    hero = panel.hero(*model->station());
    EXPECT_THAT(texts(hero), ElementsAre("ST-1", "STALE / WAITING", "68.0°F",
                                         "Observation Nov 14, 2023, 10:13:20\u202fPM",
                                         "Temperature is not current. Check the hub and network."));
    EXPECT_EQ(hero.children[1].foreground->name, ColorName::Secondary);
    EXPECT_EQ(hero.children[0].children[2].foreground->name, ColorName::Orange);

    // A rain event makes ST-2 known without an observation. The hero then has a dash for the
    // temperature and no observation time, yet shows the same stale badge and warning.
    ingest(R"({"type":"evt_precip","serial_number":"ST-2","evt":[1]})");
    hero = panel.hero(model->stations().at("ST-2"));
    EXPECT_THAT(texts(hero), ElementsAre("ST-2", "STALE / WAITING", "—",
                                         "Temperature is not current. Check the hub and network."));
}

TEST_F(PanelTest, ObservationReadingsAndTheirRules) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> fields;
        bool imperial;
        const char* label;
        const char* value;
    };
    // Empty fields keep the fixture's defaults, here 20 °C and 50 %. Humidity must lie above 0 and
    // at most 100 for a dew point, and at 100 it equals the temperature, 68.0°F. Precipitation
    // codes drop their fraction, so 1.9 reads as 1. The code 1e300 is far beyond an int and must
    // be ruled out before any conversion. A direction of 348.75 is the first that belongs to N,
    // and shows as 348. A value without a unit keeps the space that would separate them, as in "0
    // ".
    const Case cases[] = {
        {"dew point 20 °C, 50 %", {}, false, "Dew point (calculated)", "48.7°F"},
        {"dew point at saturation", {{8, "100"}}, false, "Dew point (calculated)", "68.0°F"},
        {"no dew point at 0 %", {{8, "0"}}, false, "Dew point (calculated)", "(no row)"},
        {"no dew point below 0 %", {{8, "-5"}}, false, "Dew point (calculated)", "(no row)"},
        {"no dew point over 100 %", {{8, "100.5"}}, false, "Dew point (calculated)", "(no row)"},
        {"no dew point without temperature", {{7, "null"}}, false, "Dew point (calculated)", "(no row)"},
        {"pressure metric", {{6, "950.4"}}, false, "Station pressure", "950.4 hPa"},
        {"pressure imperial", {{6, "950.4"}}, true, "Station pressure", "28.07 inHg"},
        {"humidity", {}, false, "Humidity", "50 %"},
        {"no rain", {{13, "0"}}, false, "Precipitation", "None"},
        {"rain", {{13, "1"}}, false, "Precipitation", "Rain"},
        {"hail", {{13, "2"}}, false, "Precipitation", "Hail"},
        {"rain and hail", {{13, "3"}}, false, "Precipitation", "Rain + hail"},
        {"1.9 truncates", {{13, "1.9"}}, false, "Precipitation", "Rain"},
        {"code 4", {{13, "4"}}, false, "Precipitation", "Unknown"},
        {"code -1", {{13, "-1"}}, false, "Precipitation", "Unknown"},
        {"code huge", {{13, "1e300"}}, false, "Precipitation", "Unknown"},
        {"code missing", {{13, "null"}}, false, "Precipitation", "Unknown"},
        {"battery", {{16, "2.6"}}, false, "Battery", "2.600 V"},
        {"strike count", {{15, "0"}}, false, "Strikes · report interval", "0 "},
        {"uv index", {{10, "3"}}, false, "UV index", "3.00 "},
        {"solar", {}, false, "Solar radiation", "212 W/m²"},
        {"illuminance", {}, false, "Illuminance", "25401 lux"},
        {"rain metric", {{12, "1.27"}}, false, "Rain · previous minute", "1.27 mm"},
        {"rain imperial", {{12, "1.27"}}, true, "Rain · previous minute", "0.050 in"},
        {"gust metric", {}, false, "Gust", "4.3 m/s"},
        {"lull missing", {{1, "null"}}, false, "Lull", "—"},
        {"direction", {{4, "348.75"}}, false, "Direction", "N · 348°"},
        {"sample interval", {}, false, "Sample interval", "3 sec"},
        {"strike distance", {{14, "10"}}, true, "Average strike distance", "6.2 mi"},
        {"report interval", {}, false, "Report interval", "1 min"},
        {"hub", {}, false, "Hub", "HB-00000001"},
        {"address", {}, false, "Hub LAN address", "192.168.1.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass stamps its report at the same time, so a report of equal time must replace the
        // one before it, or the row would show the previous case.
        observe("ST-1", 0, c.fields);
        // Set on each pass, because the model carries the switch over from one case to the next.
        model->setImperial(c.imperial);
        EXPECT_EQ(rowValue(panel.observation(*model->station()), c.label), c.value);
    }
    // Temperature has its own switch, which is why the dew points above are in °F even with
    // imperial off. 9.3 °C is the same dew point as 48.7 °F.
    model->setFahrenheit(false);
    observe("ST-1", 0);
    EXPECT_EQ(rowValue(panel.observation(*model->station()), "Dew point (calculated)"), "9.3°C");
    EXPECT_NE(findText(panel.observation(*model->station()),
                       "Daily rain totals are not broadcast by the station; this app does not invent "
                       "a daily accumulation."),
              nullptr);
}

TEST_F(PanelTest, EventsCardHoldsOnlyTheEventsHeard) {
    observe("ST-1");
    // An observation is not an event, so the card has no children at all, not even its heading.
    EXPECT_TRUE(panel.events(*model->station()).children.empty());

    ingest(R"({"type":"evt_precip","serial_number":"ST-1","evt":[1642340897]})");
    EXPECT_THAT(texts(panel.events(*model->station())),
                ElementsAre("LATEST EVENTS · SINCE LAUNCH", "Rain began", "Jan 16, 2022, 1:48:17\u202fPM"));

    // A null energy keeps its row and shows a dash. The distance comes in kilometres: 63 ×
    // 0.621371 = 39.1 mi.
    ingest(R"({"type":"evt_strike","serial_number":"ST-2","evt":[1645548480,63,null]})");
    EXPECT_THAT(texts(panel.events(model->stations().at("ST-2"))),
                ElementsAre("LATEST EVENTS · SINCE LAUNCH", "Lightning", "Feb 22, 2022, 4:48:00\u202fPM",
                            "Strike distance", "39.1 mi", "Strike energy", "—"));
    // Carries the same time as the strike before and still has to replace it, or the energy would
    // remain a dash.
    ingest(R"({"type":"evt_strike","serial_number":"ST-2","evt":[1645548480,63,512]})");
    EXPECT_EQ(rowValue(panel.events(model->stations().at("ST-2")), "Strike energy"), "512 ");
}

TEST_F(PanelTest, DiagnosticsListDeviceAndHubKeysInByteOrder) {
    // Byte order puts capitals first, so "Zulu" precedes "alpha_beta". The device rows leave out
    // type, serial_number and hub_sn, and underscores in the other keys become spaces.
    ingest(R"({"type":"device_status","serial_number":"ST-1","hub_sn":"HB-00000001","zeta":1,
               "alpha_beta":"x","gamma":2.709,"Zulu":true})");
    // Joined to the station by the serial number that the device packet gives as its hub_sn. In
    // the hub's own section hub_sn is an ordinary row, so HB-0 is shown there.
    ingest(R"({"type":"hub_status","serial_number":"HB-00000001","hub_sn":"HB-0","beta_gamma":[1,2],
               "fs":{"a":null}})");
    wind("ST-1", 1);
    // Closed, "All received data" holds no packet texts: they are printed only when shown.
    EXPECT_EQ(texts(panel.diagnostics(*model->station())).back(),
              "Latest packet of each type; no historical archive.");
    panel.setRaw(true);
    const Node diagnostics = panel.diagnostics(*model->station());
    // The packet texts come last: the station's own by type, device_status before rapid_wind, and
    // then the hub's.
    EXPECT_THAT(texts(diagnostics),
                ElementsAre("Device & hub diagnostics", "Last packet", "10:13:20\u202fPM", "Zulu", "true",
                            "alpha beta", "x", "gamma", "2.709", "zeta", "1", "Hub status",
                            "beta gamma", "[1,2]", "fs", R"({"a":null})", "hub sn", "HB-0",
                            "All received data", "Latest packet of each type; no historical archive.",
                            model->station()->packets.at("device_status"),
                            model->station()->packets.at("rapid_wind"),
                            *PacketParser::prettyText(model->hubs().at("HB-00000001"))));
    EXPECT_FALSE(diagnostics.children[0].control->expanded);  // held by the toolkit
    EXPECT_EQ(diagnostics.children[1].control->expanded, true);

    // A station whose hub was not heard shows no hub section at all.
    ingest(R"({"type":"device_status","serial_number":"ST-2"})");
    EXPECT_THAT(texts(panel.diagnostics(model->stations().at("ST-2"))),
                ElementsAre("Device & hub diagnostics", "Last packet", "10:13:20\u202fPM",
                            "All received data", "Latest packet of each type; no historical archive.",
                            model->stations().at("ST-2").packets.at("device_status")));
}

TEST_F(PanelTest, AllReceivedDataStaysExpandedAcrossStationsAndRebuilds) {
    observe("ST-1");
    observe("ST-2");
    int rebuilds = 0;
    const Subscription subscription = panel.observe([&] { ++rebuilds; });
    const Node* group = find(panel.body(), [](const Node& n) { return n.id == "all-received-data"; });
    ASSERT_NE(group, nullptr);
    // Kept in a variable because find returns a pointer into the tree, and the control must still
    // exist when it is used.
    Node body = panel.body();
    find(body, [](const Node& n) { return n.id == "all-received-data"; })->control->expand(true);
    EXPECT_TRUE(panel.raw());
    // Opening the group must notify observers exactly once, as the packet texts are only put in
    // the tree by a rebuild.
    EXPECT_EQ(rebuilds, 1);
    // Another station and a new tree leave the group open, because the panel holds the state and
    // each tree only copies it.
    model->setSelectedID("ST-2");
    body = panel.body();
    EXPECT_EQ(find(body, [](const Node& n) { return n.id == "all-received-data"; })->control->expanded, true);
}

TEST_F(PanelTest, BuildingBlocksShowTheirTextsAsGiven) {
    // Only an empty value becomes a dash. A single space is data and is shown as it is.
    EXPECT_EQ(rowValue(WeatherPanel::row("Hub", ""), "Hub"), "—");
    EXPECT_EQ(rowValue(WeatherPanel::row("Hub", " "), "Hub"), " ");
    // A card without rows still has its heading as its one child, and that heading carries the
    // symbol.
    const Node card = WeatherPanel::card("EMPTY", "bolt", {});
    ASSERT_EQ(card.children.size(), 1U);
    EXPECT_EQ(card.children[0].symbol, "bolt");
    EXPECT_TRUE(card.frame.fullWidth);
    EXPECT_EQ(card.background->fill.opacity, 0.035);
    EXPECT_EQ(WeatherPanel::notice("T", "E").background->fill.opacity, 0.04);

    struct Case {
        const char* json;
        const char* text;
    };
    // Strings lose their quotes, and whole numbers lose their decimals and exponent: 2.0 reads "2"
    // and 1e20 is written out in full. Arrays stay compact JSON.
    const Case values[] = {{R"("")", ""},         {R"("PIN,SFT")", "PIN,SFT"}, {"-68", "-68"},
                           {"7736540", "7736540"}, {"2.0", "2"},               {"2.709", "2.709"},
                           {"1e20", "100000000000000000000"}, {"true", "true"}, {"null", "null"},
                           {"[22,1,0]", "[22,1,0]"}};
    for (const Case& c : values) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(WeatherPanel::valueText(Json::parse(c.json)), c.text);
    }
}

TEST_F(PanelTest, FixedTextsGoThroughTheLookupAndDataDoesNot) {
    WeatherPanel translated(model, {.translate = [](const char* context, const char* t, const char*, int) {
                                        return std::string(context) + "«" + t + "»";
                                    },
                                    .dates = dates});
    model->setShowSettings(true);
    observe("ST-1");
    // A second station is needed for the picker, whose "Station" and "Automatic" are among the
    // texts looked for.
    observe("ST-2");
    const auto all = texts(translated.body());
    for (const char* fixed : {"Panel«Skerrow»", "Settings«Settings»", "Panel«Station»", "Panel«Automatic»",
                              "Panel«LIVE»", "Panel«Local connection»", "Panel«Quit»", "Settings«Fahrenheit · °F»",
                              "Panel«All received data»", "Readings«AIR»",
                              "Readings«Temperature»", "Settings«Alerts»", "Readings«Humidity»"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), fixed), all.end()) << fixed;
    }
    // Compared as whole strings, so a serial that went through the lookup would come back wrapped
    // and not be found.
    for (const char* verbatim : {"ST-1", "ST-2", "HB-00000001", "Skerrow 1.0.0 · Pellbrook"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), verbatim), all.end()) << verbatim;
    }
}

TEST_F(PanelTest, ControlsActOnTheModel) {
    // Held to the end of the test, because gear points into this tree and is pressed again after
    // several rebuilds.
    const Node first = panel.body();
    const Node* gear = find(first, [](const Node& n) { return n.symbol == "gearshape"; });
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->control->tooltip, "Settings");
    gear->control->action();
    EXPECT_TRUE(model->showSettings());

    Node body = panel.body();
    // The choices are tagged with the words "true" and "false", and the select handler turns them
    // into the model's bool. The preferences then hold a real bool, as checked for imperial below.
    find(body, [](const Node& n) { return n.id == "temperature-unit"; })->control->select("false");
    EXPECT_FALSE(model->fahrenheit());
    find(body, [](const Node& n) { return n.id == "other-units"; })->control->select("false");
    EXPECT_FALSE(model->imperial());
    EXPECT_EQ(preferences->values.at("imperial"), MemoryPreferences::Value(false));
    find(body, [](const Node& n) { return n.id == "tray-style"; })->control->select("plain");
    EXPECT_EQ(model->trayStyle(), WeatherModel::TrayStyle::PlainText);
    EXPECT_EQ(preferences->values.at("trayStyle"), MemoryPreferences::Value(std::string("plain")));

    // With the login item refusing, the toggle must stay off in the next tree and the reason must
    // be shown. A switch left on would claim a setting that was not made.
    loginItem->failure = std::make_error_code(std::errc::read_only_file_system);
    find(body, [](const Node& n) { return n.id == "launch-at-login"; })->control->toggle(true);
    body = panel.body();
    EXPECT_FALSE(find(body, [](const Node& n) { return n.id == "launch-at-login"; })->control->isOn);
    EXPECT_NE(findText(body, "Login setting: Read-only file system"), nullptr);
    // With the failure cleared the same control works, although body was built while the error was
    // showing.
    loginItem->failure = {};
    find(body, [](const Node& n) { return n.id == "launch-at-login"; })->control->toggle(true);
    EXPECT_TRUE(panel.body().children.size() > 0 && model->login());

    gear->control->action();  // a tree kept from before still acts on the live model
    EXPECT_FALSE(model->showSettings());
    // The temporary tree lasts until the end of this statement, so the action can run straight
    // from the node found in it.
    findText(panel.body(), "Quit")->control->action();
    EXPECT_EQ(terminated, 1);
}

TEST_F(PanelTest, RetryListenerReplacesOrClearsTheError) {
    skerrow::test::HeldPort held;
    // The port is already taken when the model is created, so the very first tree has to show the
    // failure.
    model = WeatherModel::create({.queue = queue, .preferences = preferences, .loginItem = loginItem,
                                  .clock = queue->clock(), .port = held.port()});
    panel = WeatherPanel(model, {.dates = dates});
    const std::string failure = "Can’t listen on UDP 50222: Address already in use";
    ASSERT_NE(findText(panel.body(), failure), nullptr);
    // While the port is taken no text claims that Skerrow listens or discovers.
    for (const std::string& text : texts(panel.body())) {
        // The search is case-sensitive, so the "Retry listener" button does not count as a claim
        // to be listening.
        EXPECT_EQ(text.find("Listening"), std::string::npos) << text;
        EXPECT_EQ(text.find("Discovering"), std::string::npos) << text;
    }
    EXPECT_NE(findText(panel.body(), "UDP port 50222 is busy"), nullptr);
    EXPECT_NE(findText(panel.body(), "Skerrow tries again every 5 seconds • No cloud login"), nullptr);
    EXPECT_NE(findText(panel.body(), "Port 50222 busy · trying again"), nullptr);

    // The login error takes the place of the listener's in the model. The retry below therefore
    // has to put the port failure back, and cannot pass merely because the old text was left
    // standing.
    loginItem->failure = std::make_error_code(std::errc::permission_denied);
    model->setLogin(true);
    findText(panel.body(), "Retry listener")->control->action();
    EXPECT_EQ(model->error(), failure);  // still taken: the failure replaces the text

    // Freed before the retry, so the same button now succeeds. Success must clear the error and
    // bring back the listening and discovering texts that were held back above.
    held.release();
    findText(panel.body(), "Retry listener")->control->action();
    EXPECT_EQ(model->error(), std::nullopt);
    EXPECT_EQ(findText(panel.body(), failure), nullptr);
    EXPECT_NE(findText(panel.body(), "Listening for your station"), nullptr);
    EXPECT_NE(findText(panel.body(), "Discovering stations"), nullptr);
}

TEST(DateTexts, FollowLocaleAndTimeZone) {
    const DateTexts us("en_US", "UTC");
    // The space before PM is U+202F, a narrow no-break space, so an ordinary space in the expected
    // text would not match.
    EXPECT_EQ(us.dateTime(1642340897), "Jan 16, 2022, 1:48:17\u202fPM");
    EXPECT_EQ(us.time(1642340897), "1:48:17\u202fPM");
    // Berlin is one hour ahead of UTC in January, which makes 13:48:17 into 14:48:17.
    const DateTexts de("de_DE", "Europe/Berlin");
    EXPECT_EQ(de.dateTime(1642340897), "16.01.2022, 14:48:17");
    // The fraction is cut off and not rounded: .9 of a second still shows 17 and not 18.
    EXPECT_EQ(de.time(1642340897.9), "14:48:17");
}

}  // namespace
}  // namespace skerrow::panel::test
