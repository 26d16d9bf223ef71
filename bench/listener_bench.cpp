// SPDX-License-Identifier: GPL-3.0-or-later
// The listener plus decoding on loopback, fed with the hub's usual mix at fixed rates from
// a sender on another core (SKERROW_BENCH_SENDER_CPU; pin the rest with taskset). Reports
// the rate the sender really reached, the datagrams delivered per second and how many were
// lost; the label says "sender short" when the sender fell more than 3 % behind the rate
// asked for, so that row does not measure the listener.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/packet_parser.hpp"
#include "net/udp_listener.hpp"
#include "paced_sender.hpp"

namespace {

void BM_ListenerDecode(benchmark::State& state) {
    const double rate = static_cast<double>(state.range(0));
    constexpr double kSeconds = 2;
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
        const auto started = std::chrono::steady_clock::now();
        const auto offered = skerrow::bench::sendMix(listener->boundPort(), rate, kSeconds);
        // Let the listener finish what the kernel has queued.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (received.load(std::memory_order_acquire) < offered.sent &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        const double seconds =
            std::chrono::duration<double>(
                std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastAt.load())) -
                started)
                .count();
        state.SetIterationTime(seconds);
        state.counters["offered/s"] = offered.rate;
        state.counters["sent"] = static_cast<double>(offered.sent);
        state.counters["delivered"] = static_cast<double>(received.load());
        state.counters["decoded"] = static_cast<double>(decoded.load());
        state.counters["lost"] = static_cast<double>(offered.sent - received.load());
        state.counters["delivered/s"] = static_cast<double>(received.load()) / seconds;
        state.SetLabel(offered.rate < rate * 0.97 ? "sender short" : "");
    }
}
BENCHMARK(BM_ListenerDecode)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Arg(300'000)
    ->Arg(400'000)
    ->Arg(600'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
