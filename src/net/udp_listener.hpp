// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <system_error>

namespace skerrow {

// Owns one UDP socket bound to a port on every IPv4 interface and hands each datagram that
// arrives, with its sender's dotted-decimal address, to one callback. Sends nothing and knows
// nothing of the content. Reads up to 64 datagrams per system call; the socket is opened
// close-on-exec, so programs the application starts never inherit it.
//
// Threads: start(), stop() and setReceive() are called from one thread (the main thread).
// All reads and every call of the receive callback happen on the listener's own worker
// thread, one at a time, in arrival order. The worker holds the listener only weakly, and
// not while a callback runs: destroying the listener waits for a running callback to
// return, after which no callback runs again.
class UDPListener : public std::enable_shared_from_this<UDPListener> {
public:
    // The bytes and the address are valid only during the call.
    using Receive = std::function<void(std::span<const std::uint8_t> datagram, std::string_view address)>;

    static constexpr std::uint16_t kDefaultPort = 50222;

    // No socket is opened until start(). Port 0 binds an ephemeral port (see boundPort()).
    static std::shared_ptr<UDPListener> create(std::uint16_t port = kDefaultPort);

    // Stops the listener and waits for a callback in progress. A callback must therefore not
    // wait for the thread that releases the last reference; releasing it from within a
    // callback is allowed.
    ~UDPListener();

    UDPListener(const UDPListener&) = delete;
    UDPListener& operator=(const UDPListener&) = delete;

    // Opens, configures and binds the socket and starts reading. Succeeds at once when
    // already listening. Fails with EIO when no socket can be created, and with the bind's
    // errno (system category; message() gives the standard description) when binding fails;
    // the listener then stays idle with no socket open.
    std::error_code start();

    // Stops reading; the worker closes the socket shortly after. Harmless when idle.
    void stop();

    [[nodiscard]] bool listening() const { return listening_; }
    // The local port of the open socket, or 0 when idle.
    [[nodiscard]] std::uint16_t boundPort() const { return boundPort_; }

    // Called on the worker thread once per datagram that holds at least one byte. May be
    // empty: datagrams are then read and dropped.
    void setReceive(Receive receive);

    // Called on the worker thread after each batch of reads (up to 64 datagrams, fewer when
    // the socket held fewer), after the receive calls of that batch. Lets a receiver hand
    // on a batch in one piece. `more` is true when the batch was full and the worker reads
    // on at once; the end of a run of reads (the socket is empty, or a command waits) is
    // always reported with `more` false, if need be by one more call after no new datagrams.
    // So a receiver may wait for the end of a run before it wakes another thread.
    using Drained = std::function<void(bool more)>;
    void setDrained(Drained drained);

private:
    class Worker;
    friend class Worker;

    explicit UDPListener(std::uint16_t port);
    [[nodiscard]] std::shared_ptr<const Receive> receive() const;
    [[nodiscard]] std::shared_ptr<const Drained> drained() const;

    std::uint16_t port_;
    std::uint16_t boundPort_ = 0;
    bool listening_ = false;  // main thread only
    std::shared_ptr<Worker> worker_;  // created by the first successful start()

    mutable std::mutex receiveMutex_;
    std::shared_ptr<const Receive> receive_;
    std::shared_ptr<const Drained> drained_;
};

}  // namespace skerrow
