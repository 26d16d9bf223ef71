// SPDX-License-Identifier: GPL-3.0-or-later
#include "hub_simulator.hpp"

#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.hpp"
#include "inbox.hpp"
#include "model/packet_parser.hpp"
#include "net/udp_listener.hpp"

namespace skerrow::sim {
namespace {

// Checks the simulator at three levels: the datagrams it generates, its command line, and delivery
// over real loopback sockets. The generator tests call due() or next() with made-up times counted
// from this constant, so ten minutes of traffic need no waiting, and they pass the results through
// the application's own PacketParser to decide what is valid. The delivery tests let
// runSimulator() send to live listeners, whose callbacks fill an Inbox that the test waits on
// before it compares anything.
constexpr double kStart = 1'750'000'000.0;

std::optional<Packet> decode(const std::string& datagram) {
    return PacketParser::decode(
        {reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size()});
}

// A datagram the parser rejects is reported by EXPECT_TRUE and then skipped, so the rest are still
// counted. Callers index the returned map with [], which turns a type that never occurred into a
// count of 0 and not an error.
std::map<std::string, int> typesOf(const std::vector<std::string>& datagrams) {
    std::map<std::string, int> counts;
    for (const std::string& datagram : datagrams) {
        const auto packet = decode(datagram);
        EXPECT_TRUE(packet) << datagram;
        if (packet) {
            ++counts[(*packet)["type"].get<std::string>()];
        }
    }
    return counts;
}

TEST(HubSimulator, FollowsTheHubsCadence) {
    HubSimulator hub({.stations = 2, .seed = 11});
    std::vector<std::string> all;
    // The first call sends everything at once, and the last is at 599.5 s. Rapid wind therefore
    // falls at 0, 3, ... 597 s, 200 per station, observations and device status at 0, 60, ... 540
    // s, 10 per station, and hub status at 0, 10, ... 590 s, 60 in all. Rain and strike events may
    // be in the batch too, but they are random and are not counted here.
    for (double t = kStart; t < kStart + 600; t += 0.5) {  // ten minutes
        const auto batch = hub.due(t);
        all.insert(all.end(), batch.begin(), batch.end());
    }
    auto counts = typesOf(all);
    EXPECT_EQ(counts["rapid_wind"], 2 * 200);
    EXPECT_EQ(counts["obs_st"], 2 * 10);
    EXPECT_EQ(counts["device_status"], 2 * 10);
    EXPECT_EQ(counts["hub_status"], 60);
}

TEST(HubSimulator, ObservationsAreFreshAndPlausible) {
    HubSimulator hub({.stations = 1, .seed = 5});
    WeatherStation station{.id = hub.serials()[0]};
    // One call is enough, because the first due() yields rapid wind, an observation and a device
    // status for the station. The checks after the loop need all three: temperature from the
    // observation, rapidTime from the wind and voltage from the status.
    for (const std::string& datagram : hub.due(kStart)) {
        const auto packet = decode(datagram);
        ASSERT_TRUE(packet);
        // A hub status carries the hub's own serial in serial_number and has no hub_sn, so neither
        // check fits it and it must not be applied to the station.
        if ((*packet)["type"] != "hub_status") {
            EXPECT_EQ((*packet)["serial_number"], hub.serials()[0]);
            EXPECT_EQ((*packet)["hub_sn"], hub.hubSerial());
            PacketParser::apply(*packet, station, "127.0.0.1", kStart);
        }
    }
    ASSERT_TRUE(station.temperature());
    EXPECT_GT(*station.temperature(), -40);
    EXPECT_LT(*station.temperature(), 50);
    EXPECT_FALSE(station.stale(kStart + 1));
    EXPECT_TRUE(station.rapidTime);
    EXPECT_TRUE(station.device.contains("voltage"));
}

TEST(HubSimulator, SteadyMixAndMalformedShare) {
    HubSimulator clean({.stations = 3, .seed = 2});
    std::vector<std::string> mix;
    // Ten full rounds of the 23-slot mix give exact counts: 20 x 10 rapid wind and 1 x 10 of each
    // other type. The number of stations does not change them, since stations only take turns
    // within the slots.
    for (int i = 0; i < 23 * 10; ++i) {
        mix.push_back(clean.next(kStart));
    }
    auto counts = typesOf(mix);
    EXPECT_EQ(counts["rapid_wind"], 200);
    EXPECT_EQ(counts["obs_st"], 10);
    EXPECT_EQ(counts["device_status"], 10);
    EXPECT_EQ(counts["hub_status"], 10);

    // A share of 1 breaks every datagram, because the random draw is below 1 each time. With 200
    // datagrams spread over seven ways of breaking them, the parser gets to reject each kind many
    // times.
    HubSimulator broken({.malformed = 1, .seed = 2});
    for (int i = 0; i < 200; ++i) {
        const std::string datagram = broken.next(kStart);
        EXPECT_FALSE(decode(datagram)) << datagram;
    }
}

TEST(HubSimulator, FloodsAndHostileSerialsAreValidPackets) {
    HubSimulator wide({.stations = 2, .flood = Flood::Wide, .seed = 3});
    std::map<std::string, int> types;
    // Six datagrams cover all combinations: even ones are device status and odd ones hub status,
    // while the wide value changes after every second one, through its three shapes.
    for (int i = 0; i < 6; ++i) {
        const std::string datagram = wide.next(kStart);
        SCOPED_TRACE(i);
        EXPECT_GT(datagram.size(), HubSimulator::kWideSize - 64);
        EXPECT_LE(datagram.size(), HubSimulator::kWideSize);
        const auto packet = decode(datagram);
        ASSERT_TRUE(packet);
        ++types[(*packet)["type"].get<std::string>()];
        // The object shape has the fewest members for its size, a little under 6,000, so 5,000 is
        // a bound that all three shapes pass.
        EXPECT_GT((*packet)["wide"].size(), 5000U);
    }
    EXPECT_EQ(types, (std::map<std::string, int>{{"device_status", 3}, {"hub_status", 3}}));

    HubSimulator title({.stations = 1, .flood = Flood::Title, .seed = 3});
    WeatherStation station{.id = title.serials()[0]};
    OptionalNumber previous;
    for (int i = 0; i < 5; ++i) {
        // A single station takes each turn, so consecutive packets update the same record. Its
        // temperatures run -10.0, -9.9, ... -9.6.
        const auto packet = decode(title.next(kStart + i));
        ASSERT_TRUE(packet);
        PacketParser::apply(*packet, station, "127.0.0.1", kStart + i);
        EXPECT_NE(station.temperature(), previous);
        previous = station.temperature();
    }

    // The hostile tails repeat after five stations, so five is the smallest number that brings out
    // each of them.
    HubSimulator hostile({.stations = 5, .hostileSerials = true, .seed = 3});
    std::string controls;
    for (const std::string& datagram : hostile.due(kStart)) {
        const auto packet = decode(datagram);
        ASSERT_TRUE(packet) << datagram;
        if ((*packet)["type"] != "hub_status") {
            const auto serial = (*packet)["serial_number"].get<std::string>();
            EXPECT_TRUE(serial.starts_with("ST-")) << serial;
            controls += serial;
        }
    }
    // The search runs on decoded serials, so a match shows that the character survived JSON
    // escaping and parsing and really reaches the application.
    for (const char* part : {"\t", "\n", "\x1b]0;owned\x07", "\x1b[2J", "\xc2\x85", "\x7f", "\xe2\x80\xae"}) {
        EXPECT_NE(controls.find(part), std::string::npos) << part;
    }
}

TEST(HubSimulator, ParsesItsCommandLine) {
    std::string error;
    const auto options = parseOptions({"sim", "--host", "10.1.2.3", "--port", "4000", "--rate",
                                       "500", "--count", "9", "--malformed", "0.25",
                                       "--random-serials"},
                                      error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->host, "10.1.2.3");
    EXPECT_EQ(options->port, 4000);
    EXPECT_EQ(options->rate, 500);
    EXPECT_EQ(options->count, 9U);
    EXPECT_EQ(options->malformed, 0.25);
    EXPECT_TRUE(options->randomSerials);
    // The result is dereferenced without a check, so these three lines rely on the arguments being
    // accepted.
    EXPECT_EQ(parseOptions({"sim", "--flood", "title"}, error)->flood, Flood::Title);
    EXPECT_EQ(parseOptions({"sim", "--flood", "wide"}, error)->flood, Flood::Wide);
    EXPECT_TRUE(parseOptions({"sim", "--hostile-serials"}, error)->hostileSerials);

    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each case stops at a different check: a host that is not a numeric address, a port too large
    // for 16 bits, a share above 1, an option with no value after it, an unknown name and an
    // unknown flood kind. The message must match to the letter.
    const Case bad[] = {
        {{"sim", "--host", "example.org"}, "invalid value for --host: example.org"},
        {{"sim", "--port", "70000"}, "invalid value for --port: 70000"},
        {{"sim", "--malformed", "2"}, "invalid value for --malformed: 2"},
        {{"sim", "--rate"}, "--rate needs a value"},
        {{"sim", "--fast"}, "unknown option: --fast"},
        {{"sim", "--flood", "deep"}, "invalid value for --flood: deep"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(parseOptions(c.arguments, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(HubSimulator, SendsTheCountToTheGivenPort) {
    test::Inbox<std::string> inbox;  // outlives the listener and its callbacks
    auto listener = UDPListener::create(0);
    listener->setReceive([&](std::span<const std::uint8_t> bytes, std::string_view) {
        inbox.put({bytes.begin(), bytes.end()});
    });
    // start() gives a false value on success. Port 0 lets the system choose a free port, so
    // boundPort() is meaningful only after this line.
    ASSERT_FALSE(listener->start());
    std::string error;
    // A rate selects the steady mix, which has no random events. Fifty datagrams are two rounds of
    // 23 and four more, so exactly four types arrive.
    const auto sent = runSimulator(
        {.port = listener->boundPort(), .rate = 2000, .count = 50, .seed = 1}, {}, error);
    ASSERT_EQ(sent, 50U) << error;
    ASSERT_TRUE(inbox.waitFor(50));
    EXPECT_EQ(typesOf(inbox.items()).size(), 4U);
}

// Listeners sharing the port, as several Skerrows on one machine do: by default each gets
// every datagram, as from a hub's broadcast; a unicast address reaches only one of them.
TEST(HubSimulator, ByDefaultEveryListenerSharingThePortHearsEachDatagram) {
    test::Inbox<std::string> first;
    test::Inbox<std::string> second;
    auto one = UDPListener::create(0);
    one->setReceive([&](std::span<const std::uint8_t> bytes, std::string_view) {
        first.put({bytes.begin(), bytes.end()});
    });
    ASSERT_FALSE(one->start());
    auto two = UDPListener::create(one->boundPort());
    two->setReceive([&](std::span<const std::uint8_t> bytes, std::string_view) {
        second.put({bytes.begin(), bytes.end()});
    });
    ASSERT_FALSE(two->start());
    // The first run below leaves host at its default, so this pins the broadcast address on which
    // its result depends.
    EXPECT_EQ(SimulatorOptions{}.host, "127.255.255.255");

    std::string error;
    ASSERT_EQ(runSimulator({.port = one->boundPort(), .rate = 2000, .count = 40, .seed = 1}, {},
                           error),
              40U)
        << error;
    // Delivery is asynchronous, so both inboxes must be full before they are compared. Equality
    // then covers content and order.
    ASSERT_TRUE(first.waitFor(40));
    ASSERT_TRUE(second.waitFor(40));
    EXPECT_EQ(first.items(), second.items());

    ASSERT_EQ(runSimulator({.host = "127.0.0.1", .port = one->boundPort(), .rate = 2000,
                            .count = 40, .seed = 1},
                           {}, error),
              40U);
    // The broadcast left 40 in each inbox, 80 together, and the unicast run adds 40 in total,
    // wherever they land. Had both listeners received it, the sum would go to 160.
    ASSERT_TRUE(test::eventually([&] { return first.items().size() + second.items().size() >= 120; }));
    EXPECT_EQ(first.items().size() + second.items().size(), 120U);
}

}  // namespace
}  // namespace skerrow::sim
