// SPDX-License-Identifier: GPL-3.0-or-later
#include "hub_simulator.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

namespace skerrow::sim {

namespace {

using Ordered = nlohmann::ordered_json;

// Generates the JSON datagrams of one hub and its stations as strings, without sending them. There
// are two ways in: due() follows per-station and hub timers against the time it is given, while
// next() ignores timers and picks the next packet of a fixed mix or a flood. Both change the same
// station records and draw from one random generator, so the order of draws decides what a given
// seed produces. Except for the wide flood, packets leave through finish(), which advances the
// counter that next() reads and may break the packet on purpose.
constexpr double kRapidInterval = 3;
constexpr double kObservationInterval = 60;
constexpr double kHubInterval = 10;
// next() tests for slots 20, 21 and 22 by number, so this length and those tests must change
// together.
constexpr int kMixLength = 23;  // 20 rapid wind, 1 observation, 1 device status, 1 hub status

// Scales, rounds to the nearest whole number and scales back: 12.3456 with 2 decimals becomes
// 1234.56, then 1235, then 12.35. It keeps the numbers in the JSON short.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The remainder keeps the number to eight digits, so full 64-bit random values can be passed in.
// 42 with prefix ST gives ST-00000042, 11 characters, well within the buffer.
std::string serialFor(const char* prefix, std::uint64_t number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s-%08llu", prefix,
                  static_cast<unsigned long long>(number % 100'000'000ULL));
    return text;
}

// Sunlight in W/m² from the local hour: a plain arc between 6 and 18 h.
double solarRadiation(double now) {
    // The time is converted in the time zone of the process, so the same `now` gives different
    // sunlight on machines set to different zones.
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double hour = local.tm_hour + local.tm_min / 60.0;
    // At 12 h the sine is 1 and the result 850, at 9 h it is about 0.71 and the result about 601.
    // Before 6 h and after 18 h the sine is negative, and the maximum turns it into 0.
    return std::max(0.0, std::sin((hour - 6.0) / 12.0 * M_PI)) * 850.0;
}

// Serials that begin like a station's and go on with what a terminal, a status bar or a
// text view must not take literally: tabs and newlines, a title-setting and a
// screen-clearing escape sequence, C1 controls, DEL and a right-to-left override.
std::string hostileSerial(std::size_t index) {
    // Each tail must be valid UTF-8, because dump() throws on anything else. The fourth is written
    // as two literals since a hex escape takes in every hex digit that follows, and 31 would
    // become part of \x9b.
    static const char* const kTails[] = {
        "\t1\n2\r3",
        "\x1b]0;owned\x07",
        "\x1b[2J\x1b[H",
        "\xc2\x85\xc2\x9b" "31m\x7f",
        "\xe2\x80\xaetxt.exe",  // U+202E
    };
    // The index in front keeps serials distinct once the tails repeat: stations 0 and 5 share a
    // tail but begin with ST-0- and ST-5-.
    return "ST-" + std::to_string(index) + "-" + kTails[index % std::size(kTails)];
}

// A JSON text of about `size` bytes: one array or object of many small members.
std::string wideValue(std::size_t shape, std::size_t size) {
    std::string text;
    text.reserve(size + 16);
    switch (shape % 3) {
        case 0:  // [[],[],...]: the most elements for the bytes
            text = "[";
            while (text.size() + 3 < size) {
                text += "[],";
            }
            break;
        case 1:  // [0,0,...]
            text = "[";
            while (text.size() + 2 < size) {
                text += "0,";
            }
            break;
        default: {  // {"k0":{},"k1":{},...}
            text = "{";
            // The margin of 16 is more than one member needs at this size, where the longest is
            // like "k5985":{}, with 11 characters. The text so stays below `size`.
            for (std::size_t i = 0; text.size() + 16 < size; ++i) {
                text += "\"k" + std::to_string(i) + "\":{},";
            }
            text.back() = '}';
            return text;
        }
    }
    // The last character is the comma of the last element, and the closing bracket replaces it, as
    // JSON allows no trailing comma. This needs a `size` with room for at least one element, or
    // the opening bracket would be overwritten.
    text.back() = ']';
    return text;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list. random_ must stay
// declared before hubUptime_, whose value is drawn from it.
HubSimulator::HubSimulator(const SimulatorOptions& options)
    : options_(options),
      random_(options.seed != 0 ? options.seed : std::random_device{}()),
      hubUptime_(static_cast<std::uint64_t>(uniform(1e5, 8e6))) {
    hub_ = serialFor("HB", static_cast<std::uint64_t>(uniform(1e4, 9e4)));
    const auto first = static_cast<std::uint64_t>(uniform(1e4, 2e5));
    // There is at least one station even for a count of 0 or less. pick() depends on it, since it
    // takes a remainder by the number of stations.
    for (int i = 0; i < std::max(1, options.stations); ++i) {
        // The braces evaluate the draws from top to bottom, so moving a field changes the readings
        // that a seed gives. Steps of 7919 keep the serials distinct: 10,000 stations span about
        // 79 million, which fits in eight digits without wrapping.
        Station s{
            .serial = options.hostileSerials
                          ? hostileSerial(static_cast<std::size_t>(i))
                          : serialFor("ST", first + static_cast<std::uint64_t>(i) * 7919),
            .temperature = uniform(2, 24),
            .humidity = uniform(40, 90),
            .pressure = uniform(995, 1025),
            .wind = uniform(0.5, 5),
            .direction = uniform(0, 360),
            .battery = uniform(2.55, 2.75),
            .uptime = static_cast<std::uint64_t>(uniform(1e4, 5e6)),
        };
        // The serial is copied before the station is moved from. serials() keeps returning these
        // first serials even when random serials later replace those in the station records.
        serials_.push_back(s.serial);
        stations_.push_back(std::move(s));
    }
}

double HubSimulator::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

// The draw lies in [0, 1), so a probability of 0 never succeeds and 1 always does. Each call uses
// up a random number whatever the outcome.
bool HubSimulator::chance(double probability) {
    return uniform(0, 1) < probability;
}

// Temperature, humidity and pressure scale with the square root of the elapsed 3-second steps, as
// the spread of a random walk does. Sixty seconds are 20 steps, a factor of about 4.47, so
// temperature moves by at most 0.13 degrees. Wind, direction and battery take one plain step per
// call, whatever the time.
void HubSimulator::drift(Station& s, double seconds) {
    const double steps = std::max(1.0, seconds / kRapidInterval);
    const double scale = std::sqrt(steps);
    s.temperature = std::clamp(s.temperature + uniform(-0.03, 0.03) * scale, -30.0, 45.0);
    s.humidity = std::clamp(s.humidity + uniform(-0.2, 0.2) * scale, 5.0, 100.0);
    s.pressure = std::clamp(s.pressure + uniform(-0.02, 0.02) * scale, 960.0, 1050.0);
    s.wind = std::clamp(s.wind + uniform(-0.4, 0.4), 0.0, 25.0);
    // Adding 360 first keeps the result from going negative: 5 degrees minus 12 becomes 353, not
    // -7.
    s.direction = std::fmod(s.direction + uniform(-12, 12) + 360.0, 360.0);
    s.battery = std::clamp(s.battery + uniform(-0.002, 0.002), 2.4, 2.8);
}

// Turns have their own counter, because hub status uses up a slot of the mix without using a
// station. The reference points into stations_, so changes made by the caller persist.
HubSimulator::Station& HubSimulator::pick() {
    Station& s = stations_[turn_++ % stations_.size()];
    if (options_.randomSerials) {
        s.serial = serialFor("ST", random_());
    }
    return s;
}

// The counter advances for broken datagrams too, so a malformed share does not disturb the mix.
// With a share of 0 no random number is drawn here.
std::string HubSimulator::finish(std::string datagram) {
    ++counter_;
    if (options_.malformed > 0 && chance(options_.malformed)) {
        return broken(std::move(datagram));
    }
    return datagram;
}

std::string HubSimulator::broken(std::string datagram) {
    switch (random_() % 7) {
        case 0:  // cut short, as by a lossy bridge
            return datagram.substr(0, datagram.size() / 2);
        case 1:
            return "not json at all";
        case 2:  // a type in other letter case
            // The search relies on dump() writing no spaces around the colon. The marker is 8
            // characters long, so the three letters after it are raised: obs_st becomes OBS_st.
            if (const auto at = datagram.find("\"type\":\""); at != std::string::npos) {
                std::transform(datagram.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                               datagram.begin() + static_cast<std::ptrdiff_t>(at) + 11,
                               datagram.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                               [](char c) { return static_cast<char>(std::toupper(c)); });
            }
            return datagram;
        // Valid JSON of a known type, but the row has 3 values where observation() writes 18.
        case 3:
            return R"({"type":"obs_st","serial_number":"ST-BROKEN","obs":[[1,2,3]]})";
        // Well formed, but without a serial_number.
        case 4:
            return R"({"type":"rapid_wind","ob":[1,2,3]})";
        // The bytes ff and fe never occur in valid UTF-8.
        case 5:
            return "{\"type\":\"evt_precip\",\"serial_number\":\"ST-\xff\xfe\"}";
        // The whole packet inside an array: still valid JSON, but no longer an object at the top
        // level.
        default:
            return "[" + datagram + "]";
    }
}

std::string HubSimulator::observation(Station& s, double now) {
    const double solar = solarRadiation(now) * uniform(0.85, 1.0);
    const double rain = s.raining ? rounded(uniform(0.01, 0.4), 6) : 0.0;
    const bool storm = now < s.stormUntil;
    // The factors stay above 1 for gusts and below 1 for lulls, so lull, average and gust keep
    // their order in each row.
    const double gust = s.wind * uniform(1.2, 1.8);
    const double lull = s.wind * uniform(0.2, 0.7);
    // The row has no names, so a value is known only by its position. Inserting or moving one
    // shifts the meaning of those after it.
    const Ordered row = Ordered::array({
        static_cast<std::int64_t>(now), rounded(lull, 2), rounded(s.wind, 2), rounded(gust, 2),
        static_cast<int>(s.direction), 3, rounded(s.pressure, 2), rounded(s.temperature, 2),
        rounded(s.humidity, 2), static_cast<int>(solar * 120), rounded(solar / 95.0, 2),
        static_cast<int>(solar), rain, s.raining ? 1 : 0, storm ? static_cast<int>(uniform(2, 30)) : 0,
        storm ? static_cast<int>(uniform(1, 12)) : 0, rounded(s.battery, 3), 1});
    Ordered packet{{"serial_number", s.serial}, {"type", "obs_st"}, {"hub_sn", hub_},
                   {"obs", Ordered::array({row})}, {"firmware_revision", 176}};
    return finish(packet.dump());
}

std::string HubSimulator::rapidWind(Station& s, double now) {
    // The station drifts before the packet is built, so each rapid wind reading differs from the
    // last. Observations then report the wind these steps have led to.
    drift(s, kRapidInterval);
    Ordered packet{{"serial_number", s.serial},
                   {"type", "rapid_wind"},
                   {"hub_sn", hub_},
                   {"ob", Ordered::array({static_cast<std::int64_t>(now),
                                          rounded(s.wind * uniform(0.7, 1.3), 2),
                                          static_cast<int>(s.direction)})}};
    return finish(packet.dump());
}

std::string HubSimulator::deviceStatus(Station& s, double now) {
    // Uptime grows by a fixed 60 s per packet and does not look at `now`. In the steady mix it
    // therefore runs by packets, not by time.
    s.uptime += static_cast<std::uint64_t>(kObservationInterval);
    Ordered packet{{"serial_number", s.serial},
                   {"type", "device_status"},
                   {"hub_sn", hub_},
                   {"timestamp", static_cast<std::int64_t>(now)},
                   {"uptime", s.uptime},
                   {"voltage", rounded(s.battery, 3)},
                   {"firmware_revision", 176},
                   {"rssi", static_cast<int>(uniform(-80, -55))},
                   {"hub_rssi", static_cast<int>(uniform(-75, -50))},
                   {"sensor_status", 0},
                   {"debug", 0}};
    return finish(packet.dump());
}

std::string HubSimulator::hubStatus(double now) {
    hubUptime_ += static_cast<std::uint64_t>(kHubInterval);
    // The new serial is stored in hub_, so station packets built afterwards name it as their hub.
    if (options_.randomSerials) {
        hub_ = serialFor("HB", random_());
    }
    Ordered packet{{"serial_number", hub_},
                   {"type", "hub_status"},
                   {"firmware_revision", "194"},
                   {"uptime", hubUptime_},
                   {"rssi", static_cast<int>(uniform(-70, -30))},
                   {"timestamp", static_cast<std::int64_t>(now)},
                   {"reset_flags", "BOR,PIN,POR"},
                   {"seq", ++sequence_},
                   {"radio_stats", Ordered::array({25, 1, 0, 3, 16355})},
                   {"mqtt_stats", Ordered::array({1, 0})}};
    return finish(packet.dump());
}

std::string HubSimulator::precipitation(Station& s, double now) {
    Ordered packet{{"serial_number", s.serial},
                   {"type", "evt_precip"},
                   {"hub_sn", hub_},
                   {"evt", Ordered::array({static_cast<std::int64_t>(now)})}};
    return finish(packet.dump());
}

std::string HubSimulator::strike(Station& s, double now) {
    Ordered packet{{"serial_number", s.serial},
                   {"type", "evt_strike"},
                   {"hub_sn", hub_},
                   {"evt", Ordered::array({static_cast<std::int64_t>(now),
                                           static_cast<int>(uniform(1, 40)),
                                           static_cast<int>(uniform(100, 30000))})}};
    return finish(packet.dump());
}

std::vector<std::string> HubSimulator::due(double now) {
    std::vector<std::string> out;
    for (Station& s : stations_) {
        if (options_.randomSerials) {
            s.serial = serialFor("ST", random_());
        }
        // A late call makes up for what it missed, each packet with its own due time: if 3 is next
        // and `now` is 10, packets for 3, 6 and 9 are produced. A timer of 0 means not started and
        // is set to `now`, since counting up from 0 would yield decades of packets.
        while (s.nextRapid <= now) {
            const double at = s.nextRapid == 0 ? now : s.nextRapid;
            out.push_back(rapidWind(s, at));
            // The next time counts from the due time, not from `now`, so late polling does not
            // stretch the cadence.
            s.nextRapid = at + kRapidInterval;
        }
        while (s.nextObservation <= now) {
            const double at = s.nextObservation == 0 ? now : s.nextObservation;
            drift(s, 0);
            // At most one change of rain per observation. The event is sent only when rain starts,
            // and before the observation that first reports it.
            if (!s.raining && chance(0.04)) {
                s.raining = true;
                out.push_back(precipitation(s, at));
            } else if (s.raining && chance(0.15)) {
                s.raining = false;
            }
            // A new storm can start only after the last has ended, and lasts 5 to 30 minutes. The
            // next test sees the new end time, so the first strike may come in the same pass.
            if (s.stormUntil <= at && chance(0.02)) {
                s.stormUntil = at + uniform(300, 1800);
            }
            if (at < s.stormUntil && chance(0.6)) {
                out.push_back(strike(s, at));
            }
            out.push_back(observation(s, at));
            out.push_back(deviceStatus(s, at));
            s.nextObservation = at + kObservationInterval;
        }
    }
    while (nextHub_ <= now) {
        const double at = nextHub_ == 0 ? now : nextHub_;
        out.push_back(hubStatus(at));
        nextHub_ = at + kHubInterval;
    }
    return out;
}

std::string HubSimulator::wide(double now) {
    // The counter is advanced here because this path does not go through finish(). The malformed
    // share thus has no effect on wide datagrams.
    const std::uint64_t shape = counter_++;
    const bool hub = shape % 2 == 1;
    if (hub && options_.randomSerials) {
        hub_ = serialFor("HB", random_());
    }
    // dump() on the serial adds the quotes and escapes control characters, which plain joining
    // would leave raw and invalid in JSON. pick() runs only for device status, so stations advance
    // on every second datagram.
    const std::string head =
        hub ? R"({"serial_number":)" + Ordered(hub_).dump() + R"(,"type":"hub_status","timestamp":)"
            : R"({"serial_number":)" + Ordered(pick().serial).dump() + R"(,"type":"device_status","hub_sn":)" +
                  Ordered(hub_).dump() + R"(,"timestamp":)";
    const std::string start = head + std::to_string(static_cast<std::int64_t>(now)) + R"(,"wide":)";
    // Made once per shape, so the flood goes as fast as the socket takes it.
    static const std::string values[] = {wideValue(0, kWideSize - 256), wideValue(1, kWideSize - 256),
                                         wideValue(2, kWideSize - 256)};
    // Halving first gives each value to a device status and then a hub status: shapes 0 to 5 use
    // values 0, 0, 1, 1, 2, 2.
    const std::string& value = values[(shape / 2) % std::size(values)];
    // Spaces before the closing brace, which JSON ignores, bring the datagram to exactly
    // kWideSize. The subtraction is unsigned, so the start must fit in the 256 bytes that the
    // values leave free.
    return start + value + std::string(kWideSize - start.size() - value.size() - 1, ' ') + "}";
}

std::string HubSimulator::changingTitle(double now) {
    Station& s = pick();
    // A tenth of a degree more each time, over a range of 40 degrees.
    s.temperature = -10.0 + static_cast<double>(counter_ % 400) / 10.0;
    // observation() advances the counter through finish(), so the next call gets a new
    // temperature: -10.0 for 0, -9.9 for 1, 29.9 for 399, then -10.0 again. drift() is left out,
    // as it would blur these steps.
    return observation(s, now);
}

std::string HubSimulator::next(double now) {
    if (options_.flood == Flood::Wide) {
        return wide(now);
    }
    if (options_.flood == Flood::Title) {
        return changingTitle(now);
    }
    // The packet builders advance the counter through finish(), so each call moves on one slot. At
    // 43 the slot is 20 and an observation follows.
    const std::uint64_t slot = counter_ % kMixLength;
    if (slot == 20) {
        Station& s = pick();
        // A full minute of drift in one step, as the mix has no clock of its own to spread it
        // over.
        drift(s, kObservationInterval);
        return observation(s, now);
    }
    if (slot == 21) {
        return deviceStatus(pick(), now);
    }
    if (slot == 22) {
        return hubStatus(now);
    }
    return rapidWind(pick(), now);
}

}  // namespace skerrow::sim
