// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/status_title.hpp"
#include "model/weather_model.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "fake_login_item.hpp"
#include "held_port.hpp"
#include "manual_main_queue.hpp"
#include "platform/memory_preferences.hpp"
#include "udp_sender.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;
using test::FakeLoginItem;
using test::ManualMainQueue;

// Exercises WeatherModel from packet intake to published state, with the main queue, clock,
// preferences and login item replaced by test versions. Packets enter either directly through
// ingest() or as real UDP datagrams, which wait until the test runs the queue. Two counters follow
// the results: `changed` counts calls of the model's single callback and `published` those of its
// observer. Building another model over the same preferences acts as a restart.
class WeatherModelTest : public ::testing::Test {
protected:
    std::shared_ptr<WeatherModel> make(std::vector<std::string> arguments = {"skerrow"},
                                       std::uint16_t port = 0) {
        // Port 0 lets the system pick a free port, so tests can run side by side; those that send
        // datagrams ask the listener for the real number.
        auto created = WeatherModel::create({.queue = queue,
                                             .preferences = preferences,
                                             .loginItem = loginItem,
                                             .clock = queue->clock(),
                                             .arguments = std::move(arguments),
                                             .port = port});
        // Both hooks are attached after create() has returned, so the counters don't include
        // anything that happens during construction.
        created->setChanged([this] { ++changed; });
        subscription = created->observe([this] { ++published; });
        return created;
    }

    // An observation of `serial` taken `age` seconds ago with air temperature `celsius`.
    static std::string observation(const std::string& serial, double age = 0,
                                   const std::string& celsius = "21.6", double interval = 1) {
        // `age` counts back from the fixed time 1'700'000'000, where the manual clock starts, not
        // from the current time. After the clock has moved, a fresh reading needs a negative age:
        // 100 s later, -100 means "now". `celsius` is inserted as raw JSON, so "null" makes a
        // missing reading.
        return R"({"type":"obs_st","serial_number":")" + serial +
               R"(","hub_sn":"HB-00000001","obs":[[)" + std::to_string(1'700'000'000.0 - age) +
               ",0.1,1,2,90,3,1013.2," + celsius + ",50,1000,1,10,0,0,0,0,2.6," +
               std::to_string(interval) + "]]}";
    }
    static std::string hubStatus(const std::string& serial, int seq = 1) {
        return R"({"type":"hub_status","serial_number":")" + serial + R"(","seq":)" +
               std::to_string(seq) + "}";
    }

    void ingest(const std::string& json, const std::string& address = "192.168.1.20") {
        model->ingest(Json::parse(json), address);
    }
    void ingest(const DecodedPacket& packet, const std::string& address) {
        model->ingest(packet, address);
    }

    // The members above `model` must stay above it: its initializer calls make(), which uses the
    // queue, the preferences and the login item and assigns `subscription`.
    std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    int changed = 0;
    int published = 0;
    Subscription subscription;
    std::shared_ptr<WeatherModel> model = make();
};

TEST_F(WeatherModelTest, StartsWithDefaultsAndWritesNothing) {
    EXPECT_TRUE(model->stations().empty());
    EXPECT_TRUE(model->hubs().empty());
    EXPECT_EQ(model->error(), std::nullopt);
    EXPECT_EQ(model->tick(), queue->now());
    EXPECT_EQ(model->selectedID(), "");
    EXPECT_TRUE(model->fahrenheit());
    EXPECT_TRUE(model->imperial());
    EXPECT_FALSE(model->showSettings());
    EXPECT_FALSE(model->login());
    EXPECT_TRUE(model->listener().listening());
    EXPECT_TRUE(preferences->values.empty());
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(model->station(), nullptr);
    EXPECT_TRUE(model->sortedStations().empty());
}

TEST_F(WeatherModelTest, RestoresSavedPreferencesAndTheLoginState) {
    // The values are the opposite of the defaults where they are valid, so a value that was not
    // read would show.
    preferences->values = {{"station", std::string("ST-00000002")},
                           {"fahrenheit", false},
                           {"imperial", std::string("no")}};  // not a Boolean: absent
    loginItem->registered = true;
    model = make();
    EXPECT_EQ(model->selectedID(), "ST-00000002");
    EXPECT_FALSE(model->fahrenheit());
    EXPECT_TRUE(model->imperial());
    EXPECT_TRUE(model->login());
    EXPECT_EQ(changed, 0);
}

