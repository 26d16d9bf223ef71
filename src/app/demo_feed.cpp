// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo_feed.hpp"

#include <iostream>

#include "hub_simulator.hpp"

namespace skerrow {

// Runs the hub simulator on a thread that starts with the object; destruction requests a stop,
// then the jthread member's own destructor joins it.
DemoFeed::DemoFeed()
    : thread_([](std::stop_token stop) {
          std::string error;
          if (!sim::runSimulator({.host = sim::kLoopbackBroadcast, .port = 50222, .stations = 2}, stop, error)) {
              std::cerr << "skerrow: the demo hub cannot run: " << error << "\n";
          }
      }) {}

DemoFeed::~DemoFeed() {
    thread_.request_stop();
}

}  // namespace skerrow
