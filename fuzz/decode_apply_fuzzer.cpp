// Any datagram: decode it, and fold what decoding accepts into a station twice, as a
// repeated packet would be.
#include <cstddef>
#include <cstdint>

#include "model/packet_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto packet = skerrow::PacketParser::decode({data, size});
    if (!packet) {
        return 0;
    }
    skerrow::WeatherStation station{.id = "ST-00000001"};
    constexpr skerrow::TimePoint kNow = 1'700'000'000.0;
    skerrow::PacketParser::apply(*packet, station, "192.168.1.2", kNow);
    skerrow::PacketParser::apply(*packet, station, "192.168.1.2", kNow + 1);
    (void)station.stale(kNow);
    (void)station.temperature();
    return 0;
}
