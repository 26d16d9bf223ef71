// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/udp_listener.hpp"

#include <netinet/in.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "held_port.hpp"
#include "inbox.hpp"
#include "udp_sender.hpp"

namespace skerrow {
namespace {

using test::Inbox;
using test::UdpSender;

// Exercises the UDP listener over real sockets: delivery, bursts, restart, failed starts and
// teardown. Tests send from a socket of their own and then wait on an inbox, because the callbacks
// run on the listener's worker thread while the assertions run on the test's. What arrives is
// copied into an owned record together with the sender's address and, where it matters, the thread
// that delivered it. Some tests also compare the number of open descriptors around a call to see
// whether a socket was opened or closed.
struct Datagram {
    std::string bytes;
    std::string address;
    std::thread::id thread;
};

class UDPListenerTest : public ::testing::Test {
protected:
    // A listener on an ephemeral port whose datagrams land in `inbox`.
    std::shared_ptr<UDPListener> listen() {
        // Port 0 lets the kernel pick a free port, so tests must ask boundPort() where to send.
        auto listener = UDPListener::create(0);
        listener->setReceive([this](std::span<const std::uint8_t> bytes, std::string_view address) {
            // The span and the view own nothing, so both are copied before the callback returns.
            inbox.put({std::string(bytes.begin(), bytes.end()), std::string(address),
                       std::this_thread::get_id()});
        });
        // start() returns an error code, so false means success. An ASSERT cannot be used here
        // because the function returns a value.
        EXPECT_FALSE(listener->start());
        return listener;
    }

    Inbox<Datagram> inbox;
};

TEST_F(UDPListenerTest, DeliversEachDatagramWithItsSenderOnTheWorkerThread) {
    auto listener = listen();
    UdpSender first(listener->boundPort(), "127.0.0.1");
    UdpSender second(listener->boundPort(), "127.0.0.2");
    ASSERT_TRUE(first.send("one"));
    // Waiting after each send fixes the order between two independent sockets, so the items can be
    // checked by index.
    ASSERT_TRUE(inbox.waitFor(1));
    // Close to the largest UDP payload over IPv4, 65507 bytes, so a short read buffer would show
    // as a smaller size.
    ASSERT_TRUE(second.send(std::string(60000, 'x')));
    ASSERT_TRUE(inbox.waitFor(2));
    ASSERT_TRUE(first.send("three"));  // the sender's text is kept between datagrams
    ASSERT_TRUE(inbox.waitFor(3));
    const auto items = inbox.items();
    EXPECT_EQ(items[0].bytes, "one");
    EXPECT_EQ(items[0].address, "127.0.0.1");
    EXPECT_EQ(items[1].bytes.size(), 60000U);
    EXPECT_EQ(items[1].address, "127.0.0.2");
    EXPECT_EQ(items[2].address, "127.0.0.1");
    EXPECT_NE(items[0].thread, std::this_thread::get_id());
}

TEST_F(UDPListenerTest, DrainsABurstInOrderAndAnEmptyDatagramStallsNothing) {
    auto listener = listen();
    UdpSender sender(listener->boundPort());
    constexpr int kBurst = 200;  // fits the kernel's default receive buffer
    for (int i = 0; i < kBurst; ++i) {
        ASSERT_TRUE(sender.send(i == kBurst / 2 ? std::string() : std::to_string(i)));
    }
    // The empty datagram is not handed to the callback, so 200 sends yield 199 items.
    ASSERT_TRUE(inbox.waitFor(kBurst - 1));
    const auto items = inbox.items();
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kBurst - 1));
    // i counts what was sent and k what arrived: up to 99 they agree, 100 is skipped, and 101 is
    // found at k = 100.
    for (int i = 0, k = 0; i < kBurst; ++i) {
        if (i != kBurst / 2) {
            ASSERT_EQ(items[static_cast<std::size_t>(k++)].bytes, std::to_string(i));
        }
    }
}

TEST_F(UDPListenerTest, ReportsTheEndOfEachBurstAfterItsDatagrams) {
    // Declared before the listener, so it is destroyed after the test's handle to it; the callback
    // holds it by reference.
    Inbox<std::size_t> drains;  // datagrams delivered when each drain ended
    auto listener = listen();
    listener->setDrained([&](bool) { drains.put(inbox.size()); });
    UdpSender sender(listener->boundPort());
    ASSERT_TRUE(sender.send("a"));
    ASSERT_TRUE(drains.waitFor(1));
    EXPECT_EQ(drains.items()[0], 1U);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(sender.send("b"));
    }
    // The last drain comes after the last datagram.
    EXPECT_TRUE(drains.waitUntil([](const auto& ends) { return ends.back() == 51U; }));
    // How datagrams group into bursts depends on timing. At worst each of the 51 is read alone and
    // ends a drain of its own.
    EXPECT_LE(drains.size(), 51U);
}

