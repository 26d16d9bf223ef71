// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "hub_simulator.hpp"
#include "sender_cpu.hpp"

namespace skerrow::bench {

using Clock = std::chrono::steady_clock;

struct Offered {
    std::uint64_t sent = 0;
    double rate = 0;  // really reached
};

// Sends `seconds` of the usual mix at `rate` to `port` from the sender's core: datagrams
// made beforehand by the hub simulator, up to 64 per sendmmsg call, paced by the clock, so
// the sender spends its time in the kernel, as a busy LAN would. On loopback the sending
// core also does the kernel's receive work, so one core may not offer what a receiver takes
// in: with several sender CPUs (SKERROW_BENCH_SENDER_CPU=3,5) each sends its share of the
// rate from a socket and a thread of its own.
inline Offered sendMix(std::uint16_t port, double rate, double seconds) {
    static const std::vector<std::string> pool = [] {
        sim::HubSimulator hub({.stations = 3, .seed = 4});
        const double now = static_cast<double>(std::time(nullptr));
        std::vector<std::string> made;
        for (int i = 0; i < 23 * 40; ++i) {
            made.push_back(hub.next(now));
        }
        return made;
    }();
    std::vector<int> cpus = senderCpus();
    if (cpus.empty()) {
        cpus.push_back(-1);  // one sender, wherever it runs
    }
    const auto senders = static_cast<double>(cpus.size());
    std::vector<std::uint64_t> sent(cpus.size(), 0);
    std::vector<double> elapsed(cpus.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t s = 0; s < cpus.size(); ++s) {
        threads.emplace_back([&, s] {
            if (cpus[s] >= 0) {
                pinSenderTo(cpus[s]);
            }
            const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const int buffer = 4 << 20;
            setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
            sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            const double share = rate / senders;
            const auto total = static_cast<std::uint64_t>(share * seconds);
            constexpr std::size_t kBatch = 64;
            std::array<iovec, kBatch> slices{};
            std::array<mmsghdr, kBatch> messages{};
            std::uint64_t done = 0;
            const std::size_t offset = s * pool.size() / cpus.size();  // each its own part of the mix
            const auto start = Clock::now();
            while (done < total) {
                const auto due = std::min<std::uint64_t>(
                    total,
                    static_cast<std::uint64_t>(std::chrono::duration<double>(Clock::now() - start).count() * share) + 1);
                if (due <= done) {
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                    continue;
                }
                const std::size_t n = std::min<std::uint64_t>(kBatch, due - done);
                for (std::size_t i = 0; i < n; ++i) {
                    const std::string& datagram = pool[(offset + done + i) % pool.size()];
                    slices[i] = {const_cast<char*>(datagram.data()), datagram.size()};
                    messages[i].msg_hdr = {.msg_name = &to, .msg_namelen = sizeof to, .msg_iov = &slices[i], .msg_iovlen = 1};
                }
                const int count = sendmmsg(fd, messages.data(), static_cast<unsigned>(n), 0);
                done += count > 0 ? static_cast<std::uint64_t>(count) : 0;
            }
            sent[s] = done;
            elapsed[s] = std::chrono::duration<double>(Clock::now() - start).count();
            close(fd);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    Offered offered;
    double longest = 0;
    for (std::size_t s = 0; s < cpus.size(); ++s) {
        offered.sent += sent[s];
        longest = std::max(longest, elapsed[s]);
    }
    offered.rate = longest > 0 ? static_cast<double>(offered.sent) / longest : 0;
    return offered;
}

}  // namespace skerrow::bench
