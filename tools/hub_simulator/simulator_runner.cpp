// SPDX-License-Identifier: GPL-3.0-or-later
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>

#include "hub_simulator.hpp"

namespace skerrow::sim {

namespace {

using Clock = std::chrono::steady_clock;

// Turns the command line into options and sends what HubSimulator generates over UDP.
// parseOptions() reports failures, and the help text too, through its error string. runSimulator()
// opens the socket, builds the generator and then runs one of three loops: paced by a rate,
// flooding without pause, or polling the hub's own cadence. They share one test for being done and
// one send step, which keeps the count. Wall time only stamps packets, while pacing and the
// deadline use a steady clock that changes to the system time cannot disturb.
double wallTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The whole text must be a number that fits the type: 12x leaves a rest, 70000 does not fit a
// 16-bit port, and an empty text or a leading plus sign is refused. On a conversion error `value`
// keeps its old content.
template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Owns the descriptor and closes it on every way out of runSimulator(). Copying is deleted because
// two owners would close the same number twice. Opening can fail without an exception, so the user
// must check that fd() is not negative.
class Socket {
public:
    Socket() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)) {
        const int one = 1;
        // Without it the kernel refuses to send to a broadcast address, the default one too.
        (void)setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    }
    ~Socket() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

// main() recognises a request for help by comparing the error string with this text, so it must be
// the same on each call.
std::string usage() {
    return "usage: skerrow-hub-sim [options]\n"
           "Sends the datagrams of a weather station hub to this machine, for trying and\n"
           "testing without a station.\n\n"
           "  --host ADDRESS     IPv4 address to send to; default 127.255.255.255, the\n"
           "                     loopback broadcast, which every program listening on\n"
           "                     the port on this machine receives, as from a real hub\n"
           "  --port PORT        UDP port (default 50222)\n"
           "  --stations N       stations relayed by the hub (default 1)\n"
           "  --rate R           datagrams per second, a steady mix of all types;\n"
           "                     default: the hub's own cadence in real time\n"
           "  --count N          stop after N datagrams\n"
           "  --duration SECONDS stop after this long\n"
           "  --malformed SHARE  share of datagrams (0 to 1) that are broken on purpose\n"
           "  --random-serials   every station datagram from a new made-up station\n"
           "  --hostile-serials  station serials with tabs, newlines, escape sequences,\n"
           "                     C1 controls, DEL and U+202E (valid JSON all the same)\n"
           "  --flood KIND       send only a flood of valid packets, as fast as possible\n"
           "                     unless --rate is given. KIND is wide (device and hub\n"
           "                     status near the 64 KiB limit, each one wide array or\n"
           "                     object) or title (observations whose temperature\n"
           "                     changes with every packet)\n"
           "  --seed N           seed for repeatable readings\n"
           "  --help             show this text\n";
}

std::optional<SimulatorOptions> parseOptions(const std::vector<std::string>& arguments,
                                             std::string& error) {
    SimulatorOptions options;
    // Starts at 1 to pass over the program name. When an option is repeated, the last value wins.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            error = usage();
            return std::nullopt;
        }
        // Options without a value are handled before the lookup below, which would report them as
        // unknown.
        if (name == "--random-serials") {
            options.randomSerials = true;
            continue;
        }
        if (name == "--hostile-serials") {
            options.hostileSerials = true;
            continue;
        }
        // A name must be in this set and also have a branch below. One that is only in the set
        // would fall into the last branch and be read as the seed.
        static const std::set<std::string> kValued = {"--host",     "--port",     "--stations",
                                                      "--rate",     "--count",    "--duration",
                                                      "--malformed", "--seed", "--flood"};
        if (!kValued.contains(name)) {
            error = "unknown option: " + name;
            return std::nullopt;
        }
        // Checked before the index moves on, so the value is never read past the end. The next
        // argument is taken as the value whatever it looks like: --rate --count fails as an
        // invalid rate.
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        bool ok = true;
        in_addr address{};
        if (name == "--host") {
            // Accepts only dotted IPv4 numbers, so no name lookup takes place. The parsed address
            // is dropped here, and the text is kept for runSimulator() to convert again.
            ok = inet_pton(AF_INET, value.c_str(), &address) == 1;
            options.host = value;
        } else if (name == "--port") {
            ok = parseNumber(value, options.port) && options.port != 0;
        } else if (name == "--stations") {
            ok = parseNumber(value, options.stations) && options.stations >= 1 &&
                 options.stations <= 10'000;
        } else if (name == "--rate") {
            // The number parser also reads inf, which is greater than 0, so finiteness needs its
            // own test. An infinite rate would make the period between datagrams 0.
            ok = parseNumber(value, options.rate) && options.rate > 0 && std::isfinite(options.rate);
        } else if (name == "--count") {
            ok = parseNumber(value, options.count);
        } else if (name == "--duration") {
            ok = parseNumber(value, options.duration) && options.duration > 0;
        } else if (name == "--malformed") {
            ok = parseNumber(value, options.malformed) && options.malformed >= 0 &&
                 options.malformed <= 1;
        } else if (name == "--flood") {
            ok = value == "wide" || value == "title";
            // Any other word lands on Title here, but `ok` is false then and the options are never
            // returned.
            options.flood = value == "wide" ? Flood::Wide : Flood::Title;
        } else {  // --seed
            ok = parseNumber(value, options.seed);
        }
        if (!ok) {
            error = "invalid value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

std::optional<std::uint64_t> runSimulator(const SimulatorOptions& options, std::stop_token stop,
                                          std::string& error) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(options.port);
    // Callers may fill in the options themselves without parseOptions(), as the tests do, so the
    // address is checked here too.
    if (inet_pton(AF_INET, options.host.c_str(), &to.sin_addr) != 1) {
        error = "not an IPv4 address: " + options.host;
        return std::nullopt;
    }
    Socket socket;
    if (socket.fd() < 0) {
        error = std::string("cannot open a UDP socket: ") + std::strerror(errno);
        return std::nullopt;
    }
    HubSimulator hub(options);
    const auto started = Clock::now();
    // Without a duration the deadline is the latest time the clock can express, so the tests below
    // need no special case for it.
    const auto deadline = options.duration > 0
                              ? started + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(options.duration))
                              : Clock::time_point::max();
    std::uint64_t sent = 0;
    // The count is compared with what has been sent so far, so this must be asked before a
    // datagram goes out, not after.
    auto done = [&] {
        return stop.stop_requested() || (options.count != 0 && sent >= options.count) ||
               Clock::now() >= deadline;
    };
    auto send = [&](const std::string& datagram) {
        // A full socket buffer or an unreachable port is not fatal: the datagram is lost,
        // as on a real network.
        (void)sendto(socket.fd(), datagram.data(), datagram.size(), 0,
                     reinterpret_cast<const sockaddr*>(&to), sizeof to);
        // Counts attempts, whether or not the system took the datagram. A run with a count
        // therefore ends even if nothing gets through.
        ++sent;
    };

