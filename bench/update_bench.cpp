// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen panel update: rebuilding the tree and reconciling it with the widgets,
// with the layout and painting that follow, for a tick with unchanged data and for one new
// observation. Runs on the offscreen platform. Each runs twice in the same run: right after
// launch (nothing kept yet) and with a full day of history behind the panel's since-launch
// rows and graphs, so the cost of the history reads as a ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QWidget>

#include "idle_queue.hpp"
#include "model/weather_model.hpp"
#include "panel/qt/panel_renderer.hpp"
#include "panel/weather_panel.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/no_login_item.hpp"

namespace {

using namespace skerrow;

struct Screen {
    double now = 1'700'000'000.0;
    std::shared_ptr<WeatherModel> model = WeatherModel::create(
        {.queue = std::make_shared<bench::IdleQueue>(), .preferences = std::make_shared<MemoryPreferences>(),
         .loginItem = std::make_shared<NoLoginItem>(), .clock = [this] { return now; }, .port = 0});
    panel::WeatherPanel panel{model, {.dates = std::make_shared<panel::DateTexts>("en_US", "UTC")}};
    QWidget host;
    panel::PanelRenderer renderer{&host};
    int temperature = 0;

    explicit Screen(int historyMinutes = 0) {
        host.setFixedSize(390, 650);
        now -= historyMinutes * 60.0;
        for (int minute = 0; minute < historyMinutes; ++minute) {
            observe();
            now += 60;
        }
        const char* packets[] = {
            R"({"serial_number":"HB-00069665","type":"hub_status","firmware_revision":"194","uptime":7736540,"rssi":-32,"seq":770642,"radio_stats":[22,1,0,3,601]})",
            R"({"serial_number":"ST-00054920","type":"device_status","hub_sn":"HB-00069665","timestamp":1699999990,"uptime":68453,"voltage":2.709,"rssi":-68,"hub_rssi":-61,"sensor_status":655360,"debug":0})",
            R"({"serial_number":"ST-00054920","type":"rapid_wind","hub_sn":"HB-00069665","ob":[1699999998,1.64,345]})",
            R"({"serial_number":"ST-00054920","type":"evt_strike","hub_sn":"HB-00069665","evt":[1699999000,63,17825791]})",
        };
        for (const char* packet : packets) {
            model->ingest(Json::parse(packet), "192.168.1.20");
        }
        observe();
        update();
        host.show();
        QApplication::processEvents();
    }

    void observe() {
        model->ingest(Json::parse(R"({"serial_number":"ST-00054920","type":"obs_st","hub_sn":"HB-00069665","obs":[[)" +
                                  std::to_string(static_cast<long long>(now)) + ",0.5,2.1,4.3,200,3,1013.2," +
                                  std::to_string(10 + (temperature++ % 20)) + ",52.1,25401,0.26,212,0,0,0,0,2.709,1]]}"),
                      "192.168.1.20");
    }

    void update() {
        renderer.render(panel.body());
        QApplication::processEvents();  // layout and paint
    }
};

constexpr int kDay = 24 * 60;

void BM_UpdateForATick(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.now += 5;
        screen.update();
    }
    state.counters["history_bytes"] = static_cast<double>(screen.model->historyBytes());
}
BENCHMARK(BM_UpdateForATick)->Arg(0)->Arg(kDay)->ArgName("history_minutes")->Unit(benchmark::kMicrosecond);

void BM_UpdateForANewObservation(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.now += 60;
        screen.observe();
        screen.update();
    }
    state.counters["history_bytes"] = static_cast<double>(screen.model->historyBytes());
}
BENCHMARK(BM_UpdateForANewObservation)->Arg(0)->Arg(kDay)->ArgName("history_minutes")->Unit(benchmark::kMicrosecond);

// A device status of about 64 KiB, the size the raw packet view shows in full, that differs
// from the one before it.
std::string widePacket(int serial) {
    std::string numbers;
    for (int i = 0; numbers.size() < 60 * 1024; ++i) {
        numbers += (i == 0 ? "" : ",") + std::to_string(serial * 7919 + i);
    }
    return R"({"serial_number":"ST-00054920","type":"device_status","hub_sn":"HB-00069665","uptime":)" +
           std::to_string(serial) + R"(,"voltage":2.709,"rssi":-68,"samples":[)" + numbers + "]}";
}

// "All received data" open with 64 KiB packets: a tick that changes nothing, and a new wide
// packet, each with the layout and painting that follow. The ticks pass the moment rows
// above the packets change, when the texts are laid out anew.
void BM_RawDataOpen(benchmark::State& state) {
    Screen screen;
    screen.panel.setRaw(true);
    int serial = 1;
    screen.model->ingest(Json::parse(widePacket(serial)), "192.168.1.20");
    screen.update();
    const bool newPacket = state.range(0) != 0;
    double worst = 0;
    for (auto _ : state) {
        screen.now += 1;
        if (newPacket) {
            screen.model->ingest(Json::parse(widePacket(++serial)), "192.168.1.20");
        }
        const auto start = std::chrono::steady_clock::now();
        screen.update();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The longest single update: what a click waiting behind it waits.
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_RawDataOpen)->Arg(0)->Arg(1)->ArgName("new_packet")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
