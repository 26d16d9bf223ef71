// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <vector>

namespace skerrow::bench {

// Moves the calling thread to the CPU named by SKERROW_BENCH_SENDER_CPU, if set, so that a
// benchmark can keep the simulated hub off the CPUs of the code it measures (as a real hub
// is another machine): `SKERROW_BENCH_SENDER_CPU=2 taskset -c 0,1 build/bench/...`.
// A list ("3,5") names several sender CPUs; benchmarks that can send from several threads
// (bench::sendMix) use one thread on each, the others the first.
inline std::vector<int> senderCpus() {
    std::vector<int> cpus;
    if (const char* text = std::getenv("SKERROW_BENCH_SENDER_CPU")) {
        for (const char* at = text; *at != '\0';) {
            cpus.push_back(std::atoi(at));
            while (*at != '\0' && *at != ',') {
                ++at;
            }
            at += *at == ',' ? 1 : 0;
        }
    }
    return cpus;
}

inline void pinSenderTo(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

inline void pinSender() {
    if (const std::vector<int> cpus = senderCpus(); !cpus.empty()) {
        pinSenderTo(cpus.front());
    }
}

}  // namespace skerrow::bench
