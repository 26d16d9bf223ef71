#include "model/packet_parser.hpp"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace skerrow {

namespace {

constexpr std::size_t kObservationFields = 18;
constexpr std::size_t kRapidFields = 3;
constexpr std::size_t kStrikeFields = 3;

const std::string* textMember(const Json& object, std::string_view key) {
    const Json* value = PacketParser::member(object, key);
    return value != nullptr && value->is_string() ? value->get_ptr<const std::string*>()
                                                  : nullptr;
}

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

// True when no array or object in the text lies more than `limit` levels deep. Brackets
// inside strings do not count; the text need not be valid JSON.
bool nestingWithin(std::span<const std::uint8_t> data, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const std::uint8_t byte : data) {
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
            if (++depth > limit) {
                return false;
            }
        } else if ((byte == ']' || byte == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool validSerial(const Json& packet) {
    const std::string* serial = textMember(packet, "serial_number");
    if (serial == nullptr || serial->empty()) {
        return false;
    }
    // Every character takes at least one byte, so a short text needs no counting.
    return serial->size() <= PacketParser::kMaxSerialLength ||
           characterCount(*serial, PacketParser::kMaxSerialLength) <=
               PacketParser::kMaxSerialLength;
}

bool validObservation(const Json& packet) {
    const Json* obs = PacketParser::member(packet, "obs");
    if (obs == nullptr || !obs->is_array() || obs->empty()) {
        return false;
    }
    if (!std::all_of(obs->begin(), obs->end(), [](const Json& row) { return row.is_array(); })) {
        return false;
    }
    const Json& first = obs->front();
    return first.size() >= kObservationFields && PacketParser::number(&first[0]).has_value();
}

bool validRapidWind(const Json& packet) {
    const Json* ob = PacketParser::member(packet, "ob");
    return ob != nullptr && ob->is_array() && ob->size() >= kRapidFields &&
           PacketParser::number(&(*ob)[0]).has_value();
}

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

void applyObservation(const Packet& packet, WeatherStation& station, TimePoint now) {
    const Json* obs = PacketParser::member(packet, "obs");
    if (obs == nullptr || !obs->is_array() || obs->empty() ||
        !std::all_of(obs->begin(), obs->end(), [](const Json& row) { return row.is_array(); })) {
        return;
    }
    Numbers v = PacketParser::values(&obs->back());
    if (!acceptSample(v, station.observationTime, now)) {
        return;
    }
    station.observationTime = v[0];
    station.observation = std::move(v);
}

void applyRapidWind(const Packet& packet, WeatherStation& station, TimePoint now) {
    Numbers v = PacketParser::values(PacketParser::member(packet, "ob"));
    if (!acceptSample(v, station.rapidTime, now)) {
        return;
    }
    station.rapidTime = v[0];
    station.rapid = std::move(v);
}

void applyPrecipitation(const Packet& packet, WeatherStation& station) {
    const Numbers v = PacketParser::values(PacketParser::member(packet, "evt"));
    if (!v.empty() && v[0]) {
        station.rainStart = v[0];
    }
}

void applyStrike(const Packet& packet, WeatherStation& station) {
    const Numbers v = PacketParser::values(PacketParser::member(packet, "evt"));
    if (v.size() >= kStrikeFields && v[0]) {
        station.lightningTime = v[0];
        station.lightningDistance = v[1];
        station.lightningEnergy = v[2];
    }
}

}  // namespace

const Json* PacketParser::member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<Packet> PacketParser::decode(std::span<const std::uint8_t> data) {
    if (data.size() > kMaxDatagramSize || !nestingWithin(data, kMaxNesting)) {
        return std::nullopt;
    }
    Packet packet = Json::parse(data.begin(), data.end(), nullptr, /*allow_exceptions=*/false);
    if (!packet.is_object()) {  // also a parse error, which yields a discarded value
        return std::nullopt;
    }
    const std::string* type = textMember(packet, "type");
    if (type == nullptr ||
        std::find(kKnownTypes.begin(), kKnownTypes.end(), *type) == kKnownTypes.end()) {
        return std::nullopt;
    }
    if (!validSerial(packet)) {
        return std::nullopt;
    }
    if (*type == "obs_st" && !validObservation(packet)) {
        return std::nullopt;
    }
    if (*type == "rapid_wind" && !validRapidWind(packet)) {
        return std::nullopt;
    }
    return packet;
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

void PacketParser::apply(const Packet& packet, WeatherStation& station, std::string_view address,
                         TimePoint now) {
    const std::string* typeText = textMember(packet, "type");
    if (typeText == nullptr) {
        return;
    }
    const std::string type = *typeText;
    station.address = address;
    station.lastSeen = now;
    if (const std::string* hub = textMember(packet, "hub_sn")) {
        station.hub = *hub;
    }
    if (auto text = prettyText(packet)) {
        station.packets[type] = std::move(*text);
    }

    if (type == "obs_st") {
        applyObservation(packet, station, now);
    } else if (type == "rapid_wind") {
        applyRapidWind(packet, station, now);
    } else if (type == "device_status") {
        station.device = packet;
    } else if (type == "evt_precip") {
        applyPrecipitation(packet, station);
    } else if (type == "evt_strike") {
        applyStrike(packet, station);
    }
}

}  // namespace skerrow
