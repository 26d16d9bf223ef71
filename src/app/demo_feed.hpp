// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace skerrow {

// The bundled hub simulator, sending two stations' datagrams at the hub's cadence to the
// loopback broadcast address, port 50222, on its own thread, for as long as this object
// lives. Every Skerrow on this machine hears them, as each hears a real hub's broadcast.
class DemoFeed {
public:
    DemoFeed();
    ~DemoFeed();
    DemoFeed(const DemoFeed&) = delete;
    DemoFeed& operator=(const DemoFeed&) = delete;

private:
    std::jthread thread_;
};

}  // namespace skerrow