    if (options.rate > 0) {
        const auto period = std::chrono::duration<double>(1.0 / options.rate);
        // The target is the number that should be out by now, and the 1 added makes the first go
        // at once. At 2000 per second, 10 ms after the start, it is 21: with 15 sent, six follow
        // in one batch.
        while (!done()) {
            // Catch up to the schedule in one go, so the rate holds despite coarse sleeps.
            const auto target = static_cast<std::uint64_t>(
                std::chrono::duration<double>(Clock::now() - started) / period) + 1;
            const double now = wallTime();
            // The count is tested again inside the batch, because a late wake-up can put the
            // target beyond it.
            while (sent < target && !(options.count != 0 && sent >= options.count)) {
                send(hub.next(now));
            }
            // Sleeps until a point measured from the start, so the delays of single rounds do not
            // add up. After 21 datagrams at 2000 per second that point is 10.5 ms.
            std::this_thread::sleep_until(
                started + std::chrono::duration_cast<Clock::duration>(period * static_cast<double>(sent)));
        }
        return sent;
    }
    // Reached only without a rate. A flood with a rate runs in the loop above, where next() yields
    // the same flood datagrams at that pace.
    if (options.flood != Flood::None) {
        while (!done()) {
            send(hub.next(wallTime()));
        }
        return sent;
    }
    while (!done()) {
        // The first call returns a full set at once, and later ones are often empty. Packets that
        // fell due during the sleep keep their own times, so the polling interval does not show in
        // them.
        for (const std::string& datagram : hub.due(wallTime())) {
            // One batch can hold more than the count has left: with a count of 3 and at least four
            // datagrams in the first set, the run stops after the third.
            if (done()) {
                break;
            }
            send(datagram);
        }
        // Wake often enough to notice a stop request promptly.
        const auto wake = std::min(Clock::now() + std::chrono::milliseconds(250), deadline);
        std::this_thread::sleep_until(wake);
    }
    return sent;
}

}  // namespace skerrow::sim
