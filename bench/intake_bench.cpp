// SPDX-License-Identifier: GPL-3.0-or-later
// Loss-free intake side by side: datagrams from the hub simulator (the hub's usual mix,
// three stations) over loopback into each contender, at a ladder of rates, each contender
// on one receiving core and the sender on another:
//   skerrow      the real pipeline: listener thread, Qt main queue, decoding, ingest
//   c++ state    one thread: recvmmsg, decoding with the same checks, the latest packet kept
//   c++ +print   the same, also making the sorted, indented text of every packet
//   python       recv, json.loads, a dict update (bench/minimal_listener.py)
//   node         the same in Node (bench/minimal_listener.js)
// Every row shows the rate asked for and the rate the sender really reached ("SHORT" when
// it fell more than 3 % behind); "lost" counts what the kernel or the program dropped.
// Then the model's memory under a flood of made-up serial numbers.
//
// usage: SKERROW_BENCH_RECEIVER_CPU=2 SKERROW_BENCH_SENDER_CPU=3 [SKERROW_BENCH_RATES=400000,450000]
//        build/bench/intake_bench [SECONDS_PER_RATE] [CONTENDER...]
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <netinet/in.h>

#include "hub_simulator.hpp"
#include "model/weather_model.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/no_login_item.hpp"
#include "platform/qt/qt_main_queue.hpp"
#include "paced_sender.hpp"
#include "sender_cpu.hpp"

namespace {

using namespace skerrow;
using Clock = std::chrono::steady_clock;

long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stol(line.substr(std::string(field).size()));
        }
    }
    return 0;
}

// SKERROW_BENCH_RECEIVER_CPU: one core ("2"), or a list ("2,4") that Skerrow's main and
// listener threads share; the other contenders then run on the first.
std::string receiverCpus() {
    const char* cpus = std::getenv("SKERROW_BENCH_RECEIVER_CPU");
    return cpus != nullptr ? cpus : "";
}

int receiverCpu() {
    return receiverCpus().empty() ? -1 : std::atoi(receiverCpus().c_str());
}

void pinReceiver() {
    if (receiverCpu() < 0) {
        return;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    const std::string cpus = receiverCpus();
    for (std::size_t at = 0; at != std::string::npos; at = cpus.find(',', at)) {
        at += cpus[at] == ',' ? 1 : 0;
        CPU_SET(std::atoi(cpus.c_str() + at), &set);
    }
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// ---- contenders: each returns the number of datagrams it took in -------------------------

// Runs the event loop until the sender has finished (`offered.sent` is set) and the count of
// packets taken in stops growing.
void runUntilIntakeSettles(const WeatherModel& model, const bench::Offered& offered) {
    QEventLoop loop;
    std::uint64_t seen = 0;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (offered.sent != 0 && model.packetsTaken() == seen) {
            loop.quit();
        }
        seen = model.packetsTaken();
    });
    watchdog.start(300);
    loop.exec();
}

std::uint64_t skerrowIntake(double rate, double seconds, bench::Offered& offered) {
    auto queue = std::make_shared<QtMainQueue>();
    auto model = WeatherModel::create({.queue = queue,
                                       .preferences = std::make_shared<MemoryPreferences>(),
                                       .loginItem = std::make_shared<NoLoginItem>(),
                                       .port = 0});
    std::thread feeder([&] { offered = bench::sendMix(model->listener().boundPort(), rate, seconds); });
    runUntilIntakeSettles(*model, offered);
    feeder.join();
    return model->packetsTaken();
}

