// SPDX-License-Identifier: GPL-3.0-or-later
// Building the whole panel tree for a full station with events and expanded diagnostics,
// right after launch and with a full day of history (the since-launch rows and graphs), in
// the same run so the two compare; and each with numbers in the C form and in German.
#include <benchmark/benchmark.h>

#include "panel/weather_panel.hpp"
#include "platform/number_form.hpp"
#include "sample_station.hpp"

namespace {

using namespace skerrow;

void BM_BuildWholePanel(benchmark::State& state) {
    double now = 1'700'000'000.0;
    const auto model = bench::sampleStation(now, state.range(0));
    panel::WeatherPanel panel(model, {.dates = std::make_shared<panel::DateTexts>("en_US", "UTC")});
    panel.setRaw(true);
    if (state.range(1) != 0) {
        NumberForm::setCurrent({.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "."});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(panel.body());
    }
    NumberForm::setCurrent({});
}
BENCHMARK(BM_BuildWholePanel)
    ->ArgsProduct({{0, 24 * 60}, {0, 1}})
    ->ArgNames({"history_minutes", "german_numbers"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