// The descriptor of the UDP socket bound to `port`, or -1.
int socketOnPort(std::uint16_t port) {
    // Descriptors that are closed or are not sockets make getsockname fail and are passed over.
    for (int fd = 0; fd < 1024; ++fd) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        int type = 0;
        socklen_t typeLength = sizeof type;
        // TCP and UDP number their ports separately, so the socket type is checked too; a TCP
        // socket could hold the same number.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) == 0 &&
            bound.sin_family == AF_INET && ntohs(bound.sin_port) == port &&
            getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) == 0 && type == SOCK_DGRAM) {
            return fd;
        }
    }
    return -1;
}

TEST_F(UDPListenerTest, SocketIsClosedOnExec) {
    auto listener = listen();
    const int fd = socketOnPort(listener->boundPort());
    ASSERT_GE(fd, 0);
    // Without this flag a program started by exec would inherit the socket and keep the port
    // bound.
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
}

TEST_F(UDPListenerTest, ReadsBurstsLargerThanOneBatchWhole) {
    Inbox<std::size_t> drains;
    Inbox<bool> more;
    auto listener = listen();
    listener->setDrained([&](bool reading) {
        // Recorded before the count, because the test waits on drains: once a count is visible,
        // its flag is already in place and both lists can share an index.
        more.put(reading);
        drains.put(inbox.size());
    });
    UdpSender sender(listener->boundPort());
    constexpr int kBurst = 150;  // more than two batches of 64
    for (int i = 0; i < kBurst; ++i) {
        // Lengths cycle from 1 to 7, so a length carried over from a neighbour in the batch would
        // be noticed.
        ASSERT_TRUE(sender.send(std::string(static_cast<std::size_t>(1 + i % 7), 'a')));
    }
    ASSERT_TRUE(inbox.waitFor(kBurst));
    // The last datagram reaches the inbox before its drain is reported, so the inbox alone is not
    // enough to wait for.
    ASSERT_TRUE(drains.waitUntil([](const auto& ends) { return ends.back() == kBurst; }));
    const auto items = inbox.items();
    for (int i = 0; i < kBurst; ++i) {
        ASSERT_EQ(items[static_cast<std::size_t>(i)].bytes.size(), static_cast<std::size_t>(1 + i % 7));
    }
    // Every batch is reported once, after its datagrams: never more than 64 apart. Only a
    // full batch says that reading goes on, and the end of the run says that it ended.
    std::size_t previous = 0;
    const auto drainsSeen = drains.items();
    const auto moreSeen = more.items();
    // If the whole burst is queued before the first read, the counts are 64, 128 and 150, with
    // steps of 64, 64 and 22. Slower arrival gives more and smaller steps.
    for (std::size_t i = 0; i < drainsSeen.size(); ++i) {
        EXPECT_LE(drainsSeen[i] - previous, 64U);
        if (moreSeen[i]) {
            EXPECT_EQ(drainsSeen[i] - previous, 64U);
        }
        previous = drainsSeen[i];
    }
    EXPECT_FALSE(moreSeen.back());
}

TEST_F(UDPListenerTest, SecondStartOpensNoSecondSocket) {
    auto listener = listen();
    // Counted after the first start, so the baseline already includes the listener's socket.
    const int open = test::openDescriptorCount();
    const std::uint16_t port = listener->boundPort();
    EXPECT_FALSE(listener->start());
    EXPECT_EQ(test::openDescriptorCount(), open);
    EXPECT_EQ(listener->boundPort(), port);
}

TEST_F(UDPListenerTest, StopIsHarmlessWhenIdleOrRepeated) {
    auto listener = UDPListener::create(0);
    listener->stop();
    EXPECT_FALSE(listener->listening());
    listener = listen();
    listener->stop();
    listener->stop();
    EXPECT_FALSE(listener->listening());
    EXPECT_EQ(listener->boundPort(), 0);
}

