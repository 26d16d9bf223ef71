// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <iostream>
#include <thread>
#include <unistd.h>

#include "hub_simulator.hpp"

// Runs the simulator on a second thread while the main thread waits for a signal. Ctrl-C and a
// normal end take the same way out: a signal wakes the main thread, which requests a stop, joins
// and picks the exit code. Asking for help exits with 0, bad arguments with 2 and a failed run
// with 1.
int main(int argc, char** argv) {
    std::string error;
    const auto options = skerrow::sim::parseOptions({argv, argv + argc}, error);
    if (!options) {
        if (error == skerrow::sim::usage()) {
            std::cout << error;
            return 0;
        }
        std::cerr << "skerrow-hub-sim: " << error << "\n\n" << skerrow::sim::usage();
        return 2;
    }

    // SIGINT and SIGTERM end the run through a thread that waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the thread starts, since a new thread inherits the mask. A thread with
    // these signals unblocked could take one, and its default action would end the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::jthread sender([&](std::stop_token stop) {
        std::cerr << "Sending to " << options->host << ":" << options->port << " (Ctrl-C stops)\n";
        const auto sent = skerrow::sim::runSimulator(*options, stop, error);
        if (sent) {
            std::cerr << "Sent " << *sent << " datagrams\n";
        }
        kill(getpid(), SIGTERM);  // wakes the waiting main thread
    });
    int received = 0;
    sigwait(&signals, &received);
    sender.request_stop();
    // The sender writes `error`, so it may be read only after the join.
    sender.join();
    if (!error.empty()) {
        std::cerr << "skerrow-hub-sim: " << error << "\n";
        return 1;
    }
    return 0;
}
