// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "inbox.hpp"
#include "net/udp_listener.hpp"
#include "udp_sender.hpp"

namespace skerrow {
namespace {

TEST(UDPListenerDefaultPort, ListensOnUdp50222) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    test::Inbox<std::string> inbox;  // outlives the listener and its callbacks
    auto listener = UDPListener::create();
    listener->setReceive([&](std::span<const std::uint8_t> bytes, std::string_view) {
        inbox.put({bytes.begin(), bytes.end()});
    });
    ASSERT_FALSE(listener->start());
    EXPECT_EQ(listener->boundPort(), 50222);
    test::UdpSender sender(50222);
    // Stray traffic from a real hub on the LAN may arrive too; ours must be among it.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_TRUE(sender.send("ping-50222"));
        if (inbox.waitFor(inbox.size() + 1, std::chrono::seconds(2))) {
            break;
        }
    }
    const auto items = inbox.items();
    EXPECT_NE(std::find(items.begin(), items.end(), "ping-50222"), items.end());
}

}  // namespace
}  // namespace skerrow
