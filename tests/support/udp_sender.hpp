// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skerrow::test {

// A UDP socket on loopback that sends datagrams to 127.0.0.1:port.
class UdpSender {
public:
    explicit UdpSender(std::uint16_t port, const std::string& from = "127.0.0.1");
    ~UdpSender();
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    bool send(std::string_view bytes) const;

private:
    int fd_;
    std::uint16_t port_;
};

// Number of descriptors this process has open.
int openDescriptorCount();

// A port that was free a moment ago.
std::uint16_t freeUdpPort();

// True when some socket on this machine is bound to UDP `port` (from /proc/net/udp). Tests
// that must bind the application's own port skip when another program, such as a running
// Skerrow, shares it: the kernel would hand it part of their datagrams.
bool udpPortInUse(std::uint16_t port);

}  // namespace skerrow::test
