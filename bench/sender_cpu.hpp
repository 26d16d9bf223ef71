// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>
#include <sched.h>

#include <cstdlib>

namespace skerrow::bench {

// Moves the calling thread to the CPU named by SKERROW_BENCH_SENDER_CPU, if set, so that a
// benchmark can keep the simulated hub off the CPUs of the code it measures (as a real hub
// is another machine): `SKERROW_BENCH_SENDER_CPU=2 taskset -c 0,1 build/bench/...`.
inline void pinSender() {
    const char* cpu = std::getenv("SKERROW_BENCH_SENDER_CPU");
    if (cpu == nullptr) {
        return;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(std::atoi(cpu), &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

}  // namespace skerrow::bench
