// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/weather_station.hpp"

namespace skerrow {

// A datagram that decoding accepted, reduced to what ingest and apply use. Freeing it costs
// a few deallocations whatever the datagram held: the packet stays one compact text.
struct DecodedPacket {
    std::string type;  // empty only when reduced from a tree without a text "type"
    std::optional<std::string> serial;  // "serial_number" when it is text
    std::optional<std::string> hub;     // "hub_sn" when it is text
    // What the type's rule reads, each element with the rules of PacketParser::number: the
    // last row of "obs" for "obs_st" (empty unless "obs" is a non-empty array of arrays),
    // "ob" for "rapid_wind", "evt" for "evt_precip" and "evt_strike"; empty otherwise.
    Numbers values;
    OptionalNumber voltage;  // "voltage" of a "device_status", with the rules of number()
    JsonText text;  // the whole packet
    bool printable = true;  // false when `text` had to replace bytes that were not UTF-8
};

// Stateless functions that turn the hub's datagrams into packets and fold packets into
// station records. All are pure except `apply`, which changes only the record it is given.
struct PacketParser {
    PacketParser() = delete;

    static constexpr std::size_t kMaxDatagramSize = 65535;
    static constexpr std::size_t kMaxSerialLength = 99;  // user-perceived characters
    static constexpr double kMaxFutureSeconds = 300.0;
    // The hub's packets nest three levels deep. Deeper texts are refused: pretty-printing
    // grows with the square of the depth, and copying and printing recurse once per level.
    // A packet may hold values inside at most this many arrays and objects (the packet's
    // own object counts; an empty array or object adds no level), on either reader.
    static constexpr std::size_t kMaxNesting = 32;
    static constexpr std::array<std::string_view, 6> kKnownTypes = {
        "obs_st", "rapid_wind", "device_status", "hub_status", "evt_precip", "evt_strike"};

    // The packet held by one datagram, or nullopt when the datagram is not a usable packet:
    // too large, nested too deep, not a JSON object in UTF-8, unknown "type", bad
    // "serial_number", or an "obs_st" / "rapid_wind" without a usable first row. A UTF-8
    // byte order mark before the text is skipped. Never throws. Safe on any thread; each
    // thread keeps one parser of its own (about 1 MB once it has read a large datagram).
    static std::optional<DecodedPacket> read(std::span<const std::uint8_t> data);

    // read(), as a tree.
    static std::optional<Packet> decode(std::span<const std::uint8_t> data);

    // A tree reduced as read() reduces a datagram, without judging it.
    static DecodedPacket reduce(const Packet& packet);

    // A finite JSON number as a double; nullopt for an absent value (nullptr), null,
    // booleans, texts, arrays and objects.
    static OptionalNumber number(const Json* value);

    // `number` of each element of a JSON array, positions kept; empty for anything else.
    static Numbers values(const Json* value);

    // Folds an accepted station packet into `station`. Every packet updates `address`,
    // `lastSeen` (= now), `hub` and `packets[type]`; the readings of its type are taken only
    // when they pass the time rules (observations and rapid wind: 0 < t <= now + 300 s and
    // not older than the stored sample). A packet without a type changes nothing.
    static void apply(const DecodedPacket& packet, WeatherStation& station,
                      std::string_view address, TimePoint now = currentTime());
    static void apply(const Packet& packet, WeatherStation& station, std::string_view address,
                      TimePoint now = currentTime());
    // apply(), moving the packet's text into the record instead of sharing it; `packet.text`
    // is left holding the text it replaced (the empty object when there was none), so that
    // the caller decides on which thread that one is freed.
    static void applyTaking(DecodedPacket& packet, WeatherStation& station, std::string_view address,
                            TimePoint now = currentTime());

    // `value` as pretty-printed JSON with members sorted by key at every level, or nullopt
    // when it cannot be written as valid UTF-8.
    static std::optional<std::string> prettyText(const Json& value);
    static std::optional<std::string> prettyText(const JsonText& value) { return value.pretty(); }

    // The member `key` of a JSON object, or nullptr when absent or `object` is no object.
    static const Json* member(const Json& object, std::string_view key);
};

}  // namespace skerrow
