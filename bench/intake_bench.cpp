// Datagrams from the hub simulator through the real socket, the listener's decoding and the
// Qt main queue into WeatherModel::ingest; and the model's memory under a flood of made-up
// serial numbers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <fstream>
#include <thread>

#include "hub_simulator.hpp"
#include "sender_cpu.hpp"
#include "model/weather_model.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/no_login_item.hpp"
#include "platform/qt/qt_main_queue.hpp"

namespace {

using namespace skerrow;

long residentKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stol(line.substr(std::string(field).size()));
        }
    }
    return 0;
}

struct Intake {
    std::shared_ptr<QtMainQueue> queue = std::make_shared<QtMainQueue>();
    std::shared_ptr<WeatherModel> model = WeatherModel::create(
        {.queue = queue,
         .preferences = std::make_shared<MemoryPreferences>(),
         .loginItem = std::make_shared<NoLoginItem>(),
         .port = 0});
    std::uint64_t ingested = 0;
    Subscription counter = model->observe([this] { ++ingested; });

    // Sends the datagrams and runs the event loop until all are ingested or nothing more
    // arrives for a while after the sender ends. Returns the seconds until the last ingest.
    double feed(const sim::SimulatorOptions& options) {
        std::atomic<bool> sent{false};
        std::jthread sender([options, &sent](std::stop_token stop) {
            bench::pinSender();
            std::string error;
            sim::runSimulator(options, stop, error);
            sent = true;
        });
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        QEventLoop loop;
        const Subscription progress = model->observe([&] {
            last = clock.nsecsElapsed();
            if (ingested >= options.count) {
                loop.quit();
            }
        });
        std::uint64_t seen = 0;
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            if (sent && ingested == seen) {
                loop.quit();  // lost datagrams will not come
            }
            seen = ingested;
        });
        watchdog.start(500);
        loop.exec();
        return static_cast<double>(last) / 1e9;
    }
};

void BM_IntakeIntoModel(benchmark::State& state) {
    const double rate = static_cast<double>(state.range(0));
    const auto total = static_cast<std::uint64_t>(rate * 2);
    for (auto _ : state) {
        Intake intake;
        const double seconds = intake.feed({.port = intake.model->listener().boundPort(),
                                            .stations = 3, .rate = rate, .count = total, .seed = 4});
        state.SetIterationTime(seconds);
        state.counters["sent"] = static_cast<double>(total);
        state.counters["ingested"] = static_cast<double>(intake.ingested);
        state.counters["lost"] = static_cast<double>(total - intake.ingested);
        state.counters["ingested/s"] = static_cast<double>(intake.ingested) / seconds;
    }
}
BENCHMARK(BM_IntakeIntoModel)
    ->Arg(100'000)
    ->Arg(150'000)
    ->Arg(200'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FloodOfNewSerials(benchmark::State& state) {
    for (auto _ : state) {
        Intake intake;
        const long before = residentKilobytes("VmRSS:");
        const double seconds = intake.feed({.port = intake.model->listener().boundPort(),
                                            .rate = 50'000, .count = 100'000,
                                            .randomSerials = true, .seed = 5});
        const long after = residentKilobytes("VmRSS:");
        state.SetIterationTime(seconds);
        state.counters["ingested"] = static_cast<double>(intake.ingested);
        state.counters["stations"] = static_cast<double>(intake.model->stations().size());
        state.counters["hubs"] = static_cast<double>(intake.model->hubs().size());
        state.counters["rss_growth_kB"] = static_cast<double>(after - before);
        state.counters["peak_rss_kB"] = static_cast<double>(residentKilobytes("VmHWM:"));
    }
}
BENCHMARK(BM_FloodOfNewSerials)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
