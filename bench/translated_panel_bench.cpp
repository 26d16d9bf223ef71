// SPDX-License-Identifier: GPL-3.0-or-later
// What looking every text up costs a rebuild of the whole panel: the same tree built in
// English (no lookup installed, as under C and en_*) and through Qt's translator, in one
// run so the two compare. The translation is build/translations/skerrow_de.qm, or the .qm
// file named by SKERROW_BENCH_QM (a finished language measures hits rather than misses).
#include <benchmark/benchmark.h>
#include <cstdio>

#include <QCoreApplication>
#include <QTranslator>

#include "app/translations.hpp"
#include "model/translate.hpp"
#include "panel/weather_panel.hpp"
#include "sample_station.hpp"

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
        lookUpTextsThroughQt();
    }
    double now = 1'700'000'000.0;
    const auto model = bench::sampleStation(now, 0);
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
