// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/json_text.hpp"
#include "model/time_point.hpp"

namespace skerrow {

// A decoded datagram as a tree: a JSON object, exactly as read.
using Packet = Json;

using OptionalNumber = std::optional<double>;
// Keeps the positions of the JSON array it came from; unusable elements are nullopt in place.
using Numbers = std::vector<OptionalNumber>;

// Everything known about one station since launch: the latest value of each kind, no history.
// A plain value; only PacketParser::apply changes one.
struct WeatherStation {
    std::string id;       // serial number, always "ST-..."
    std::string hub;      // "hub_sn" of the last packet that carried it as text
    std::string address;  // dotted-decimal sender of the latest packet
    TimePoint lastSeen = kDistantPast;  // local clock time of the latest applied packet
    std::optional<TimePoint> observationTime;  // packet time of `observation`
    std::optional<TimePoint> rapidTime;        // packet time of `rapid`
    Numbers observation;  // latest "obs_st" row, all positions
    Numbers rapid;        // latest "rapid_wind" "ob"
    JsonText device;      // latest "device_status", whole
    OptionalNumber voltage;  // its "voltage", when a finite number
    // Packet type -> the latest packet of that type, whole. At most 64 KiB each: the
    // largest datagram decoding accepts.
    std::map<std::string, JsonText> packets;
    std::optional<TimePoint> rainStart;
    std::optional<TimePoint> lightningTime;
    OptionalNumber lightningDistance;  // km
    OptionalNumber lightningEnergy;

    // observation[index], or nullopt outside the row.
    [[nodiscard]] OptionalNumber value(std::ptrdiff_t index) const;
    // Air temperature in °C (position 7); nullopt when the row is shorter than 8.
    [[nodiscard]] OptionalNumber temperature() const;
    // True when the observation is older than three report intervals (at least 180 s).
    // Without an observation a station is always stale.
    [[nodiscard]] bool stale() const;
    [[nodiscard]] bool stale(TimePoint now) const;
    // How old the observation may grow before the station counts as stale: 180 s, or three
    // report intervals when those are longer.
    [[nodiscard]] double staleThreshold() const;

    bool operator==(const WeatherStation&) const = default;
};

}  // namespace skerrow
