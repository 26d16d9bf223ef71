// The listener plus decoding on loopback, fed by the hub simulator at fixed rates.
// Reports the datagrams delivered per second and how many were lost.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "hub_simulator.hpp"
#include "sender_cpu.hpp"
#include "model/packet_parser.hpp"
#include "net/udp_listener.hpp"

namespace {

void BM_ListenerDecode(benchmark::State& state) {
    const double rate = static_cast<double>(state.range(0));
    const auto total = static_cast<std::uint64_t>(rate * 2);  // two seconds of traffic
    for (auto _ : state) {
        auto listener = skerrow::UDPListener::create(0);
        std::atomic<std::uint64_t> decoded{0};
        std::atomic<std::uint64_t> received{0};
        std::atomic<std::int64_t> lastAt{0};  // steady clock of the latest delivery, ns
        listener->setReceive([&](std::span<const std::uint8_t> bytes, std::string_view) {
            if (skerrow::PacketParser::read(bytes)) {
                decoded.fetch_add(1, std::memory_order_relaxed);
            }
            lastAt.store(std::chrono::steady_clock::now().time_since_epoch().count(),
                         std::memory_order_relaxed);
            received.fetch_add(1, std::memory_order_release);
        });
        if (listener->start()) {
            state.SkipWithError("cannot bind");
            return;
        }
        skerrow::sim::SimulatorOptions options{
            .port = listener->boundPort(), .stations = 3, .rate = rate, .count = total, .seed = 3};
        const auto started = std::chrono::steady_clock::now();
        std::string error;
        std::jthread sender([&](std::stop_token stop) {
            skerrow::bench::pinSender();
            skerrow::sim::runSimulator(options, stop, error);
        });
        sender.join();
        // Let the listener finish what the kernel has queued.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (received.load(std::memory_order_acquire) < total &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        const double seconds =
            std::chrono::duration<double>(
                std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastAt.load())) -
                started)
                .count();
        state.SetIterationTime(seconds);
        state.counters["sent"] = static_cast<double>(total);
        state.counters["delivered"] = static_cast<double>(received.load());
        state.counters["decoded"] = static_cast<double>(decoded.load());
        state.counters["lost"] = static_cast<double>(total - received.load());
        state.counters["delivered/s"] = static_cast<double>(received.load()) / seconds;
    }
}
BENCHMARK(BM_ListenerDecode)
    ->Arg(100'000)
    ->Arg(150'000)
    ->Arg(200'000)
    ->Arg(300'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