// One thread doing the whole job: the reference for what one core can do.
std::uint64_t referenceIntake(double rate, double seconds, bench::Offered& offered, bool print) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int buffer = 4 << 20;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const timeval timeout{.tv_sec = 1, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    std::uint64_t count = 0;
    std::thread receiver([&] {
        pinReceiver();
        constexpr std::size_t kBatch = 64;
        constexpr std::size_t kSize = 65536;
        std::vector<std::uint8_t> bytes(kBatch * kSize);
        std::array<iovec, kBatch> slices{};
        std::array<mmsghdr, kBatch> messages{};
        for (std::size_t i = 0; i < kBatch; ++i) {
            slices[i] = {bytes.data() + i * kSize, kSize};
            messages[i].msg_hdr.msg_iov = &slices[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        std::map<std::pair<std::string, std::string>, JsonText> state;
        std::size_t printed = 0;
        for (;;) {
            const int n = recvmmsg(fd, messages.data(), kBatch, MSG_WAITFORONE, nullptr);
            if (n <= 0) {
                if (count != 0) {
                    break;  // a second without datagrams after the first
                }
                continue;
            }
            for (int i = 0; i < n; ++i) {
                const auto packet = PacketParser::read(
                    {bytes.data() + static_cast<std::size_t>(i) * kSize, messages[static_cast<std::size_t>(i)].msg_len});
                if (packet) {
                    if (print) {
                        printed += packet->text.pretty()->size();
                    }
                    state.insert_or_assign({*packet->serial, packet->type}, packet->text);
                }
                ++count;
            }
        }
        (void)printed;
    });
    offered = bench::sendMix(ntohs(address.sin_port), rate, seconds);
    receiver.join();
    close(fd);
    return count;
}

std::uint64_t scriptIntake(const std::string& command, double rate, double seconds, bench::Offered& offered) {
    const std::string pinned =
        (receiverCpu() >= 0 ? "taskset -c " + std::to_string(receiverCpu()) + " " : std::string()) + command;
    FILE* child = popen(pinned.c_str(), "r");
    if (child == nullptr) {
        return 0;
    }
    unsigned port = 0;
    unsigned long long count = 0;
    if (std::fscanf(child, "%u", &port) == 1) {
        offered = bench::sendMix(static_cast<std::uint16_t>(port), rate, seconds);
        if (std::fscanf(child, "%llu", &count) != 1) {
            count = 0;
        }
    }
    pclose(child);
    return count;
}

void floodOfNewSerials() {
    auto queue = std::make_shared<QtMainQueue>();
    auto model = WeatherModel::create({.queue = queue,
                                       .preferences = std::make_shared<MemoryPreferences>(),
                                       .loginItem = std::make_shared<NoLoginItem>(),
                                       .port = 0});
    const long before = statusKilobytes("VmRSS:");
    bench::Offered offered;
    std::thread feeder([&] {
        bench::pinSender();
        std::string error;
        offered.sent = sim::runSimulator({.port = model->listener().boundPort(), .rate = 50'000,
                                          .count = 100'000, .randomSerials = true, .seed = 5},
                                         {}, error)
                           .value_or(0);
    });
    runUntilIntakeSettles(*model, offered);
    feeder.join();
    std::printf("\nflood of 100,000 packets from made-up serials: %llu taken in, %zu stations, %zu hubs, "
                "stored %zu kB, RSS growth %ld kB, peak RSS %ld kB\n",
                static_cast<unsigned long long>(model->packetsTaken()), model->stations().size(),
                model->hubs().size(), model->storedBytes() / 1024, statusKilobytes("VmRSS:") - before,
                statusKilobytes("VmHWM:"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    pinReceiver();  // the main thread, and the listener threads it starts
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1.5;
    std::vector<std::string> wanted(argv + std::min(argc, 2), argv + argc);
    if (wanted.empty()) {
        wanted = {"skerrow", "c++-state", "c++-print", "python", "node"};
    }
    const std::string here = SKERROW_BENCH_DIR;
    const std::map<std::string, std::function<std::uint64_t(double, bench::Offered&)>> contenders = {
        {"skerrow", [&](double rate, bench::Offered& o) { return skerrowIntake(rate, seconds, o); }},
        {"c++-state", [&](double rate, bench::Offered& o) { return referenceIntake(rate, seconds, o, false); }},
        {"c++-print", [&](double rate, bench::Offered& o) { return referenceIntake(rate, seconds, o, true); }},
        {"python", [&](double rate, bench::Offered& o) { return scriptIntake("python3 " + here + "/minimal_listener.py", rate, seconds, o); }},
        {"node", [&](double rate, bench::Offered& o) { return scriptIntake("node " + here + "/minimal_listener.js", rate, seconds, o); }},
    };
    std::vector<double> rates = {25'000, 50'000, 75'000, 100'000, 125'000, 150'000, 200'000, 250'000, 300'000,
                                 350'000, 400'000, 450'000, 500'000, 600'000, 700'000, 800'000, 1'000'000,
                                 1'200'000, 1'400'000, 1'600'000, 2'000'000};
    if (const char* only = std::getenv("SKERROW_BENCH_RATES")) {  // "400000,450000": these steps only
        rates.clear();
        for (const char* at = only; *at != '\0';) {
            char* end = nullptr;
            rates.push_back(std::strtod(at, &end));
            at = *end == ',' ? end + 1 : end + std::strlen(end);
        }
    }
    std::printf("receiver cpu %s, sender cpu %s, %.1f s per rate, the hub's usual mix\n",
                receiverCpus().empty() ? "any" : receiverCpus().c_str(),
                std::getenv("SKERROW_BENCH_SENDER_CPU") ? std::getenv("SKERROW_BENCH_SENDER_CPU") : "any", seconds);
    std::printf("%-10s %10s %10s %10s %10s %8s\n", "contender", "asked/s", "offered/s", "sent", "taken", "lost");
    std::map<std::string, double> lossFree;
    for (const std::string& name : wanted) {
        const auto contender = contenders.find(name);
        if (contender == contenders.end()) {
            std::fprintf(stderr, "unknown contender: %s\n", name.c_str());
            return 2;
        }
        for (const double rate : rates) {
            bench::Offered offered;
            const std::uint64_t taken = contender->second(rate, offered);
            const bool shortfall = offered.rate < rate * 0.97;
            const std::uint64_t lost = offered.sent > taken ? offered.sent - taken : 0;
            std::printf("%-10s %10.0f %10.0f %10llu %10llu %8llu%s\n", name.c_str(), rate, offered.rate,
                        static_cast<unsigned long long>(offered.sent), static_cast<unsigned long long>(taken),
                        static_cast<unsigned long long>(lost), shortfall ? "  SHORT: the sender fell behind" : "");
            std::fflush(stdout);
            if (lost != 0 || offered.sent == 0) {
                break;
            }
            lossFree[name] = offered.rate;
            if (shortfall) {
                break;  // the sender can offer no more
            }
        }
    }
    std::printf("\nloss-free intake (the highest rate offered without loss):\n");
    for (const auto& [name, rate] : lossFree) {
        std::printf("  %-10s %10.0f/s\n", name.c_str(), rate);
    }
    if (lossFree.contains("skerrow")) {
        for (const char* peer : {"python", "node", "c++-state", "c++-print"}) {
            if (lossFree.contains(peer)) {
                std::printf("  skerrow / %-9s %.2fx\n", peer, lossFree["skerrow"] / lossFree[peer]);
            }
        }
    }
    floodOfNewSerials();
    return 0;
}
