// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/udp_listener.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>

namespace skerrow {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kBufferSize = 65536;  // more than the largest IPv4 UDP payload
constexpr std::size_t kBatch = 64;
// Room in the kernel for bursts that arrive while the worker waits for a core; the system's
// net.core.rmem_max caps it.
constexpr int kSocketReceiveBuffer = 4 << 20;
constexpr std::size_t kAddressTextSize = 16;

void setFlag(int fd, int option) {
    const int one = 1;
    (void)setsockopt(fd, SOL_SOCKET, option, &one, sizeof one);
}

std::string addressText(const sockaddr_in& sender) {
    std::array<char, kAddressTextSize> text{};
    if (inet_ntop(AF_INET, &sender.sin_addr, text.data(), text.size()) == nullptr) {
        return {};
    }
    return {text.data()};  // inet_ntop output is plain ASCII
}

}  // namespace

// The listener's serial context: one thread that waits on the current socket and on an
// eventfd that carries commands from the main thread. It owns the descriptors it watches
// and closes them itself, so a stop() never races a read in progress.
class UDPListener::Worker {
public:
    explicit Worker(std::weak_ptr<UDPListener> listener)
        : listener_(std::move(listener)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    ~Worker() {
        if (wake_ >= 0) {
            close(wake_);
        }
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    [[nodiscard]] bool usable() const { return wake_ >= 0; }

    static void run(const std::shared_ptr<Worker>& self) {
        self->thread_ = std::thread([self] { self->loop(); });
    }

    // Each command is handled in order on the worker: watch a new socket, close the
    // current one, or end the thread.
    void watch(int fd) { send({Command::Watch, fd}); }
    void closeSocket() { send({Command::Close, -1}); }

    void finish() {
        send({Command::Exit, -1});
        if (std::this_thread::get_id() == thread_.get_id()) {
            thread_.detach();  // the last reference was dropped by the worker itself
        } else if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    struct Command {
        enum Kind { Watch, Close, Exit } kind;
        int fd;
    };
    // What one drain read: datagrams, and their bytes.
    struct DrainCount {
        std::size_t datagrams = 0;
        std::size_t bytes = 0;
    };

    void send(Command command) {
        {
            const std::lock_guard lock(mutex_);
            commands_.push_back(command);
        }
        pending_.store(true, std::memory_order_release);
        const std::uint64_t one = 1;
        (void)!write(wake_, &one, sizeof one);
    }

    void loop() {
        int socket = -1;
        Batch batch;
        auto lastDrain = Clock::now();
        for (;;) {
            std::array<pollfd, 2> fds{{{wake_, POLLIN, 0}, {socket, POLLIN, 0}}};
            const nfds_t count = socket >= 0 ? 2 : 1;
            if (poll(fds.data(), count, -1) < 0) {
                continue;  // EINTR
            }
            if ((fds[0].revents & POLLIN) != 0 && !handleCommands(socket)) {
                return;
            }
            if (socket >= 0 && (fds[1].revents & POLLIN) != 0) {
                const DrainCount drained = drain(socket, batch);
                const auto now = Clock::now();
                pace(drained, now - lastDrain);
                lastDrain = now;
            }
        }
    }

    // When datagrams come often but one at a time, each would wake this thread and then the
    // main thread. After such a drain the worker lets the next few gather in the socket for
    // as long as about kGather of them take to arrive at the rate just seen, and never more
    // than kMaxPause, so the kernel's buffer holds what arrives meanwhile. An isolated
    // datagram, or a flood that fills whole batches, is read at once. Commands still end
    // the pause at once. Large datagrams are read at once too: the buffer the kernel granted
    // (often far less than asked for) may hold only a few of them, and what does not fit is
    // dropped, the real station's packets with the rest.
    void pace(DrainCount drained, Clock::duration sinceLastDrain) const {
        constexpr auto kMaxPause = std::chrono::microseconds(2000);
        constexpr std::size_t kGather = 32;
        // What the kernel charges a datagram beyond its bytes, roughly, for the estimate.
        constexpr std::size_t kOverhead = 1024;
        const std::size_t read = drained.datagrams;
        if (read == 0 || read >= kGather || sinceLastDrain >= kMaxPause) {
            return;
        }
        if (kGather * (drained.bytes / read + kOverhead) > receiveBuffer_ / 4) {
            return;
        }
        const auto pause = std::min<Clock::duration>(kMaxPause, sinceLastDrain * kGather / read);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(pause);
        const timespec timeout{.tv_sec = static_cast<time_t>(seconds.count()),
                               .tv_nsec = static_cast<long>(std::chrono::nanoseconds(pause - seconds).count())};
        pollfd command{wake_, POLLIN, 0};
        (void)ppoll(&command, 1, &timeout, nullptr);
    }

    // False once the thread must end.
    bool handleCommands(int& socket) {
        std::uint64_t value = 0;
        (void)!read(wake_, &value, sizeof value);
        std::deque<Command> commands;
        {
            const std::lock_guard lock(mutex_);
            commands.swap(commands_);
            pending_.store(false, std::memory_order_relaxed);
        }
        for (const Command& command : commands) {
            // Every command ends the current socket: Watch replaces it, Close and Exit drop it.
            if (socket >= 0) {
                close(socket);
                socket = -1;
            }
            if (command.kind == Command::Watch) {
                socket = command.fd;
                int granted = 0;
                socklen_t length = sizeof granted;
                receiveBuffer_ = getsockopt(socket, SOL_SOCKET, SO_RCVBUF, &granted, &length) == 0 && granted > 0
                                     ? static_cast<std::size_t>(granted)
                                     : 0;
            } else if (command.kind == Command::Exit) {
                return false;
            }
        }
        return true;
    }

    // The buffers of one recvmmsg call. Their pages are touched only as datagrams fill
    // them, so small datagrams cost a page each, not 64 KiB.
    struct Batch {
        Batch() : bytes(new std::uint8_t[kBatch * kBufferSize]) {
            for (std::size_t i = 0; i < kBatch; ++i) {
                slices[i] = {bytes.get() + i * kBufferSize, kBufferSize};
                messages[i].msg_hdr = {.msg_name = &senders[i],
                                       .msg_namelen = sizeof senders[i],
                                       .msg_iov = &slices[i],
                                       .msg_iovlen = 1};
            }
        }
        std::unique_ptr<std::uint8_t[]> bytes;
        std::array<iovec, kBatch> slices{};
        std::array<sockaddr_in, kBatch> senders{};
        std::array<mmsghdr, kBatch> messages{};
    };

    // Reads batches until the socket is empty, an error occurs or a command waits. A batch
    // that comes back short means the socket held no more at that moment, so the worker
    // returns to poll() instead of asking again.
    DrainCount drain(int socket, Batch& batch) const {
        DrainCount read;
        bool reportedMore = false;  // the last report said that reading goes on
        while (!pending_.load(std::memory_order_acquire)) {
            for (std::size_t i = 0; i < kBatch; ++i) {
                batch.messages[i].msg_hdr.msg_namelen = sizeof batch.senders[i];
            }
            const int count = recvmmsg(socket, batch.messages.data(), kBatch, MSG_DONTWAIT, nullptr);
            if (count <= 0) {
                break;
            }
            read.datagrams += static_cast<std::size_t>(count);
            const auto receive = callback(&UDPListener::receive);
            for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
                const std::size_t length = batch.messages[i].msg_len;
                read.bytes += length;
                if (length == 0 || !receive || !*receive || listener_.expired()) {
                    continue;
                }
                // The sender is nearly always the same hub: its text is made once.
                const in_addr_t sender = batch.senders[i].sin_addr.s_addr;
                if (sender != lastSender_ || !lastSenderKnown_) {
                    lastSender_ = sender;
                    lastSenderKnown_ = true;
                    lastAddress_ = addressText(batch.senders[i]);
                }
                (*receive)({batch.bytes.get() + i * kBufferSize, length}, lastAddress_);
            }
            const bool more = static_cast<std::size_t>(count) == kBatch && !pending_.load(std::memory_order_acquire);
            reportDrained(more);
            reportedMore = more;
            if (!more) {
                return read;
            }
        }
        if (reportedMore) {
            reportDrained(false);
        }
        return read;
    }

    void reportDrained(bool more) const {
        if (const auto drained = callback(&UDPListener::drained); drained && *drained && !listener_.expired()) {
            (*drained)(more);
        }
    }

    // One of the listener's callbacks, or null once the listener is gone. The listener is
    // not held while the callback runs, so that releasing it elsewhere destroys it there,
    // and its destructor then waits for the callback to return. (Should the last reference
    // go while it is held here, the listener dies on this thread; callers check expired()
    // before calling, so no callback outlives it.)
    template <typename Callback>
    [[nodiscard]] std::shared_ptr<const Callback> callback(
        std::shared_ptr<const Callback> (UDPListener::*get)() const) const {
        const std::shared_ptr<UDPListener> listener = listener_.lock();
        return listener ? ((*listener).*get)() : nullptr;
    }

    std::weak_ptr<UDPListener> listener_;
    int wake_;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<Command> commands_;
    std::atomic<bool> pending_{false};
    std::size_t receiveBuffer_ = 0;  // what the kernel granted the watched socket; worker only
    // The last sender's address and its text; worker only.
    mutable in_addr_t lastSender_ = 0;
    mutable bool lastSenderKnown_ = false;
    mutable std::string lastAddress_;
};

std::shared_ptr<UDPListener> UDPListener::create(std::uint16_t port) {
    return std::shared_ptr<UDPListener>(new UDPListener(port));
}

UDPListener::UDPListener(std::uint16_t port) : port_(port) {}

UDPListener::~UDPListener() {
    stop();
    if (worker_) {
        worker_->finish();
    }
}

std::error_code UDPListener::start() {
    if (listening_) {
        return {};
    }
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0) {
        return {EIO, std::system_category()};
    }
    setFlag(fd, SO_BROADCAST);
    setFlag(fd, SO_REUSEADDR);
    setFlag(fd, SO_REUSEPORT);
    (void)setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kSocketReceiveBuffer, sizeof kSocketReceiveBuffer);
    (void)fcntl(fd, F_SETFL, O_NONBLOCK);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port_);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(fd);
        return {error, std::system_category()};
    }
    if (!worker_) {
        auto worker = std::make_shared<Worker>(weak_from_this());
        if (!worker->usable()) {
            close(fd);
            return {EIO, std::system_category()};
        }
        Worker::run(worker);
        worker_ = std::move(worker);
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    boundPort_ = getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) == 0
                     ? ntohs(bound.sin_port)
                     : port_;
    worker_->watch(fd);
    listening_ = true;
    return {};
}

void UDPListener::stop() {
    if (!listening_) {
        return;
    }
    worker_->closeSocket();
    listening_ = false;
    boundPort_ = 0;
}

void UDPListener::setReceive(Receive receive) {
    auto shared = receive ? std::make_shared<const Receive>(std::move(receive)) : nullptr;
    const std::lock_guard lock(receiveMutex_);
    receive_ = std::move(shared);
}

std::shared_ptr<const UDPListener::Receive> UDPListener::receive() const {
    const std::lock_guard lock(receiveMutex_);
    return receive_;
}

void UDPListener::setDrained(Drained drained) {
    auto shared = drained ? std::make_shared<const Drained>(std::move(drained)) : nullptr;
    const std::lock_guard lock(receiveMutex_);
    drained_ = std::move(shared);
}

std::shared_ptr<const UDPListener::Drained> UDPListener::drained() const {
    const std::lock_guard lock(receiveMutex_);
    return drained_;
}

}  // namespace skerrow
