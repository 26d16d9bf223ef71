// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/packet_parser.hpp"

#include <simdjson.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace skerrow {

// A comparison with a view knows the literal's length and checks the lengths first.
using namespace std::string_view_literals;

namespace {

constexpr std::size_t kObservationFields = 18;
constexpr std::size_t kRapidFields = 3;
constexpr std::size_t kStrikeFields = 3;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The members that decoding judges, gathered from either reader. Where a key repeats, the
// last one counts, as it does in the tree.
struct Members {
    std::optional<std::string> type;
    std::optional<std::string> serial;
    std::optional<std::string> hub;
    bool rowsUsable = false;  // "obs" is a non-empty array whose every element is an array
    std::size_t firstRowSize = 0;
    bool firstRowTimed = false;  // number() of the first row's position 0 is a number
    Numbers values;              // as DecodedPacket::values
    OptionalNumber voltage;      // as DecodedPacket::voltage
};

// Counts extended grapheme clusters, the characters a user sees, up to `limit` + 1.
std::size_t characterCount(const std::string& text, std::size_t limit) {
    const bool simple = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '\r';
    });
    if (simple) {
        return text.size();
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) {
        return text.size();  // cannot happen with ICU's built-in data; bytes are an upper bound
    }
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    it->setText(unicode);
    std::size_t count = 0;
    for (it->first(); it->next() != icu::BreakIterator::DONE && count <= limit;) {
        ++count;
    }
    return count;
}

