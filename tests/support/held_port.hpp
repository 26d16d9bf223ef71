// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace skerrow::test {

// A UDP port held by a socket without the reuse options, as another program might: a
// listener cannot bind it until release().
class HeldPort {
public:
    HeldPort();
    ~HeldPort() { release(); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    [[nodiscard]] std::uint16_t port() const { return port_; }
    void release();

private:
    int fd_;
    std::uint16_t port_ = 0;
};

}  // namespace skerrow::test
