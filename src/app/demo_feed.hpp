#pragma once

#include <thread>

namespace skerrow {

// The bundled hub simulator, sending two stations' datagrams to 127.0.0.1:50222 at the
// hub's cadence on its own thread, for as long as this object lives.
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
