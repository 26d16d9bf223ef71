// SPDX-License-Identifier: GPL-3.0-or-later
// Any datagram: read it with the fast reader and judge it again with the JSON tree's reader,
// which must agree on the verdict, the members and the numbers; then fold what is accepted
// into a station twice, as a repeated packet would be, and print what the panel shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/packet_parser.hpp"

namespace {

using skerrow::Json;
using skerrow::PacketParser;

// The verdict of the tree's reader: true or false, or nullopt where it cannot be told here
// (a long serial that needs counting by characters).
std::optional<bool> treeVerdict(std::string_view bytes, const Json& tree) {
    if (!tree.is_object()) {
        return false;
    }
    const Json* type = PacketParser::member(tree, "type");
    const Json* serial = PacketParser::member(tree, "serial_number");
    if (type == nullptr || !type->is_string() ||
        std::find(PacketParser::kKnownTypes.begin(), PacketParser::kKnownTypes.end(),
                  type->get<std::string>()) == PacketParser::kKnownTypes.end()) {
        return false;
    }
    if (serial == nullptr || !serial->is_string() || serial->get<std::string>().empty()) {
        return false;
    }
    if (serial->get<std::string>().size() > PacketParser::kMaxSerialLength) {
        return std::nullopt;
    }
    if (*type == "obs_st") {
        const Json* obs = PacketParser::member(tree, "obs");
        return obs != nullptr && obs->is_array() && !obs->empty() &&
               std::all_of(obs->begin(), obs->end(), [](const Json& row) { return row.is_array(); }) &&
               obs->front().size() >= 18 && PacketParser::number(&obs->front()[0]).has_value();
    }
    if (*type == "rapid_wind") {
        const Json* ob = PacketParser::member(tree, "ob");
        return ob != nullptr && ob->is_array() && ob->size() >= 3 && PacketParser::number(&(*ob)[0]).has_value();
    }
    (void)bytes;
    return true;
}

// The arrays and objects around the deepest value (an empty one adds no level), counted
// without recursion: the tree may be thousands of levels deep.
std::size_t depth(const Json& root) {
    std::size_t deepest = 0;
    std::vector<std::pair<const Json*, std::size_t>> pending = {{&root, 0}};
    while (!pending.empty()) {
        const auto [value, level] = pending.back();
        pending.pop_back();
        if (!value->is_structured() || value->empty()) {
            continue;
        }
        deepest = std::max(deepest, level + 1);
        for (const Json& child : *value) {
            pending.emplace_back(&child, level + 1);
        }
    }
    return deepest;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto packet = PacketParser::read({data, size});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The tree's reader takes a NUL byte for the end of the text; leave those inputs to the
    // fast reader alone. Both roads of read() refuse what nests too deep.
    if (size <= PacketParser::kMaxDatagramSize && bytes.find('\0') == std::string_view::npos) {
        const Json tree = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
        if (depth(tree) > PacketParser::kMaxNesting) {
            check(!packet);
        } else if (const auto verdict = treeVerdict(bytes, tree)) {
            check(packet.has_value() == *verdict);
        }
        if (packet) {
            check(packet->text.tree() == tree);
            const skerrow::DecodedPacket reduced = PacketParser::reduce(tree);
            check(reduced.type == packet->type && reduced.serial == packet->serial &&
                  reduced.hub == packet->hub && reduced.values == packet->values);
        }
    }
    if (!packet) {
        return 0;
    }
    skerrow::WeatherStation station{.id = "ST-00000001"};
    constexpr skerrow::TimePoint kNow = 1'700'000'000.0;
    PacketParser::apply(*packet, station, "192.168.1.2", kNow);
    PacketParser::apply(*packet, station, "192.168.1.2", kNow + 1);
    check(packet->text.pretty(65536).has_value());
    (void)station.stale(kNow);
    (void)station.temperature();
    return 0;
}
