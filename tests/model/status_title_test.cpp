// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/status_title.hpp"

#include <gtest/gtest.h>

#include "fake_login_item.hpp"
#include "manual_main_queue.hpp"
#include "model/weather_model.hpp"
#include "platform/memory_preferences.hpp"

namespace skerrow {
namespace {

// Leads one WeatherModel through a chain of states and compares the whole StatusTitle built from
// it after each step. The steps build on one another: each lambda changes the model the previous
// one left, so the order of the table is part of the test and a case can't be moved or run alone.
// Time moves only when a step advances the manual queue, whose clock the model shares.
TEST(StatusTitle, FollowsTheSelectedStation) {
    auto queue = std::make_shared<test::ManualMainQueue>();
    auto model = WeatherModel::create({.queue = queue,
                                       .preferences = std::make_shared<MemoryPreferences>(),
                                       .loginItem = std::make_shared<test::FakeLoginItem>(),
                                       .clock = queue->clock(),
                                       .port = 0});
    // The timestamp stays at 1700000000 however far the clock has moved, so a packet sent after
    // the 181 s advance is already old on arrival. `celsius` goes into the JSON unquoted, which
    // lets "null" stand for a missing reading.
    const auto observe = [&](const char* serial, const char* celsius) {
        model->ingest(Json::parse(std::string(R"({"type":"obs_st","serial_number":")") + serial +
                                  R"(","obs":[[1700000000,0,0,0,0,3,1000,)" + celsius +
                                  ",50,0,0,0,0,0,0,0,2.6,1]]}"),
                      "10.0.0.2");
    };
    struct Case {
        const char* name;
        std::function<void()> step;
        StatusTitle expected;
    };
    // 21.6 °C is 70.88 °F, shown as 71°F, and rounds to 22°C. With the listener stopped its
    // message wins even though ST-1 is known and automatic selection is back.
    const Case cases[] = {
        {"nothing heard", [] {},
         {"—°", false, "Skerrow · Discovering local stations", "Station temperature —°"}},
        {"heard without an observation",
         [&] {
             model->ingest(Json::parse(R"({"type":"evt_precip","serial_number":"ST-1","evt":[1]})"),
                           "10.0.0.2");
         },
         {"—°", false, "ST-1 · Waiting for fresh data", "Station temperature —°"}},
        {"fresh, Fahrenheit", [&] { observe("ST-1", "21.6"); },
         {"71°F", false, "ST-1 · Live LAN weather", "Station temperature 71°F"}},
        {"fresh, Celsius", [&] { model->setFahrenheit(false); },
         {"22°C", false, "ST-1 · Live LAN weather", "Station temperature 22°C"}},
        {"stale", [&] { queue->advance(181); },
         {"22°C ·", true, "ST-1 · Waiting for fresh data", "Station temperature 22°C ·"}},
        {"temperature missing", [&] { observe("ST-1", "null"); },
         {"—°", false, "ST-1 · Waiting for fresh data", "Station temperature —°"}},
        {"selection not heard", [&] { model->setSelectedID("ST-2"); },
         {"—°", false, "Skerrow · Discovering local stations", "Station temperature —°"}},
        {"listener down, station known", [&] { model->setSelectedID(""); model->listener().stop(); },
         {"—°", false, "Skerrow · UDP port 50222 is busy · trying again every 5 seconds",
          "Station temperature —°"}},
        {"listening again", [&] { model->start(); },
         {"—°", false, "ST-1 · Waiting for fresh data", "Station temperature —°"}},
    };
    for (const Case& c : cases) {
        // Names the failing step, as the loop reports the same line for all of them.
        SCOPED_TRACE(c.name);
        c.step();
        EXPECT_EQ(StatusTitle::from(*model), c.expected);
    }
}

}  // namespace
}  // namespace skerrow