bool isJsonSpace(std::uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

// True when no value in the text lies inside more than `limit` arrays and objects, the
// rule the fast reader applies with a depth of `limit` + 1: an empty array or object adds
// no level. Brackets inside strings do not count; the text need not be valid JSON.
bool nestingWithin(std::span<const std::uint8_t> data, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint8_t byte = data[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (byte == '\\') {
                escaped = true;
            } else if (byte == '"') {
                inString = false;
            }
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            std::size_t next = i + 1;
            while (next < data.size() && isJsonSpace(data[next])) {
                ++next;
            }
            if (next < data.size() && data[next] == (byte == '[' ? ']' : '}')) {
                i = next;  // empty: no level, and its closing bracket closes none
            } else if (++depth > limit) {
                return false;
            }
        } else if ((byte == ']' || byte == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool accepted(const Members& m) {
    if (!m.type || std::find(PacketParser::kKnownTypes.begin(), PacketParser::kKnownTypes.end(),
                             *m.type) == PacketParser::kKnownTypes.end()) {
        return false;
    }
    if (!m.serial || m.serial->empty()) {
        return false;
    }
    // Every character takes at least one byte, so a short text needs no counting.
    if (m.serial->size() > PacketParser::kMaxSerialLength &&
        characterCount(*m.serial, PacketParser::kMaxSerialLength) > PacketParser::kMaxSerialLength) {
        return false;
    }
    if (*m.type == "obs_st"sv) {
        return m.rowsUsable && m.firstRowSize >= kObservationFields && m.firstRowTimed;
    }
    if (*m.type == "rapid_wind"sv) {
        return m.values.size() >= kRapidFields && m.values[0].has_value();
    }
    return true;
}

DecodedPacket reduced(Members&& m, JsonText text) {
    return {.type = std::move(m.type).value_or(std::string()),
            .serial = std::move(m.serial),
            .hub = std::move(m.hub),
            .values = std::move(m.values),
            .voltage = m.voltage,
            .text = std::move(text)};
}

// ---- the tree ---------------------------------------------------------------------------

std::optional<std::string> textOf(const Json* value) {
    return value != nullptr && value->is_string() ? std::optional(value->get<std::string>())
                                                  : std::nullopt;
}

Members gather(const Json& packet) {
    Members m{.type = textOf(PacketParser::member(packet, "type")),
              .serial = textOf(PacketParser::member(packet, "serial_number")),
              .hub = textOf(PacketParser::member(packet, "hub_sn"))};
    if (!m.type) {
        return m;
    }
    if (*m.type == "obs_st"sv) {
        const Json* obs = PacketParser::member(packet, "obs");
        m.rowsUsable = obs != nullptr && obs->is_array() && !obs->empty() &&
                       std::all_of(obs->begin(), obs->end(),
                                   [](const Json& row) { return row.is_array(); });
        if (m.rowsUsable) {
            const Json& first = obs->front();
            m.firstRowSize = first.size();
            m.firstRowTimed = !first.empty() && PacketParser::number(&first[0]).has_value();
            m.values = PacketParser::values(&obs->back());
        }
    } else if (*m.type == "rapid_wind"sv) {
        m.values = PacketParser::values(PacketParser::member(packet, "ob"));
    } else if (*m.type == "evt_precip"sv || *m.type == "evt_strike"sv) {
        m.values = PacketParser::values(PacketParser::member(packet, "evt"));
    } else if (*m.type == "device_status"sv) {
        m.voltage = PacketParser::number(PacketParser::member(packet, "voltage"));
    }
    return m;
}

// ---- simdjson ---------------------------------------------------------------------------

using Element = simdjson::dom::element;
using Kind = simdjson::dom::element_type;

OptionalNumber numberOf(Element element) {
    double result = 0;
    switch (element.type()) {
    case Kind::INT64:
        result = static_cast<double>(int64_t(element));
        break;
    case Kind::UINT64:
        result = static_cast<double>(uint64_t(element));
        break;
    case Kind::DOUBLE:
        result = double(element);
        break;
    default:
        return std::nullopt;
    }
    return std::isfinite(result) ? OptionalNumber(result) : std::nullopt;
}

Numbers valuesOf(const std::optional<Element>& element) {
    Numbers result;
    if (!element || !element->is_array()) {
        return result;
    }
    const simdjson::dom::array array(*element);
    result.reserve(array.size());
    for (const Element item : array) {
        result.push_back(numberOf(item));
    }
    return result;
}

std::optional<std::string> textOf(const std::optional<Element>& element) {
    if (!element || !element->is_string()) {
        return std::nullopt;
    }
    return std::string(std::string_view(*element));
}

Members gather(simdjson::dom::object packet) {
    std::optional<Element> type, serial, hub, obs, ob, evt, voltage;
    for (const auto field : packet) {
        const std::string_view key = field.key;
        if (key == "type") {
            type = field.value;
        } else if (key == "serial_number") {
            serial = field.value;
        } else if (key == "hub_sn") {
            hub = field.value;
        } else if (key == "obs") {
            obs = field.value;
        } else if (key == "ob") {
            ob = field.value;
        } else if (key == "evt") {
            evt = field.value;
        } else if (key == "voltage") {
            voltage = field.value;
        }
    }
    Members m{.type = textOf(type), .serial = textOf(serial), .hub = textOf(hub)};
    if (!m.type) {
        return m;
    }
    if (*m.type == "obs_st"sv) {
        if (obs && obs->is_array()) {
            const simdjson::dom::array rows(*obs);
            m.rowsUsable = rows.size() > 0 && std::all_of(rows.begin(), rows.end(), [](Element row) {
                               return row.is_array();
                           });
            if (m.rowsUsable) {
                const simdjson::dom::array first(rows.at(0).value_unsafe());
                m.firstRowSize = first.size();
                m.firstRowTimed = m.firstRowSize > 0 && numberOf(first.at(0).value_unsafe());
                Element last;
                for (const Element row : rows) {
                    last = row;
                }
                m.values = valuesOf(last);
            }
        }
    } else if (*m.type == "rapid_wind"sv) {
        m.values = valuesOf(ob);
    } else if (*m.type == "evt_precip"sv || *m.type == "evt_strike"sv) {
        m.values = valuesOf(evt);
    } else if (*m.type == "device_status"sv && voltage) {
        m.voltage = numberOf(*voltage);
    }
    return m;
}

// This thread's parser, sized for the largest datagram and limited to kMaxNesting levels
// (it refuses a document as soon as `max_depth` arrays and objects that are not empty are
// open, hence the one more); null when it could not be allocated.
simdjson::dom::parser* threadParser() {
    thread_local simdjson::dom::parser parser;
    thread_local const bool ready =
        parser.allocate(PacketParser::kMaxDatagramSize, PacketParser::kMaxNesting + 1) == simdjson::SUCCESS;
    return ready ? &parser : nullptr;
}

// The slow road, for numbers that simdjson does not take but the JSON grammar allows (an
// integer beyond 64 bits reads as a double) and those it rightly refuses (1e999): the
// tree's reader decides. The packet keeps the text as received: written back from the tree,
// numbers such as 1e14 would grow, and the stored size would no longer be the datagram's.
std::optional<DecodedPacket> readByTree(std::string_view json) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
    if (!nestingWithin(data, PacketParser::kMaxNesting)) {
        return std::nullopt;
    }
    const Packet packet = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (!packet.is_object()) {  // also a parse error, which yields a discarded value
        return std::nullopt;
    }
    Members m = gather(packet);
    if (!accepted(m)) {
        return std::nullopt;
    }
    return reduced(std::move(m), JsonText::trusted(json));
}

}  // namespace

std::optional<DecodedPacket> PacketParser::read(std::span<const std::uint8_t> data) {
    if (data.size() > kMaxDatagramSize) {
        return std::nullopt;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    const std::string_view json = bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
    simdjson::dom::parser* parser = threadParser();
    if (parser == nullptr) {
        return readByTree(json);
    }
    const auto document = parser->parse(json.data(), json.size());
    if (document.error() == simdjson::NUMBER_ERROR) {
        return readByTree(json);
    }
    simdjson::dom::object object;
    if (document.get_object().get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    Members m = gather(object);
    if (!accepted(m)) {
        return std::nullopt;
    }
    return reduced(std::move(m), JsonText::trusted(json));
}

std::optional<Packet> PacketParser::decode(std::span<const std::uint8_t> data) {
    auto packet = read(data);
    if (!packet) {
        return std::nullopt;
    }
    return packet->text.tree();
}

DecodedPacket PacketParser::reduce(const Packet& packet) {
    bool printable = true;
    std::string text;
    try {
        text = packet.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::exception&) {
        printable = false;
        text = packet.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    DecodedPacket result = reduced(gather(packet), JsonText::trusted(std::move(text)));
    result.printable = printable;
    return result;
}

const Json* PacketParser::member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

OptionalNumber PacketParser::number(const Json* value) {
    if (value == nullptr || !value->is_number()) {  // is_number() is false for booleans
        return std::nullopt;
    }
    const double result = value->get<double>();
    return std::isfinite(result) ? OptionalNumber(result) : std::nullopt;
}

Numbers PacketParser::values(const Json* value) {
    Numbers result;
    if (value == nullptr || !value->is_array()) {
        return result;
    }
    result.reserve(value->size());
    for (const Json& element : *value) {
        result.push_back(number(&element));
    }
    return result;
}

std::optional<std::string> PacketParser::prettyText(const Json& value) {
    try {
        // Members are already sorted (std::map); strict handling rejects invalid UTF-8.
        return value.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::strict);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

namespace {

// The shared time rules of observations and rapid wind samples.
bool acceptSample(const Numbers& v, const std::optional<TimePoint>& stored, TimePoint now) {
    if (v.empty() || !v[0]) {
        return false;
    }
    const double t = *v[0];
    if (!(t > 0.0 && t <= now + PacketParser::kMaxFutureSeconds)) {
        return false;
    }
    return !stored || t >= *stored;
}

// Everything apply() does but storing the packet's text; false for a packet without a type,
// which changes nothing.
bool applyReadings(const DecodedPacket& packet, WeatherStation& station, std::string_view address,
                   TimePoint now) {
    const std::string& type = packet.type;
    if (type.empty()) {
        return false;
    }
    station.address = address;
    station.lastSeen = now;
    if (packet.hub) {
        station.hub = *packet.hub;
    }
    const Numbers& v = packet.values;
    if (type == "obs_st"sv) {
        if (acceptSample(v, station.observationTime, now)) {
            station.observationTime = v[0];
            station.observation = v;
        }
    } else if (type == "rapid_wind"sv) {
        if (acceptSample(v, station.rapidTime, now)) {
            station.rapidTime = v[0];
            station.rapid = v;
        }
    } else if (type == "device_status"sv) {
        station.voltage = packet.voltage;
    } else if (type == "evt_precip"sv) {
        if (!v.empty() && v[0]) {
            station.rainStart = v[0];
        }
    } else if (type == "evt_strike"sv) {
        if (v.size() >= kStrikeFields && v[0]) {
            station.lightningTime = v[0];
            station.lightningDistance = v[1];
            station.lightningEnergy = v[2];
        }
    }
    return true;
}

}  // namespace

void PacketParser::apply(const DecodedPacket& packet, WeatherStation& station,
                         std::string_view address, TimePoint now) {
    if (!applyReadings(packet, station, address, now)) {
        return;
    }
    if (packet.type == "device_status"sv) {
        station.device = packet.text;
    }
    if (packet.printable) {
        station.packets[packet.type] = packet.text;
    }
}

void PacketParser::applyTaking(DecodedPacket& packet, WeatherStation& station, std::string_view address,
                               TimePoint now) {
    if (!applyReadings(packet, station, address, now)) {
        return;
    }
    if (packet.type == "device_status"sv) {
        station.device = packet.text;
    }
    if (packet.printable) {
        std::swap(station.packets[packet.type], packet.text);
    }
}

void PacketParser::apply(const Packet& packet, WeatherStation& station, std::string_view address,
                         TimePoint now) {
    apply(reduce(packet), station, address, now);
}

}  // namespace skerrow
