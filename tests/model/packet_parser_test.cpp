// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/packet_parser.hpp"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Feeds datagrams to the packet parser and checks what it accepts, what it reads out and how a
// station changes. Decoding judges the shape of a packet: its JSON, type, serial and rows.
// Applying then judges times and values against the clock and what the station already holds.
// Several tests compare a fast reader with one that goes through the full JSON tree and expect the
// same answer. The fixture tests build up one station packet by packet, so the order of their
// calls matters. All of them use this fixed present time, which makes the time limits exact.
constexpr TimePoint kNow = 1'700'000'000.0;

// Passes the characters on as raw bytes with an explicit length, so a text may hold invalid UTF-8
// or control characters. The view must stay valid only for the call as far as the tests here need:
// they look at the returned packet alone.
std::optional<Packet> decode(std::string_view text) {
    return PacketParser::decode(
        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// A file that cannot be opened gives an empty list and no error, so the caller has to check the
// number of lines before it trusts a loop over them.
std::vector<std::string> fixtureLines() {
    std::ifstream file(SKERROW_TEST_DATA "/datagrams.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A full observation row: 18 positions with the time first.
std::string row(double time, const std::string& rest = "1,2,3,4,5,6,20.5,8,9,10,11,12,13,14,15,16,1") {
    // Json writes the time with enough digits to read back as the same double, which the exact
    // comparisons of times such as kNow - 60.25 need. The default rest holds 17 values and puts
    // 20.5 at position 7, the temperature.
    return "[" + Json(time).dump() + "," + rest + "]";
}

TEST(PacketParser, AcceptsEveryCapturedDatagram) {
    const auto lines = fixtureLines();
    // Without this count, a missing data file would leave the loop below with nothing to do and
    // the test would pass.
    ASSERT_EQ(lines.size(), 8U);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const auto packet = decode(line);
        ASSERT_TRUE(packet);
        // Comparing with a plain parse of the line shows that decoding neither drops nor changes a
        // member.
        EXPECT_EQ(*packet, Json::parse(line));
    }
}

TEST(PacketParser, AcceptsUpTo65535Bytes) {
    const std::string packet = R"({"type":"evt_precip","serial_number":"ST-1"})";
    // Trailing spaces are valid JSON, so the padded packet differs from a good one in length only.
    // One more space makes 65536 bytes and must be refused for its size.
    std::string datagram = packet + std::string(65535 - packet.size(), ' ');
    EXPECT_TRUE(decode(datagram));
    datagram += ' ';
    EXPECT_FALSE(decode(datagram));
}

TEST(PacketParser, RejectsDatagramsThatAreNoUsablePacket) {
    // One character over the limit: a serial of 99 is accepted in a later test.
    const std::string serial100(100, 'S');
    struct Case {
        const char* name;
        std::string text;
    };
    // The first obs row must have 18 values: 17 is refused even if the second row is complete.
    // Later rows may be shorter but must be arrays, so a bare 5 among them spoils the packet. An
    // ob needs three values, and its time must be a number.
    const Case cases[] = {
        {"empty", ""},
        {"array", R"([{"type":"evt_precip","serial_number":"ST-1"}])"},
        {"bare number", "1"},
        {"truncated", R"({"type":"evt_precip","serial_number":"ST-1")"},
        {"trailing garbage", R"({"type":"evt_precip","serial_number":"ST-1"} x)"},
        {"invalid UTF-8", "{\"type\":\"evt_precip\",\"serial_number\":\"ST-\xff\"}"},
        {"number overflow", R"({"type":"evt_precip","serial_number":"ST-1","evt":[1e999]})"},
        {"no type", R"({"serial_number":"ST-1"})"},
        {"type not text", R"({"type":1,"serial_number":"ST-1"})"},
        {"type in capitals", R"({"type":"OBS_ST","serial_number":"ST-1"})"},
        {"unknown type", R"({"type":"light_debug","serial_number":"ST-1"})"},
        {"no serial", R"({"type":"evt_precip"})"},
        {"serial a number", R"({"type":"evt_precip","serial_number":12})"},
        {"serial empty", R"({"type":"evt_precip","serial_number":""})"},
        {"serial 100 characters",
         R"({"type":"evt_precip","serial_number":")" + serial100 + R"("})"},
        {"obs missing", R"({"type":"obs_st","serial_number":"ST-1"})"},
        {"obs empty", R"({"type":"obs_st","serial_number":"ST-1","obs":[]})"},
        {"obs not array", R"({"type":"obs_st","serial_number":"ST-1","obs":{}})"},
        {"obs first row 17, second 18",
         R"({"type":"obs_st","serial_number":"ST-1","obs":[[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)" +
             row(1) + "]}"},
        {"obs time null", R"({"type":"obs_st","serial_number":"ST-1","obs":[)" +
                              row(1).replace(1, 1, "null") + "]}"},
        {"obs time true", R"({"type":"obs_st","serial_number":"ST-1","obs":[)" +
                              row(1).replace(1, 1, "true") + "]}"},
        {"obs time text", R"({"type":"obs_st","serial_number":"ST-1","obs":[)" +
                              row(1).replace(1, 1, "\"1\"") + "]}"},
        {"obs with a non-array row",
         R"({"type":"obs_st","serial_number":"ST-1","obs":[)" + row(1) + ",5]}"},
        {"ob of 2", R"({"type":"rapid_wind","serial_number":"ST-1","ob":[1,2]})"},
        {"ob time null", R"({"type":"rapid_wind","serial_number":"ST-1","ob":[null,2,3]})"},
        {"ob not array", R"({"type":"rapid_wind","serial_number":"ST-1","ob":"1,2,3"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decode(c.text));
    }
}

// One limit on both roads: the fast reader, and the tree's reader that takes numbers the
// fast one cannot (an integer beyond 64 bits sends a packet there). Depth counts the arrays
// and objects around the deepest value, the packet's own object included.
TEST(PacketParser, AcceptsValuesInsideUpTo32LevelsOnEitherRoad) {
    // The packet's own object is the first level, so depth - 1 brackets reach the depth asked for:
    // 31 brackets for 32. The brackets inside the member name and its text follow an escaped quote
    // and must not be counted. The number stands before and after the nested part.
    const auto nested = [](std::size_t depth, const std::string& number, const std::string& inner) {
        return R"({"type":"device_status","serial_number":"ST-1","n":)" + number +
               R"(,"brackets in text \" [[[[":"{{{{","x":)" + std::string(depth - 1, '[') + inner +
               std::string(depth - 1, ']') + R"(,"m":)" + number + "}";
    };
    // The second number is 2 to the power of 64, one more than an unsigned 64-bit integer can
    // hold, so it forces the tree's reader.
    for (const char* number : {"1", "18446744073709551616"}) {
        // One below the limit, the limit itself and one above it.
        for (const std::size_t depth : {31U, 32U, 33U}) {
            SCOPED_TRACE(std::string(number) + " at depth " + std::to_string(depth));
            const bool within = depth <= PacketParser::kMaxNesting;
            EXPECT_EQ(decode(nested(depth, number, "1")).has_value(), within);
            // An empty array or object at the bottom adds no level, and spaces change nothing.
            EXPECT_EQ(decode(nested(depth, number, "[ ]")).has_value(), within);
            EXPECT_EQ(decode(nested(depth, number, "{}")).has_value(), within);
        }
    }
    // Objects all the way down.
    std::string objects = R"({"type":"device_status","serial_number":"ST-1","x":)";
    // Opens levels 2 to 31, which is 30 objects inside the packet's own. The object added in the
    // checks below is level 32.
    for (std::size_t level = 2; level < 32; ++level) {
        objects += R"({"a":)";
    }
    // The empty object at the bottom holds no value and so adds no level. The 30 braces close the
    // loop's objects and the last one closes the packet.
    EXPECT_TRUE(decode(objects + R"({"a":{}})" + std::string(30, '}') + "}"));
    // Here the 1 sits inside a 33rd object, which is one too many.
    EXPECT_FALSE(decode(objects + R"({"a":{"b":1}})" + std::string(30, '}') + "}"));
}

TEST(PacketParser, AcceptsWhatOnlyLaterStagesJudge) {
    // 99 user-perceived characters, each an "e" with a combining acute accent (3 bytes).
    std::string combining;
    // The serial comes to 297 bytes and 198 code points but 99 characters as a reader sees them.
    // It is accepted, so the limit of 99 counts neither bytes nor code points.
    for (int i = 0; i < 99; ++i) {
        combining += "e\xcc\x81";
    }
    // Decoding does not ask for the event's values, a plausible time or a well-formed serial. A
    // wind time of 0, an observation time of -5 and a strike without evt all pass here, and
    // applying the packet decides what to do with them. The last text also has an empty second
    // row, since only the first row's length is checked.
    const std::string accepted[] = {
        R"({"type":"evt_precip","serial_number":")" + std::string(99, 'S') + R"("})",
        R"({"type":"evt_precip","serial_number":")" + combining + R"("})",
        R"({"type":"evt_precip","serial_number":"ST-1\r\n"})",
        R"({"type":"evt_strike","serial_number":"ST-1"})",
        R"({"type":"device_status","serial_number":"ST-1"})",
        R"({"type":"hub_status","serial_number":"anything at all"})",
        R"({"type":"rapid_wind","serial_number":"ST-1","ob":[0,1,2]})",
        R"({"type":"obs_st","serial_number":"ST-1","obs":[)" + row(-5) + ",[]]}",
    };
    for (const std::string& text : accepted) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(decode(text));
    }
}

// Where the fast reader and the tree's reader could part ways, read() must give what the
// tree gives: the same verdict, the last of repeated keys, escaped keys unescaped; and it
// stores the packet's own text either way.
TEST(PacketParser, ReadsWhatTheTreeReads) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
        Numbers values;
    };
    // In an array, a value that is not a number keeps its place as an empty one: [2,true] reads as
    // 2 and nothing. With repeated keys only the last one counts, so a bad type followed by a good
    // one passes and the reverse fails. For obs, the first row has to be complete but the values
    // come from the last, here 7 and nothing.
    const Case cases[] = {
        {"integer beyond 64 bits", R"({"type":"evt_precip","serial_number":"ST-1","evt":[18446744073709551616]})",
         true, {18446744073709551616.0}},
        {"negative beyond 64 bits", R"({"type":"evt_precip","serial_number":"ST-1","evt":[-9223372036854775809]})",
         true, {-9223372036854775809.0}},
        {"overflowing exponent", R"({"type":"evt_precip","serial_number":"ST-1","evt":[1E400]})", false, {}},
        {"underflow reads as zero", R"({"type":"evt_precip","serial_number":"ST-1","evt":[1e-400,0e99999]})",
         true, {0.0, 0.0}},
        {"byte order mark", "\xEF\xBB\xBF{\"type\":\"evt_precip\",\"serial_number\":\"ST-1\"}", true, {}},
        {"repeated type, the last counts", R"({"type":"light_debug","type":"evt_precip","serial_number":"ST-1"})",
         true, {}},
        {"repeated type, the last refused", R"({"type":"evt_precip","type":"x","serial_number":"ST-1"})", false, {}},
        {"repeated evt", R"({"type":"evt_precip","serial_number":"ST-1","evt":[1],"evt":[2,true]})", true,
         {2.0, std::nullopt}},
        {"escaped key", R"({"ty\u0070e":"evt_precip","serial_number":"ST-1"})", true, {}},
        {"lone surrogate", R"({"type":"evt_precip","serial_number":"ST-\udc00"})", false, {}},
        {"raw control character", "{\"type\":\"evt_precip\",\"serial_number\":\"ST-\x01\"}", false, {}},
        {"obs: the last row is read", R"({"type":"obs_st","serial_number":"ST-1","obs":[)" + row(1) + ",[7,null]]}",
         true, {7.0, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto packet = PacketParser::read(
            {reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()});
        // Stops at a wrong verdict, since the checks below make sense only for a packet that was
        // rightly accepted.
        ASSERT_EQ(packet.has_value(), c.accepted);
        if (packet) {
            EXPECT_EQ(packet->values, c.values);
            EXPECT_EQ(packet->serial, "ST-1");
            // Parses the stored text again through the tree and reduces it, so the values read on
            // the way in can be held against those the kept text would give.
            EXPECT_EQ(PacketParser::reduce(packet->text.tree()).values, c.values);
            // What is stored is what came, never a longer rewriting of it.
            EXPECT_LE(packet->text.size(), c.text.size());
        }
    }
}

// The battery voltage is read with the packet, so that taking a device status in never
// parses its text again; both readers agree.
TEST(PacketParser, ReadsTheDeviceVoltageOnEitherRoad) {
    // Only a JSON number counts as a voltage: text, true and null read as no voltage, just like a
    // missing member. If the key is repeated, the last one is used, here 2.7.
    const std::pair<std::string, OptionalNumber> cases[] = {
        {R"("voltage":2.61)", 2.61},
        {R"("voltage":3)", 3.0},
        {R"("voltage":"2.6")", std::nullopt},
        {R"("voltage":true)", std::nullopt},
        {R"("voltage":null)", std::nullopt},
        {R"("rssi":-60)", std::nullopt},
        {R"("voltage":2.1,"voltage":2.7)", 2.7},
        {R"("voltage":18446744073709551616)", 18446744073709551616.0},  // the tree's road
    };
    for (const auto& [members, voltage] : cases) {
        SCOPED_TRACE(members);
        const std::string text = R"({"type":"device_status","serial_number":"ST-1",)" + members + "}";
        const auto packet = PacketParser::read({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->voltage, voltage);
        // The same members read from a parsed tree, to compare with the value from read() above.
        EXPECT_EQ(PacketParser::reduce(Json::parse(text)).voltage, voltage);
        // The station starts with 2.0 so that a status without a usable voltage can be seen to
        // clear the old value rather than leave it standing.
        WeatherStation station{.id = "ST-1", .voltage = 2.0};
        PacketParser::apply(*packet, station, "10.0.0.2", kNow);
        EXPECT_EQ(station.voltage, voltage);
    }
    // Other types carry none.
    EXPECT_EQ(PacketParser::reduce(Json::parse(R"({"type":"hub_status","serial_number":"HB-1","voltage":2.6})")).voltage,
              std::nullopt);
}

TEST(PacketParser, KeepsBooleansApartFromNumbers) {
    const auto packet = decode(R"({"type":"device_status","serial_number":"ST-1","debug":true,"n":1})");
    ASSERT_TRUE(packet);
    // A reader that turned true into 1 would let a flag pass as a measurement.
    EXPECT_TRUE((*packet)["debug"].is_boolean());
    EXPECT_TRUE((*packet)["n"].is_number());
}

TEST(PacketParser, NumberTakesOnlyFiniteJsonNumbers) {
    struct Case {
        const char* json;
        OptionalNumber expected;
    };
    // The largest unsigned 64-bit integer has no exact double. The parser's result and the
    // expected literal both round to 2 to the power of 64, so they still compare equal.
    const Case cases[] = {
        {"null", std::nullopt}, {"true", std::nullopt},  {"false", std::nullopt},
        {"\"12\"", std::nullopt}, {"[1]", std::nullopt}, {"{}", std::nullopt},
        {"3", 3.0},             {"-7", -7.0},            {"2.5", 2.5},
        {"18446744073709551615", 18446744073709551615.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json value = Json::parse(c.json);
        EXPECT_EQ(PacketParser::number(&value), c.expected);
    }
    // A null pointer means that the member is absent, and it reads as no number rather than as an
    // error.
    EXPECT_EQ(PacketParser::number(nullptr), std::nullopt);
    // JSON text has no way to write infinity or NaN, so these two values are built from doubles
    // directly.
    const Json infinity = std::numeric_limits<double>::infinity();
    const Json nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PacketParser::number(&infinity), std::nullopt);
    EXPECT_EQ(PacketParser::number(&nan), std::nullopt);
}

TEST(PacketParser, ValuesKeepsPositions) {
    const Json mixed = Json::parse(R"([1, null, "x", false, 2.5])");
    // Readings are found by position, so an unusable entry has to leave an empty slot. If it were
    // dropped, 2.5 would move from position 4 to position 1.
    EXPECT_EQ(PacketParser::values(&mixed),
              (Numbers{1.0, std::nullopt, std::nullopt, std::nullopt, 2.5}));
    const Json object = Json::parse(R"({"a": 1})");
    // A value that is not an array, or is absent, gives an empty list and not a list of empty
    // slots.
    EXPECT_TRUE(PacketParser::values(&object).empty());
    EXPECT_TRUE(PacketParser::values(nullptr).empty());
}

// ---- apply -----------------------------------------------------------------------------

class PacketApplication : public ::testing::Test {
protected:
    // Goes straight to apply with a parsed tree, past the checks of decode. That lets the tests
    // use packets decode would refuse, such as one without a type.
    void apply(const std::string& json, const std::string& address = "10.0.0.2",
               TimePoint now = kNow) {
        PacketParser::apply(Json::parse(json), station, address, now);
    }
    // Names hub HB-1 in each observation, while wind() below names none. The tests on keeping the
    // hub rely on this one.
    void observe(double time, const std::string& rest = "1,2,3,4,5,6,20.5,8,9,10,11,12,13,14,15,16,1") {
        apply(R"({"type":"obs_st","serial_number":"ST-1","hub_sn":"HB-1","obs":[)" +
              row(time, rest) + "]}");
    }
    void wind(double time, double speed = 3.0) {
        apply(R"({"type":"rapid_wind","serial_number":"ST-1","ob":[)" + Json(time).dump() +
              "," + Json(speed).dump() + ",90]}");
    }

    // Each test gets its own fixture object and so starts from an empty station.
    WeatherStation station{.id = "ST-1"};
};

TEST_F(PacketApplication, RefusedObservationTimesStillCountAsSignOfLife) {
    // Zero, a negative time, and times more than 300 seconds ahead of the clock. The limit itself,
    // exactly 300 ahead, is taken in the next test.
    for (const double time : {0.0, -1.0, kNow + 300.5, kNow + 10'000}) {
        SCOPED_TRACE(time);
        // Starts afresh for each time, since lastSeen, hub and address left by the previous pass
        // would otherwise satisfy the checks.
        station = WeatherStation{.id = "ST-1"};
        observe(time);
        EXPECT_EQ(station.lastSeen, kNow);
        EXPECT_EQ(station.address, "10.0.0.2");
        EXPECT_EQ(station.hub, "HB-1");
        EXPECT_TRUE(station.packets.contains("obs_st"));
        EXPECT_FALSE(station.observationTime);
        EXPECT_TRUE(station.observation.empty());
    }
}

TEST_F(PacketApplication, ObservationTimeRules) {
    observe(kNow + 300);  // the latest time still taken
    EXPECT_EQ(station.observationTime, kNow + 300);

    // Needed because the station now holds a time 300 seconds ahead, and the older times below
    // would be refused against it.
    station = WeatherStation{.id = "ST-1"};
    observe(kNow - 60.25);
    EXPECT_EQ(station.observationTime, kNow - 60.25);  // fractions kept exactly
    observe(kNow - 60.25, "1,2,3,4,5,6,30,8,9,10,11,12,13,14,15,16,1");
    EXPECT_EQ(station.temperature(), 30.0);  // an equal time is applied again
    observe(kNow - 61.25, "1,2,3,4,5,6,40,8,9,10,11,12,13,14,15,16,1");
    EXPECT_EQ(station.temperature(), 30.0);  // an older one is refused
    EXPECT_EQ(station.observationTime, kNow - 60.25);
}

TEST_F(PacketApplication, ObservationTakesTheLastRowWhateverItsLength) {
    // The last row has a time and nine values, so its size is 10 and position 7 holds the
    // temperature, 7. The complete row before it is passed over.
    apply(R"({"type":"obs_st","serial_number":"ST-1","obs":[)" + row(kNow - 100) + "," +
          "[" + Json(kNow - 50).dump() + ",1,2,3,4,5,6,7,8,9]]}");
    EXPECT_EQ(station.observationTime, kNow - 50);
    EXPECT_EQ(station.observation.size(), 10U);
    EXPECT_EQ(station.temperature(), 7.0);

    // Seven values end at position 6, so there is no temperature. The earlier 7 must not linger,
    // because a new row replaces the whole observation.
    apply(R"({"type":"obs_st","serial_number":"ST-1","obs":[)" + row(kNow - 100) + "," +
          "[" + Json(kNow - 40).dump() + ",1,2,3,4,5,6]]}");
    EXPECT_EQ(station.observation.size(), 7U);
    EXPECT_EQ(station.temperature(), std::nullopt);

    // There is no falling back to the row before, although its time, kNow - 10, is newer than the
    // one held.
    apply(R"({"type":"obs_st","serial_number":"ST-1","obs":[)" + row(kNow - 10) + R"(,[null]]})");
    EXPECT_EQ(station.observationTime, kNow - 40);  // the last row has no time
}

TEST_F(PacketApplication, RapidWindFollowsItsOwnClock) {
    // With one clock for both kinds of packet, this observation would make the wind packet below
    // too old.
    observe(kNow - 10);
    wind(kNow - 100);  // older than the observation, but rapid wind has its own time
    EXPECT_EQ(station.rapidTime, kNow - 100);
    EXPECT_EQ(station.rapid, (Numbers{kNow - 100, 3.0, 90.0}));
    // Older than the wind already held, so its speed of 9 must not replace the 3.
    wind(kNow - 200, 9.0);
    EXPECT_EQ(station.rapid[1], 3.0);
    // Wind times have the same limits as observations: zero and 301 seconds ahead are refused, 300
    // ahead is taken.
    wind(0, 9.0);
    wind(kNow + 301, 9.0);
    EXPECT_EQ(station.rapid[1], 3.0);
    wind(kNow + 300, 9.0);
    EXPECT_EQ(station.rapid[1], 9.0);
    EXPECT_EQ(station.observationTime, kNow - 10);
}

TEST_F(PacketApplication, EventsTakeAnyTimeInArrivalOrder) {
    // A time of 0, refused for observations and wind, is stored for an event.
    apply(R"({"type":"evt_precip","serial_number":"ST-1","evt":[0]})");
    EXPECT_EQ(station.rainStart, 0.0);
    apply(R"({"type":"evt_precip","serial_number":"ST-1","evt":[1734169487]})");
    apply(R"({"type":"evt_precip","serial_number":"ST-1","evt":[5]})");
    EXPECT_EQ(station.rainStart, 5.0);  // older events replace newer ones
    // Neither a missing evt nor a time given as text clears the rain start already held.
    apply(R"({"type":"evt_precip","serial_number":"ST-1"})");
    apply(R"({"type":"evt_precip","serial_number":"ST-1","evt":["7"]})");
    EXPECT_EQ(station.rainStart, 5.0);

    apply(R"({"type":"evt_strike","serial_number":"ST-1","evt":[100,12,3000]})");
    EXPECT_EQ(station.lightningTime, 100.0);
    EXPECT_EQ(station.lightningDistance, 12.0);
    // Only the distance is null, so the strike is taken and the old distance of 12 is cleared.
    // Keeping it would pair an old distance with a new time.
    apply(R"({"type":"evt_strike","serial_number":"ST-1","evt":[200,null,4000]})");
    EXPECT_EQ(station.lightningTime, 200.0);
    EXPECT_EQ(station.lightningDistance, std::nullopt);
    EXPECT_EQ(station.lightningEnergy, 4000.0);
    // A strike with only two values, or without a time, is ignored as a whole and leaves the
    // strike at 200.
    apply(R"({"type":"evt_strike","serial_number":"ST-1","evt":[300,1]})");
    apply(R"({"type":"evt_strike","serial_number":"ST-1","evt":[null,1,1]})");
    EXPECT_EQ(station.lightningTime, 200.0);
    EXPECT_EQ(station.lastSeen, kNow);
}

TEST_F(PacketApplication, HubIsKeptUnlessTheNewPacketNamesOneAsText) {
    observe(kNow);
    apply(R"({"type":"evt_precip","serial_number":"ST-1","evt":[1]})");
    EXPECT_EQ(station.hub, "HB-1");
    apply(R"({"type":"evt_precip","serial_number":"ST-1","hub_sn":17,"evt":[1]})");
    EXPECT_EQ(station.hub, "HB-1");
    // This packet has no evt, yet its hub, address and arrival time are taken: they do not depend
    // on the event being usable.
    apply(R"({"type":"evt_precip","serial_number":"ST-1","hub_sn":"HB-2"})", "10.0.0.9", kNow + 5);
    EXPECT_EQ(station.hub, "HB-2");
    EXPECT_EQ(station.address, "10.0.0.9");
    EXPECT_EQ(station.lastSeen, kNow + 5);
}

TEST_F(PacketApplication, DeviceStatusReplacesTheWholeRecord) {
    apply(R"({"type":"device_status","serial_number":"ST-1","voltage":2.7,"rssi":-60})");
    apply(R"({"type":"device_status","serial_number":"ST-1","voltage":2.6})");
    // The rssi of the first status is gone, so the records are not merged.
    EXPECT_EQ(station.device, Json::parse(R"({"type":"device_status","serial_number":"ST-1","voltage":2.6})"));
}

// applyTaking stores what apply stores, and hands back the text it replaced.
TEST_F(PacketApplication, TakingTheTextLeavesTheReplacedOneInThePacket) {
    // Takes the value out of the optional without a check, so it may be given only texts that
    // read() accepts.
    const auto read = [](const std::string& text) {
        return *PacketParser::read({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    };
    const std::string first = R"({"type":"device_status","serial_number":"ST-1","voltage":2.7})";
    const std::string second = R"({"type":"device_status","serial_number":"ST-1","voltage":2.5})";
    DecodedPacket packet = read(first);
    PacketParser::applyTaking(packet, station, "10.0.0.2", kNow);
    EXPECT_EQ(packet.text.bytes(), "{}");  // nothing was there before
    DecodedPacket next = read(second);
    PacketParser::applyTaking(next, station, "10.0.0.3", kNow + 1);
    // The station's old text moved out into the packet while the new one moved in.
    EXPECT_EQ(next.text.bytes(), first);
    EXPECT_EQ(station.packets["device_status"].bytes(), second);
    // Equal addresses show one buffer behind both members, not two equal copies.
    EXPECT_EQ(station.device.bytes().data(), station.packets["device_status"].bytes().data());  // shared

    // Runs the same two packets through the plain apply, with the same addresses and times, so
    // that the whole stations can be compared.
    WeatherStation copied{.id = "ST-1"};
    PacketParser::apply(read(first), copied, "10.0.0.2", kNow);
    PacketParser::apply(read(second), copied, "10.0.0.3", kNow + 1);
    EXPECT_EQ(copied, station);
}

TEST_F(PacketApplication, KeepsThePrettySortedTextOfTheLatestPacketOfEachType) {
    apply(R"({"type":"device_status","serial_number":"ST-1","z":{"b":1,"a":[true,null]},"a":"é"})");
    observe(kNow);
    apply(R"({"type":"device_status","serial_number":"ST-1","voltage":2.6})");
    ASSERT_EQ(station.packets.size(), 2U);
    // The members z and a of the first status are gone, and the observation in between has its own
    // entry.
    EXPECT_EQ(station.packets["device_status"],
              "{\n  \"serial_number\": \"ST-1\",\n  \"type\": \"device_status\",\n"
              "  \"voltage\": 2.6\n}");

    apply(R"({"type":"evt_strike","serial_number":"ST-1","z":{"b":1,"a":[true,null]},"a":"é"})");
    EXPECT_EQ(station.packets["evt_strike"],
              "{\n  \"a\": \"é\",\n  \"serial_number\": \"ST-1\",\n  \"type\": \"evt_strike\",\n"
              "  \"z\": {\n    \"a\": [\n      true,\n      null\n    ],\n    \"b\": 1\n  }\n}");
}

TEST_F(PacketApplication, PacketWithoutTypeChangesNothing) {
    const WeatherStation before = station;
    apply(R"({"serial_number":"ST-1","hub_sn":"HB-1"})");
    apply(R"({"type":5,"serial_number":"ST-1","hub_sn":"HB-1"})");
    // Not even the hub, address or last-seen time may change, unlike with a packet whose time
    // alone is refused.
    EXPECT_EQ(station, before);
}

}  // namespace
}  // namespace skerrow
