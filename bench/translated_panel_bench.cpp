// SPDX-License-Identifier: GPL-3.0-or-later
// What looking every text up costs a rebuild of the whole panel: the same tree built in
// English (no lookup installed, as under C and en_*) and through Qt's translator, in one
// run so the two compare. The translation is build/translations/skerrow_de.qm, or the .qm
// file named by SKERROW_BENCH_QM (a finished language measures hits rather than misses).
#include <benchmark/benchmark.h>
#include <cstdio>

#include <QCoreApplication>
#include <QTranslator>

#include "model/translate.hpp"
#include "model/weather_model.hpp"
#include "panel/weather_panel.hpp"

#include "idle_queue.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/no_login_item.hpp"

namespace {

using namespace skerrow;

void BM_BuildWholePanelTranslated(benchmark::State& state) {
    static QTranslator translator;
    const bool translated = state.range(0) != 0;
    if (translated) {
        const QString qm = !qEnvironmentVariableIsEmpty("SKERROW_BENCH_QM")
                               ? qEnvironmentVariable("SKERROW_BENCH_QM")
                               : QStringLiteral(SKERROW_BUILT_TRANSLATIONS "/skerrow_de.qm");
        if (!translator.load(qm)) {
            state.SkipWithError("cannot load the translation");
            return;
        }
        QCoreApplication::installTranslator(&translator);
        setTextLookup([](const char* context, const char* text, const char* disambiguation, int n) {
            return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
        });
    }
    double now = 1'700'000'000.0;
    auto model = WeatherModel::create({.queue = std::make_shared<bench::IdleQueue>(),
                                       .preferences = std::make_shared<MemoryPreferences>(),
                                       .loginItem = std::make_shared<NoLoginItem>(),
                                       .clock = [&now] { return now; },
                                       .port = 0});
    for (
        const char* packet : {
            R"({"serial_number":"HB-00069665","type":"hub_status","firmware_revision":"194","uptime":7736540,"rssi":-32,"timestamp":1699999990,"reset_flags":"PIN,SFT,HRDFLT","seq":770642,"radio_stats":[22,1,0,3,601]})",
            R"({"serial_number":"ST-00054920","type":"device_status","hub_sn":"HB-00069665","timestamp":1699999990,"uptime":68453,"voltage":2.709,"firmware_revision":165,"rssi":-68,"hub_rssi":-61,"sensor_status":655360,"debug":0})",
            R"({"serial_number":"ST-00054920","type":"obs_st","hub_sn":"HB-00069665","obs":[[1699999990,0.00,0.00,0.00,0,3,1025.98,-14.33,52.10,25401,0.26,212,0.000000,0,0,0,2.709,1]],"firmware_revision":165})",
            R"({"serial_number":"ST-00054920","type":"rapid_wind","hub_sn":"HB-00069665","ob":[1699999998,1.64,345]})",
            R"({"serial_number":"ST-00054920","type":"evt_strike","hub_sn":"HB-00069665","evt":[1699999000,63,17825791]})",
        }) {
        model->ingest(Json::parse(packet), "192.168.1.20");
    }
    model->setShowSettings(true);
    panel::WeatherPanel panel(model, {.dates = std::make_shared<panel::DateTexts>("en_US", "UTC")});
    panel.setRaw(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(panel.body());
    }
    if (translated) {
        setTextLookup({});
        QCoreApplication::removeTranslator(&translator);
    }
}
BENCHMARK(BM_BuildWholePanelTranslated)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("translated")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