TEST_F(WeatherModelTest, AssignmentsSaveAndNotifyEvenWithTheSameValue) {
    struct Case {
        const char* name;
        std::function<void()> assign;
        const char* key;
        MemoryPreferences::Value saved;
        int changedCalls;
    };
    // Each setter saves and publishes once, even when the value stays the same. The callback fires
    // for what the tray title shows, so the temperature unit counts and the imperial switch does
    // not.
    const Case cases[] = {
        {"station", [&] { model->setSelectedID("ST-1"); }, "station", std::string("ST-1"), 1},
        {"automatic", [&] { model->setSelectedID(""); }, "station", std::string(""), 1},
        {"fahrenheit same value", [&] { model->setFahrenheit(true); }, "fahrenheit", true, 1},
        {"celsius", [&] { model->setFahrenheit(false); }, "fahrenheit", false, 1},
        {"imperial", [&] { model->setImperial(true); }, "imperial", true, 0},
        {"metric", [&] { model->setImperial(false); }, "imperial", false, 0},
        {"plain text tray", [&] { model->setTrayStyle(WeatherModel::TrayStyle::PlainText); }, "trayStyle",
         std::string("plain"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters restart before each assignment, so a row sees only its own calls.
        changed = published = 0;
        c.assign();
        EXPECT_EQ(preferences->values.at(c.key), c.saved);
        EXPECT_EQ(changed, c.changedCalls);
        EXPECT_EQ(published, 1);
    }
    // Whether the settings are open is published but never saved, so a restart begins with them
    // closed.
    changed = published = 0;
    model->setShowSettings(true);
    EXPECT_TRUE(model->showSettings());
    EXPECT_EQ(published, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(preferences->values.contains("showSettings"));

    model = make();  // a restart restores the last choices
    EXPECT_EQ(model->selectedID(), "");
    EXPECT_FALSE(model->fahrenheit());
    EXPECT_FALSE(model->imperial());
    EXPECT_FALSE(model->showSettings());
    EXPECT_EQ(model->trayStyle(), WeatherModel::TrayStyle::PlainText);
    EXPECT_TRUE(StatusTitle::from(*model).plainText);
    // The store is changed behind the model's back and no new model is built: trayStyle() reads
    // the preference at the time of the call.
    preferences->setText("trayStyle", "sparkly");  // unknown: the badge
    EXPECT_EQ(model->trayStyle(), WeatherModel::TrayStyle::Badge);
}

TEST_F(WeatherModelTest, StoresHubsUnderTheirSerialUpToTheCap) {
    // Any text serves as a hub serial, and a second packet from HB-1 replaces the first, so three
    // packets leave two entries. Hub packets reach the observer but not the callback.
    ingest(hubStatus("HB-1", 1));
    ingest(hubStatus("whatever it is", 1));
    ingest(hubStatus("HB-1", 2));
    EXPECT_EQ(model->hubs().size(), 2U);
    EXPECT_EQ(model->hubs().at("HB-1")["seq"], 2);
    EXPECT_TRUE(model->stations().empty());
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(published, 3);

    // The loop runs until the table is full rather than for a fixed count, as two places are
    // already taken.
    for (int i = 0; model->hubs().size() < WeatherModel::kMaxHubs; ++i) {
        ingest(hubStatus("HB-fill-" + std::to_string(i)));
    }
    ingest(hubStatus("HB-one-too-many"));
    EXPECT_FALSE(model->hubs().contains("HB-one-too-many"));
    ingest(hubStatus("HB-1", 3));  // a known hub is still updated
    EXPECT_EQ(model->hubs().at("HB-1")["seq"], 3);
}

TEST_F(WeatherModelTest, AdmitsOnlyStationSerialsUpToTheLimit) {
    // Three refusals: a prefix in lower case, a hub's serial on an observation, and a serial that
    // is not text. A refused packet leaves no record and notifies nobody.
    ingest(observation("st-00000001"));
    ingest(observation("HB-00000001"));
    ingest(R"({"type":"obs_st","serial_number":7})");
    EXPECT_TRUE(model->stations().empty());
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(published, 0);

    // 63 stations here and one after the loop fill the table to exactly 64, so the next new serial
    // is the first one refused.
    for (int i = 0; i < 63; ++i) {
        ingest(observation("ST-" + std::to_string(1000 + i)));
    }
    ingest(observation("ST-00000063"));  // the 64th
    EXPECT_EQ(model->stations().size(), 64U);
    changed = 0;
    ingest(observation("ST-00000065"));
    EXPECT_FALSE(model->stations().contains("ST-00000065"));
    EXPECT_EQ(changed, 0);
    // A full table shuts out new serials only; a station already in it is still updated.
    ingest(observation("ST-00000063", 0, "30.5"));
    EXPECT_EQ(model->stations().at("ST-00000063").temperature(), 30.5);
    EXPECT_EQ(changed, 1);
}

// 64 made-up serials must not lock the user's own station out until restart.
TEST_F(WeatherModelTest, AdmitsTheSavedSelectionEvenWhenTheTableIsFull) {
    // The selection has to be in the store before the model is built, as it would be after a
    // restart.
    preferences->setText("station", "ST-REAL");
    model = make();
    test::UdpSender sender(model->listener().boundPort());
    for (int i = 0; i < 64; ++i) {
        // Every ST-FAKE serial sorts before ST-REAL, so station() returning the real one can't be
        // the automatic choice of the first serial.
        const std::string serial = "ST-FAKE" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        ASSERT_TRUE(sender.send(observation(serial)));
    }
    // The table must be full before the real station is heard, otherwise its packet would take an
    // ordinary place and the exception would go untested.
    ASSERT_TRUE(queue->runUntil([&] { return model->stations().size() == 64; }));
    changed = 0;
    ASSERT_TRUE(sender.send(observation("ST-REAL", 0, "12.5")));
    ASSERT_TRUE(queue->runUntil([&] { return model->stations().contains("ST-REAL"); }));
    EXPECT_EQ(model->stations().size(), 65U);
    ASSERT_NE(model->station(), nullptr);
    EXPECT_EQ(model->station()->temperature(), 12.5);
    EXPECT_EQ(changed, 1);

    // The limit itself is unchanged: a 66th station, or a second chosen one, stays out.
    ingest(observation("ST-OTHER"));
    EXPECT_FALSE(model->stations().contains("ST-OTHER"));
    // Selecting ST-OTHER does not open a further place: the one extra place beyond the 64 is
    // already held by ST-REAL.
    model->setSelectedID("ST-OTHER");
    ingest(observation("ST-OTHER"));
    EXPECT_FALSE(model->stations().contains("ST-OTHER"));
    EXPECT_EQ(model->stations().size(), 65U);
}

TEST_F(WeatherModelTest, StoredPacketsStayWithinTheWorstCase) {
    // Every station and hub slot filled with packets of the largest size, twice over.
    const auto largest = [](std::string head) {
        // The padding fills the packet to the limit exactly. The 2 leaves room for the closing
        // quote and brace: with a head of 60 bytes, 62 less than the limit are added, and the two
        // closing bytes complete it.
        head += R"(,"pad":")";
        head.append(PacketParser::kMaxDatagramSize - head.size() - 2, 'x');
        const std::string text = head + "\"}";
        auto packet = PacketParser::read({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        EXPECT_TRUE(packet);
        return *packet;
    };
    // The second round replaces packets already stored, so the total would double if old ones were
    // kept.
    for (int round = 0; round < 2; ++round) {
        // 70 serials are offered for 64 places, so six stations and six hubs are refused in each
        // round. What remains is 64 × 5 station packets and 64 hub packets, 384 in all.
        for (int i = 0; i < 70; ++i) {
            const std::string serial = R"("serial_number":"ST-)" + std::to_string(i) + R"(")";
            for (const char* type : {"rapid_wind", "device_status", "evt_precip", "evt_strike"}) {
                std::string body = std::string(R"({"type":")") + type + R"(",)" + serial;
                if (std::string_view(type) == "rapid_wind") {
                    body += R"(,"ob":[1699999999,1,2])";
                }
                ingest(largest(body), "10.0.0.1");
            }
            ingest(largest(R"({"type":"obs_st",)" + serial + R"(,"obs":[[1699999999,0,0,0,0,0,0,20,0,0,0,0,0,0,0,0,0,1]])"),
                   "10.0.0.1");
            ingest(largest(R"({"type":"hub_status","serial_number":"HB-)" + std::to_string(i) + R"(")"), "10.0.0.1");
        }
    }
    EXPECT_EQ(model->stations().size(), WeatherModel::kMaxStations);
    EXPECT_EQ(model->hubs().size(), WeatherModel::kMaxHubs);
    // Five packet types per station; "hub_status" goes to the hub table.
    EXPECT_EQ(model->storedBytes(), (64U * 5 + 64) * PacketParser::kMaxDatagramSize);
}

TEST_F(WeatherModelTest, FirstPacketCreatesTheRecordEvenWhenItsReadingsAreRefused) {
    // An age of -10'000 puts the reading 10'000 s ahead of the clock. The reading is refused, yet
    // the packet still proves that the station is there, so the record is made.
    ingest(observation("ST-00000001", -10'000), "10.0.0.7");  // far in the future
    ASSERT_EQ(model->stations().size(), 1U);
    const WeatherStation& station = model->stations().at("ST-00000001");
    // The time last seen comes from the model's clock, not from the packet's own timestamp.
    EXPECT_EQ(station.lastSeen, queue->now());
    EXPECT_EQ(station.address, "10.0.0.7");
    EXPECT_EQ(station.hub, "HB-00000001");
    EXPECT_EQ(station.packets.size(), 1U);
    EXPECT_FALSE(station.observationTime);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(published, 1);
}

TEST_F(WeatherModelTest, SelectsTheChosenStationOrTheFirstBySerial) {
    // The higher serial arrives first, so the result shows order by serial and not by arrival.
    ingest(observation("ST-00000200"));
    ingest(observation("ST-00000100"));
    ASSERT_NE(model->station(), nullptr);
    EXPECT_EQ(model->station()->id, "ST-00000100");
    const auto sorted = model->sortedStations();
    ASSERT_EQ(sorted.size(), 2U);
    EXPECT_EQ(sorted[0]->id, "ST-00000100");
    EXPECT_EQ(sorted[1]->id, "ST-00000200");

    model->setSelectedID("ST-00000200");
    EXPECT_EQ(model->station()->id, "ST-00000200");
    // A chosen station that has not been heard gives no station at all; the model does not fall
    // back to another one.
    model->setSelectedID("ST-00000999");
    EXPECT_EQ(model->station(), nullptr);
    changed = 0;
    model->setSelectedID("");
    EXPECT_EQ(model->station()->id, "ST-00000100");
    EXPECT_EQ(changed, 1);
}

TEST_F(WeatherModelTest, TicksEveryFiveSecondsWithoutTraffic) {
    const TimePoint start = queue->now();
    // The clock stops just short of the beat, then the last 0.1 s completes the 5 s.
    queue->advance(4.9);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(model->tick(), start);
    queue->advance(0.1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(model->tick(), start + 5);
    // One long advance still runs every beat that falls due on the way: 20 s adds four calls to
    // the first.
    queue->advance(20);
    EXPECT_EQ(changed, 5);
    EXPECT_EQ(model->tick(), start + 25);
    EXPECT_EQ(published, 5);

    // Without a callback the model keeps ticking, as the tick time shows.
    model->setChanged(nullptr);
    queue->advance(5);
    EXPECT_EQ(changed, 5);
    EXPECT_EQ(model->tick(), start + 30);

    // The weak pointer shows that neither the timer nor the observer's subscription keeps the
    // model alive after its last owner lets go.
    std::weak_ptr<WeatherModel> weak = model;
    model.reset();
    queue->advance(10);  // the timer finds no model and does nothing
    EXPECT_TRUE(weak.expired());
}

TEST_F(WeatherModelTest, TicksWhenWatchedOnlyWhileTimeCanChangeWhatIsShown) {
    // The fixture's own model ticks on the same queue, but it counts into `changed`; `ticks` gets
    // only this model's calls.
    auto lean = WeatherModel::create({.queue = queue,
                                      .preferences = preferences,
                                      .loginItem = loginItem,
                                      .clock = queue->clock(),
                                      .port = 0,
                                      .refresh = WeatherModel::Services::Refresh::WhenWatched});
    std::vector<TimePoint> ticks;
    lean->setChanged([&] { ticks.push_back(queue->now()); });
    const TimePoint start = queue->now();
    // Turns offsets from the start into times. Exact comparison works because the expected beats
    // lie on the 5 s grid counted from the start, whenever a packet arrives.
    const auto at = [&](std::initializer_list<double> offsets) {
        std::vector<TimePoint> times;
        for (const double offset : offsets) {
            times.push_back(start + offset);
        }
        return times;
    };

    // Nothing known: no tick at all.
    queue->advance(60);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(lean->ticking());

    // A hub's packet: one tick on the beat, then the pause again.
    queue->advance(2.5);
    lean->ingest(Json::parse(hubStatus("HB-00000001")), "192.168.1.20");
    queue->advance(30);
    EXPECT_EQ(ticks, at({65}));

    // A view that shows ages holds the tick while it is open.
    ticks.clear();
    Subscription held = lean->keepTicking();
    queue->advance(12);  // to 104.5
    EXPECT_EQ(ticks, at({95, 100}));
    // Letting go at 104.5 s still leaves the beat at 105, and after that the pause begins.
    held.reset();
    queue->advance(20);
    EXPECT_EQ(ticks, at({95, 100, 105}));

    // A station: the beat after its packet, and the beat at which its reading turns stale
    // (older than 180 s), then nothing while it stays silent.
    queue->advance(1.5);  // to 126
    // The reading was taken at the start, so it is 126 s old on arrival. At the 180 s beat its age
    // is exactly the limit and not yet stale; the next beat, at 185, is the first one past it.
    lean->ingest(Json::parse(observation("ST-00000100")), "192.168.1.20");
    ticks.clear();  // the packet's own call
    queue->advance(600);
    EXPECT_EQ(ticks, at({130, 185}));
    EXPECT_EQ(StatusTitle::from(*lean).title, "71°F ·");
    EXPECT_FALSE(lean->ticking());
}

TEST_F(WeatherModelTest, PausedTicksChangeNothingUsersSee) {
    // Side by side on one clock: a model ticking every 5 s and one ticking when watched.
    // The station shows up after a quiet spell with a reading close to stale, and falls
    // silent: titles and alerts must match at every moment.
    struct Seen {
        // One title is recorded per half-second step, so comparing the two lists also catches a
        // title that changes at the right value but the wrong moment.
        std::vector<std::string> titles;
        std::vector<std::string> alerts;
    };
    // `seen` is held by reference in the alert callback, so it has to outlive the model; both
    // records are declared before the models for that reason.
    const auto run = [this](WeatherModel::Services::Refresh refresh, Seen& seen) {
        auto created = WeatherModel::create({.queue = queue,
                                             .preferences = preferences,
                                             .loginItem = loginItem,
                                             .clock = queue->clock(),
                                             .port = 0,
                                             .refresh = refresh});
        AlertSettings alerts = created->alertSettings();
        alerts.silent = true;
        created->setAlertSettings(alerts);
        created->setAlertShow(
            [&seen](const Alert& alert) {
                // An alert is flattened to one line of text, with a mark when it updates an
                // earlier one, so that whole sequences compare as strings.
                seen.alerts.push_back(alert.summary + " | " + alert.body + (alert.update ? " | update" : ""));
            });
        return created;
    };
    Seen every;
    Seen lean;
    const auto everyModel = run(WeatherModel::Services::Refresh::Every, every);
    const auto leanModel = run(WeatherModel::Services::Refresh::WhenWatched, lean);
    const auto step = [&](double seconds) {
        // Steps of 0.5 s keep offsets such as 131.5 exact: that one takes 263 steps.
        for (int i = 0; i < static_cast<int>(seconds * 2); ++i) {
            queue->advance(0.5);
            every.titles.push_back(StatusTitle::from(*everyModel).title);
            lean.titles.push_back(StatusTitle::from(*leanModel).title);
        }
    };
    // Both models get the same packet at the same clock time, so any difference comes from their
    // refresh mode.
    const auto both = [&](const std::string& packet) {
        everyModel->ingest(Json::parse(packet), "192.168.1.20");
        leanModel->ingest(Json::parse(packet), "192.168.1.20");
    };
    step(131.5);
    // 170 s old when it arrives: stale ten seconds later, after the first two minutes.
    both(observation("ST-00000100", 170 - 131.5));
    // The packet's timestamp is 38.5 s before the start, so its age at 131.5 s is 170 s. These 120
    // s carry it well past the 180 s limit.
    step(120);
    EXPECT_EQ(every.alerts, std::vector<std::string>{"Station silent | No observation from ST-00000100 for 3 min"});
    EXPECT_EQ(lean.alerts, every.alerts);
    EXPECT_EQ(every.titles.back(), "71°F ·");
    // Silent for 40 minutes, back for a while, then silent again: the same episode goes on.
    step(2400);
    // The clock stands at 131.5 + 120 + 2400 = 2651.5 s, so this age makes a reading taken now.
    // The second station falls silent later as well, but no alert about it is expected:
    // ST-00000100 sorts first and is the one shown.
    both(observation("ST-00000200", -2651.5, "25.0"));  // a second station, fresh
    both(observation("ST-00000100", -2651.5));
    step(100);
    step(400);
    EXPECT_EQ(lean.titles, every.titles);
    EXPECT_EQ(lean.alerts, every.alerts);
    EXPECT_EQ(every.alerts, (std::vector<std::string>{
                                "Station silent | No observation from ST-00000100 for 3 min",
                                "Station back | ST-00000100 is reporting again | update",
                                "Station silent | No observation from ST-00000100 for 3 min | update"}));
}

TEST_F(WeatherModelTest, SetLoginReportsFailuresAndReadsTheRealState) {
    model->setLogin(true);
    EXPECT_TRUE(model->login());
    EXPECT_EQ(model->error(), std::nullopt);

    // With the fake refusing the change, login() has to report the state that is really
    // registered, not the one asked for.
    loginItem->failure = std::make_error_code(std::errc::permission_denied);
    model->setLogin(false);
    EXPECT_TRUE(model->login());  // snaps back
    EXPECT_EQ(model->error(), "Login setting: Permission denied");
    EXPECT_FALSE(StatusTitle::from(*model).listenerError);  // the tray shows the reading as before

    // No failure this time, but the item waits for approval and is not registered: login() stays
    // false and the earlier error text is kept.
    loginItem->failure = {};
    loginItem->registered = false;
    loginItem->needsApproval = true;
    model->setLogin(true);
    EXPECT_FALSE(model->login());
    EXPECT_EQ(model->error(), "Login setting: Permission denied");  // left as it was
    EXPECT_EQ(changed, 0);
}

TEST_F(WeatherModelTest, ReportsAListenerThatCannotStartAndClearsItOnRetry) {
    // Another socket occupies the port for as long as `held` keeps it, so the model's bind fails.
    test::HeldPort held;
    model = make({"skerrow"}, held.port());
    EXPECT_EQ(model->error(), "Can’t listen on UDP 50222: Address already in use");
    EXPECT_FALSE(model->listener().listening());
    EXPECT_TRUE(StatusTitle::from(*model).listenerError);
    // The failed listener does not stop the refresh: a beat still reaches the callback.
    queue->advance(5);  // the tick goes on
    EXPECT_EQ(changed, 1);

    // The first retry happens while the port is still taken and must report the same error; only
    // the retry after release() may clear it.
    model->listener().stop();
    model->start();
    EXPECT_EQ(model->error(), "Can’t listen on UDP 50222: Address already in use");

    held.release();
    changed = 0;
    model->listener().stop();
    model->start();
    EXPECT_EQ(model->error(), std::nullopt);
    EXPECT_TRUE(model->listener().listening());
    EXPECT_FALSE(StatusTitle::from(*model).listenerError);
    EXPECT_EQ(changed, 0);
}

TEST_F(WeatherModelTest, DatagramsReachIngestThroughTheMainQueue) {
    test::UdpSender sender(model->listener().boundPort());
    // Text that is not a packet goes first, to show that it does not stop those behind it.
    ASSERT_TRUE(sender.send("garbage"));
    ASSERT_TRUE(sender.send(hubStatus("HB-9")));
    ASSERT_TRUE(sender.send(observation("ST-00000001")));
    // Nothing is stored until the queue runs. The hub's packet was sent before the observation, so
    // it has been taken in by the time a station exists.
    ASSERT_TRUE(queue->runUntil([&] { return !model->stations().empty(); }));
    EXPECT_EQ(model->hubs().size(), 1U);
    EXPECT_EQ(model->stations().at("ST-00000001").address, "127.0.0.1");
    EXPECT_EQ(model->stations().at("ST-00000001").temperature(), 21.6);
    EXPECT_EQ(changed, 1);

    // A packet still on its way when the model goes is dropped.
    ASSERT_TRUE(sender.send(observation("ST-00000002")));
    // Waits until the listener has handed work to the queue but does not run it, so the model can
    // be destroyed in between.
    ASSERT_TRUE(queue->waitForPosted(1));
    std::weak_ptr<WeatherModel> weak = model;
    model.reset();
    EXPECT_TRUE(weak.expired());
    // The waiting block still runs, and it has to cope with the model being gone.
    EXPECT_EQ(queue->runPosted(), 1U);
}

// Many batches over the real socket: every packet arrives once, whole and in order, whatever
// way the listener's reads split them into batches, and whatever sizes share a batch.
TEST_F(WeatherModelTest, DatagramsArriveWholeAndInOrderAcrossBatches) {
    test::UdpSender sender(model->listener().boundPort());
    constexpr int kPackets = 200;
    const auto rain = [](int i) {
        return R"({"type":"evt_precip","serial_number":"ST-1","evt":[)" + std::to_string(i) + "]}";
    };
    // Hub statuses of very different sizes among the small packets; each must come out
    // byte for byte, not mixed with a neighbour's bytes.
    const auto hub = [](int i) {
        // The padding is 60'000 characters for every third hub packet and only `i` characters
        // otherwise, with a different letter each time. Bytes left over from a neighbour would
        // therefore show in the comparison.
        return R"({"type":"hub_status","serial_number":"HB-1","seq":)" + std::to_string(i) +
               R"(,"pad":")" + std::string(static_cast<std::size_t>(i % 3 == 0 ? 60'000 : i), static_cast<char>('a' + i % 26)) +
               R"("})";
    };
    std::uint64_t sent = 0;
    for (int i = 1; i <= kPackets; ++i) {
        ASSERT_TRUE(sender.send(rain(i)));
        ++sent;
        // After every 20 small packets a hub packet goes out and the queue is run until all of
        // them are in. This also keeps the sender from overrunning the socket, where UDP would
        // drop datagrams without notice.
        if (i % 20 == 0) {
            ASSERT_TRUE(sender.send(hub(i / 20)));
            ++sent;
            // The count must match exactly: a lost packet leaves it too low and a duplicate pushes
            // it past, and either way the wait fails.
            ASSERT_TRUE(queue->runUntil([&] { return model->packetsTaken() == sent; }));
            EXPECT_EQ(model->hubs().at("HB-1").bytes(), hub(i / 20));
        }
    }
    EXPECT_EQ(model->packetsTaken(), sent);
    EXPECT_EQ(model->stations().at("ST-1").rainStart, kPackets);  // the last one read came last
    EXPECT_EQ(model->stations().at("ST-1").packets.at("evt_precip").bytes(), rain(kPackets));
}

// Whether the UDP socket bound to `port` holds no unread datagrams, as the kernel reports it.
bool socketDrained(std::uint16_t port) {
    // Linux lists each IPv4 UDP socket on a line of its own here, with addresses, ports and queue
    // sizes in hexadecimal.
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);  // the heading
    char wanted[8];
    // The port is matched as a colon and four upper-case hex digits: 50222 becomes ":C42E". That
    // is six bytes with the terminator, which fits the buffer.
    std::snprintf(wanted, sizeof wanted, ":%04X", static_cast<unsigned>(port));
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        std::string queues;  // tx_queue:rx_queue, in hexadecimal
        // The fields are separated by blanks, and the fifth holds both queue sizes. In
        // "00000000:00000300" the part after the colon is the receive queue, 768 bytes, so the
        // socket is not drained.
        fields >> slot >> local >> remote >> state >> queues;
        if (local.ends_with(wanted)) {
            return std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16) == 0;
        }
    }
    // A port that isn't listed counts as not drained, so a caller waits until its deadline instead
    // of going on by mistake.
    return false;
}

// A flood of datagrams larger than any a hub sends fills only a small part of the inbox, and
// the station's small packet that comes behind it still gets in.
TEST_F(WeatherModelTest, LargeDatagramsTakeOnlyASmallShareOfTheInbox) {
    const std::uint16_t port = model->listener().boundPort();
    test::UdpSender sender(port);
    // Every datagram has its own hub serial and 60 is below the hub table's 64 places, so the
    // number of hubs stored equals the number of large datagrams the inbox let in.
    constexpr int kLarge = 60;  // 3.6 MB: more than the share large datagrams may take
    for (int i = 0; i < kLarge; ++i) {
        ASSERT_TRUE(sender.send(R"({"type":"hub_status","serial_number":"HB-)" + std::to_string(i) +
                                R"(","pad":")" + std::string(60'000, 'x') + R"("})"));
        // The kernel's buffer is not the limit here: the listener reads as they come.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The next datagram goes out once the listener has emptied the socket or the deadline has
        // passed, so a loss can be put down to the inbox and not to the kernel's buffer.
        while (!socketDrained(port) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
    ASSERT_TRUE(sender.send(observation("ST-00000001")));
    // Nothing is taken in until the main queue runs: all of it waits in the inbox.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Drained means only that the listener has read the datagrams; they are not processed before
    // the queue runs below.
    while (!socketDrained(port) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(socketDrained(port));
    ASSERT_TRUE(queue->runUntil([&] { return !model->stations().empty(); }));
    // The two bounds say that some large datagrams were dropped and more than 16 were kept. The
    // exact share is left open.
    EXPECT_LT(model->hubs().size(), static_cast<std::size_t>(kLarge));
    EXPECT_GT(model->hubs().size(), 16U);
}

// ---- diagnostic output ----------------------------------------------------------------

class DiagnosticOutputTest : public WeatherModelTest {
protected:
    // The process ID and the test's name make the folder unique, so parallel runs don't meet.
    // Anything left by an earlier run under the same name is removed first, as the tests count the
    // files in it.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("skerrow-diag-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Parsing throws on a missing file or incomplete JSON, which fails the test that called it.
    static Json read(const fs::path& path) {
        std::ifstream file(path);
        return Json::parse(file);
    }

    fs::path folder;
};

TEST_F(DiagnosticOutputTest, DescribesTheStationOfTheLatestPacket) {
    const fs::path file = folder / "status.json";
    // The fixture's first model has no output path, so each test here builds its own. The option
    // is given twice to show that the first value counts.
    model = make({"skerrow", "--diagnostic-output", file.string(), "--diagnostic-output", "x"});

    ingest(hubStatus("HB-1"));
    // The file may only be looked at after this wait, including when the test expects that none
    // was written.
    model->waitForDiagnostics();
    EXPECT_FALSE(fs::exists(file));

    // Wind alone creates the station, but there is no observation yet, so the temperature is null
    // and `observation_received` is false.
    ingest(R"({"type":"rapid_wind","serial_number":"ST-00000001","ob":[1699999999,1,2]})");
    model->waitForDiagnostics();
    Json status = read(file);
    EXPECT_EQ(status, Json::parse(R"({"station":"ST-00000001","packet_types":["rapid_wind"],
        "temperature_c":null,"observation_received":false,"last_seen":1700000000.0})"));

    // A quarter of a second shows that the time last seen keeps its fraction.
    queue->advance(0.25);
    ingest(observation("ST-00000001"));
    model->waitForDiagnostics();
    status = read(file);
    EXPECT_EQ(status["packet_types"], Json::parse(R"(["obs_st","rapid_wind"])"));
    EXPECT_EQ(status["temperature_c"], 21.6);
    EXPECT_EQ(status["observation_received"], true);
    EXPECT_EQ(status["last_seen"], 1700000000.25);

    // A null temperature inside an observation differs from having none: `observation_received` is
    // still true. The file now describes this station, although the other one sorts first.
    ingest(observation("ST-00000002", 0, "null"));
    model->waitForDiagnostics();
    status = read(file);
    EXPECT_EQ(status["station"], "ST-00000002");
    EXPECT_EQ(status["temperature_c"], nullptr);
    EXPECT_EQ(status["observation_received"], true);

    // Replaced whole each time, with no temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DiagnosticOutputTest, WritesNothingWithoutAUsablePath) {
    // The option is the last argument and has no value, so there is no path to write to.
    model = make({"skerrow", "--diagnostic-output"});
    ingest(observation("ST-00000001"));
    model->waitForDiagnostics();
    EXPECT_TRUE(fs::is_empty(folder));

    // The parent folder does not exist and must not be created. The failed write stays without
    // effect on the model, which still stores the station and calls the callback.
    const fs::path missing = folder / "no-such-folder" / "status.json";
    model = make({"skerrow", "--diagnostic-output", missing.string()});
    changed = 0;
    ingest(observation("ST-00000001"));
    model->waitForDiagnostics();
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    EXPECT_EQ(model->stations().size(), 1U);
    EXPECT_EQ(changed, 1);
}

TEST_F(DiagnosticOutputTest, ResolvesARelativePathAgainstTheWorkingDirectory) {
    // The working directory belongs to the whole process, so it is saved here and restored before
    // the check; a failing check then can't leave later tests in a folder that is about to be
    // deleted.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    model = make({"skerrow", "--diagnostic-output", "relative.json"});
    ingest(observation("ST-00000001"));
    // The write has to finish while the working directory is still the test's folder.
    model->waitForDiagnostics();
    fs::current_path(before);
    EXPECT_EQ(read(folder / "relative.json")["station"], "ST-00000001");
}

}  // namespace
}  // namespace skerrow