TEST_F(UDPListenerTest, RestartsOnTheSamePortRightAfterStop) {
    // A fixed port is needed, as port 0 could give a different one on each start.
    const std::uint16_t port = test::freeUdpPort();
    auto listener = UDPListener::create(port);
    listener->setReceive([this](std::span<const std::uint8_t> bytes, std::string_view address) {
        inbox.put({std::string(bytes.begin(), bytes.end()), std::string(address), {}});
    });
    ASSERT_FALSE(listener->start());
    listener->stop();
    ASSERT_FALSE(listener->start());  // the old socket may still be open
    EXPECT_EQ(listener->boundPort(), port);

    // Another program that sets the reuse options may listen beside it.
    auto neighbour = UDPListener::create(port);
    EXPECT_FALSE(neighbour->start());

    // It shares the port and could be handed the datagrams sent below, so it has to go first.
    neighbour.reset();
    // A stopped listener's socket closes on its own thread a moment later; until then the
    // kernel may hand a datagram for the shared port to it, so the sender tries again.
    UdpSender sender(port);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool received = false;
    while (!received && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(sender.send("after restart"));
        received = inbox.waitFor(1, std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(received);
    EXPECT_EQ(inbox.items()[0].bytes, "after restart");
}

TEST_F(UDPListenerTest, BindFailureCarriesErrnoAndLeavesTheListenerIdle) {
    test::HeldPort held;
    auto listener = UDPListener::create(held.port());
    // Taken just before start(), so an equal count afterwards means the failed attempt left no
    // socket open.
    const int open = test::openDescriptorCount();
    const std::error_code error = listener->start();
    EXPECT_EQ(error.value(), EADDRINUSE);
    EXPECT_EQ(error.message(), "Address already in use");
    EXPECT_FALSE(listener->listening());
    EXPECT_EQ(test::openDescriptorCount(), open);
}

// Runs in a child process that may open no descriptor at all.
[[noreturn]] void startWithoutDescriptors() {
    // Zero for both the soft and the hard limit. Descriptors already open stay usable, but a new
    // one is refused; the limit lasts as long as the process, hence the child.
    const rlimit none{};
    setrlimit(RLIMIT_NOFILE, &none);
    auto listener = UDPListener::create(0);
    const std::error_code error = listener->start();
    // _Exit skips destructors and exit handlers, and the status carries the verdict to the parent.
    std::_Exit(error.value() == EIO && !listener->listening() ? 0 : 1);
}

TEST(UDPListenerDeathTest, SocketFailureIsEio) {
#ifdef SKERROW_SANITIZED
    GTEST_SKIP() << "the sanitizer runtime needs descriptors of its own to check memory";
#endif
    // This style runs the test binary afresh for the child instead of only forking, which matters
    // in a process that has started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startWithoutDescriptors(), ::testing::ExitedWithCode(0), "");
}

TEST_F(UDPListenerTest, DropsDatagramsWhileNoCallbackIsSet) {
    Inbox<int> drains;
    auto listener = listen();
    listener->setDrained([&](bool) { drains.put(1); });
    listener->setReceive(nullptr);
    UdpSender sender(listener->boundPort());
    ASSERT_TRUE(sender.send("dropped"));
    // Without this wait the new callback could be set before the first datagram is read, and the
    // inbox would then hold two items.
    ASSERT_TRUE(drains.waitFor(1));  // read, with nobody to hand it to
    listener->setReceive([this](std::span<const std::uint8_t> bytes, std::string_view address) {
        inbox.put({std::string(bytes.begin(), bytes.end()), std::string(address), {}});
    });
    ASSERT_TRUE(sender.send("kept"));
    ASSERT_TRUE(inbox.waitFor(1));
    EXPECT_EQ(inbox.items().size(), 1U);
    EXPECT_EQ(inbox.items().front().bytes, "kept");
}

TEST_F(UDPListenerTest, CanBeDestroyedCleanlyWhileDatagramsArrive) {
    for (int round = 0; round < 20; ++round) {
        auto listener = listen();
        std::atomic<bool> sending{true};
        // The thread holds `sending` by reference, so it must be joined before the round ends. An
        // early return before the join would destroy a joinable thread and terminate the process.
        std::thread flood([port = listener->boundPort(), &sending] {
            UdpSender sender(port);
            while (sending.load()) {
                sender.send(R"({"type":"rapid_wind"})");
            }
        });
        // The inbox is shared by all rounds, so the wait is relative to what it already holds.
        inbox.waitFor(inbox.size() + 10);
        const int open = test::openDescriptorCount();
        listener.reset();
        sending = false;
        flood.join();
        EXPECT_LT(test::openDescriptorCount(), open);  // the socket went with the listener
    }
}

TEST_F(UDPListenerTest, CallbackMayReleaseTheLastReference) {
    auto listener = UDPListener::create(0);
    // Shared with the callback, which may still run when the test ends.
    auto self = std::make_shared<std::shared_ptr<UDPListener>>(listener);
    auto done = std::make_shared<Inbox<int>>();
    listener->setReceive([self, done](std::span<const std::uint8_t>, std::string_view) {
        // The callback may run again for a later datagram, when the reference is already gone.
        if (*self) {
            self->reset();  // the worker's own reference is now the last one
            done->put(1);
        }
    });
    ASSERT_FALSE(listener->start());
    // Read now, because the test gives up its handle on the next line.
    const std::uint16_t port = listener->boundPort();
    listener.reset();
    UdpSender sender(port);
    ASSERT_TRUE(sender.send("bye"));
    EXPECT_TRUE(done->waitFor(1));
}

}  // namespace
}  // namespace skerrow
