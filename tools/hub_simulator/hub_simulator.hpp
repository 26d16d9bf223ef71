// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

namespace skerrow::sim {

// Floods that load the receiver with valid packets: `Wide` sends datagrams near the 64 KiB
// limit whose JSON is one wide array or object (device and hub status); `Title` sends only
// observations whose temperature changes with every packet.
enum class Flood { None, Wide, Title };

// The loopback broadcast address: every program on this machine listening on the port gets
// each datagram, as every one on the LAN gets a hub's broadcast. A unicast address reaches
// only one of the programs that share the port.
inline constexpr const char* kLoopbackBroadcast = "127.255.255.255";

struct SimulatorOptions {
    std::string host = kLoopbackBroadcast;  // IPv4 address to send to; nothing else is contacted
    std::uint16_t port = 50222;
    int stations = 1;
    double rate = 0;           // datagrams per second; 0 = the hub's own cadence, in real time
    std::uint64_t count = 0;   // stop after this many datagrams; 0 = no limit
    double duration = 0;       // stop after this many seconds; 0 = no limit
    double malformed = 0;      // share of datagrams, 0 to 1, that are broken on purpose
    bool randomSerials = false;  // every station datagram from a new made-up station
    bool hostileSerials = false;  // station serials full of control and bidi characters
    Flood flood = Flood::None;   // without a rate, a flood is sent as fast as possible
    std::uint32_t seed = 0;    // 0 = a random seed
};

// Parses the command line of the simulator (argv[0] first). On bad arguments returns
// nullopt and puts a message for the user into `error`; "--help" puts the usage there.
std::optional<SimulatorOptions> parseOptions(const std::vector<std::string>& arguments,
                                             std::string& error);
std::string usage();

// Produces the datagrams of one hub relaying `stations` stations, with plausible, slowly
// drifting readings. Times are seconds since 1970.
class HubSimulator {
public:
    explicit HubSimulator(const SimulatorOptions& options);

    // The datagrams that fall due up to `now` at the hub's real cadence (rapid wind every
    // 3 s, observation and device status every 60 s, hub status every 10 s, rain and
    // lightning events now and then), in order. The first call yields a full set at once.
    std::vector<std::string> due(double now);

    // The next datagram of a steady mix of 20 rapid wind : 1 observation : 1 device status :
    // 1 hub status, stations taking turns, all stamped `now`; with a flood, the next
    // datagram of the flood instead.
    std::string next(double now);

    // Largest size of a wide flood datagram, below the largest IPv4 UDP payload.
    static constexpr std::size_t kWideSize = 65'000;

    [[nodiscard]] const std::vector<std::string>& serials() const { return serials_; }
    [[nodiscard]] const std::string& hubSerial() const { return hub_; }

private:
    struct Station {
        std::string serial;
        double temperature, humidity, pressure, wind, direction, battery;
        bool raining = false;
        double stormUntil = 0;
        double nextRapid = 0, nextObservation = 0;
        std::uint64_t uptime;
    };

    std::string observation(Station& s, double now);
    std::string rapidWind(Station& s, double now);
    std::string deviceStatus(Station& s, double now);
    std::string hubStatus(double now);
    std::string precipitation(Station& s, double now);
    std::string strike(Station& s, double now);
    std::string broken(std::string datagram);
    std::string wide(double now);
    std::string changingTitle(double now);
    Station& pick();
    void drift(Station& s, double seconds);
    std::string finish(std::string datagram);
    double uniform(double low, double high);
    bool chance(double probability);

    SimulatorOptions options_;
    std::mt19937_64 random_;
    std::string hub_;
    std::vector<std::string> serials_;
    std::vector<Station> stations_;
    double nextHub_ = 0;
    std::uint64_t hubUptime_;
    std::uint64_t sequence_ = 0;
    std::uint64_t counter_ = 0;
    std::size_t turn_ = 0;
};

// Sends datagrams as the options say until the count or duration is reached or `stop` is
// requested. Returns the number sent, or nullopt with `error` set when the address is unusable.
std::optional<std::uint64_t> runSimulator(const SimulatorOptions& options, std::stop_token stop,
                                          std::string& error);

}  // namespace skerrow::sim
