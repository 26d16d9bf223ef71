// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one datagram of the hub's usual mix: reading it as the listener does and applying
// it as ingest does; beside it the sorted, indented text made when the panel shows one, and
// the road through a tree (decode() and apply() of a tree), which tests and tools take.
#include <benchmark/benchmark.h>

#include "hub_simulator.hpp"
#include "model/packet_parser.hpp"

namespace {

using skerrow::PacketParser;
using skerrow::WeatherStation;

// Times the steps a datagram goes through, each in a benchmark of its own: reading, reading with
// applying, making the shown text, and the same reading and applying by way of a tree. Each
// benchmark builds its datagrams here before its timed loop, so the simulator's cost stays out of
// the figures, and then cycles through them by index. All datagrams of one call are made for the
// same moment, with one station and a fixed seed.
std::vector<std::string> mix(int count) {
    skerrow::sim::HubSimulator hub({.stations = 1, .seed = 7});
    std::vector<std::string> datagrams;
    const double now = skerrow::currentTime();
    for (int i = 0; i < count; ++i) {
        datagrams.push_back(hub.next(now));
    }
    return datagrams;
}

// The station lives outside the loop, so after the first pass the packets are applied to one that
// already holds earlier data, not to an empty one.
void BM_ReadAndApply(benchmark::State& state) {
    const auto datagrams = mix(23 * 40);
    WeatherStation station{.id = "ST-1"};
    const double now = skerrow::currentTime();
    std::size_t i = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The index wraps after 23 * 40 = 920 datagrams, so iteration 920 takes datagram 0 again.
        const std::string& d = datagrams[i++ % datagrams.size()];
        bytes += d.size();
        auto packet = PacketParser::read({reinterpret_cast<const std::uint8_t*>(d.data()), d.size()});
        // Hub status packets are read but not applied to the station. They still count as items
        // and bytes, as does a datagram that fails to read, so the result is the average over the
        // whole mix.
        if (packet && packet->type != "hub_status") {
            PacketParser::apply(*packet, station, "192.168.1.20", now);
        }
        benchmark::DoNotOptimize(station);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ReadAndApply);

// The same reading without the applying; the gap to BM_ReadAndApply is roughly what apply() costs.
void BM_ReadOnly(benchmark::State& state) {
    const auto datagrams = mix(23 * 40);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& d = datagrams[i++ % datagrams.size()];
        benchmark::DoNotOptimize(
            PacketParser::read({reinterpret_cast<const std::uint8_t*>(d.data()), d.size()}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadOnly);

void BM_ShownText(benchmark::State& state) {
    const auto datagrams = mix(23 * 40);
    std::vector<skerrow::JsonText> texts;
    for (const std::string& d : datagrams) {
        // Wrapped before the timed loop, so that only pretty() is measured.
        texts.push_back(skerrow::JsonText::trusted(d));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts[i++ % texts.size()].pretty(64 * 1024));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShownText);

// Keeps the loop, the mix and the hub_status test of BM_ReadAndApply, so the two differ only in
// the form of the packet. Change both together or they no longer compare.
void BM_TreeDecodeAndApply(benchmark::State& state) {
    const auto datagrams = mix(23 * 40);
    WeatherStation station{.id = "ST-1"};
    const double now = skerrow::currentTime();
    std::size_t i = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string& d = datagrams[i++ % datagrams.size()];
        bytes += d.size();
        auto packet = PacketParser::decode({reinterpret_cast<const std::uint8_t*>(d.data()), d.size()});
        if (packet && (*packet)["type"] != "hub_status") {
            PacketParser::apply(*packet, station, "192.168.1.20", now);
        }
        benchmark::DoNotOptimize(station);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TreeDecodeAndApply);

void BM_TreeDecodeOnly(benchmark::State& state) {
    const auto datagrams = mix(23 * 40);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& d = datagrams[i++ % datagrams.size()];
        benchmark::DoNotOptimize(
            PacketParser::decode({reinterpret_cast<const std::uint8_t*>(d.data()), d.size()}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TreeDecodeOnly);

}  // namespace

BENCHMARK_MAIN();
