#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/observers.hpp"
#include "model/packet_parser.hpp"
#include "model/weather_station.hpp"
#include "net/udp_listener.hpp"
#include "platform/housekeeper.hpp"
#include "platform/login_item.hpp"
#include "platform/main_queue.hpp"
#include "platform/preferences.hpp"

namespace skerrow {

// The application's one state: every station and hub heard since launch, the selection,
// the unit flags, the error text and the refresh tick. Owns the listener.
//
// Main thread only, except that the listener decodes datagrams on its own thread and posts
// each packet to the main queue. Every assignment of a published property notifies the
// observers (after the new value is stored); the narrower `changed` callback, which
// refreshes the tray title, runs after each admitted station packet, each refresh tick and
// each assignment of selectedID or fahrenheit.
class WeatherModel : public std::enable_shared_from_this<WeatherModel> {
public:
    struct Services {
        std::shared_ptr<MainQueue> queue;
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<LoginItem> loginItem;
        Clock clock = currentTime;
        std::vector<std::string> arguments;  // the process's, program first
        std::uint16_t port = UDPListener::kDefaultPort;
    };

    static constexpr std::size_t kMaxStations = 64;
    static constexpr std::size_t kMaxHubs = 64;
    static constexpr double kRefreshInterval = 5.0;

    // Reads the preferences and the login item, starts listening (a failure becomes the
    // error text) and schedules the 5-second refresh. `queue`, `preferences` and
    // `loginItem` must be set.
    static std::shared_ptr<WeatherModel> create(Services services);
    ~WeatherModel();
    WeatherModel(const WeatherModel&) = delete;
    WeatherModel& operator=(const WeatherModel&) = delete;

    // ---- published state
    [[nodiscard]] const std::map<std::string, WeatherStation>& stations() const { return stations_; }
    [[nodiscard]] const std::map<std::string, JsonText>& hubs() const { return hubs_; }
    [[nodiscard]] const std::optional<std::string>& error() const { return error_; }
    [[nodiscard]] TimePoint tick() const { return tick_; }
    [[nodiscard]] const std::string& selectedID() const { return selectedID_; }
    [[nodiscard]] bool fahrenheit() const { return fahrenheit_; }
    [[nodiscard]] bool imperial() const { return imperial_; }
    [[nodiscard]] bool showSettings() const { return showSettings_; }
    [[nodiscard]] bool login() const { return login_; }

    // Each assignment is saved (except showSettings), notifies the observers and, for
    // selectedID and fahrenheit, calls `changed`, even when the value is the same.
    void setSelectedID(std::string id);
    void setFahrenheit(bool on);
    void setImperial(bool on);
    void setShowSettings(bool on);

    // Asks the login item to register or unregister the application. On failure `error`
    // becomes "Login setting: " + the reason. `login` is then read back from the desktop.
    void setLogin(bool on);

    [[nodiscard]] Subscription observe(std::function<void()> observer) { return observers_.add(std::move(observer)); }
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    [[nodiscard]] UDPListener& listener() const { return *listener_; }
    [[nodiscard]] TimePoint now() const { return clock_(); }

    // Starts the listener; sets `error` to "Can’t listen on UDP 50222: " + the reason on
    // failure and clears it on success. Does not call `changed`.
    void start();

    // Takes in one decoded packet from `address`: a "hub_status" is stored in `hubs`
    // (at most 64 hubs); a packet of an "ST-" station is applied to its record (at most
    // 64 stations, and the station named by selectedID even when 64 others are known),
    // then `changed` runs and the diagnostic file is rewritten.
    //
    // What the model stores of packets is bounded: each is kept as its compact text, at
    // most 65,535 bytes, so the worst case is 65 stations x 5 station packet types (the
    // device record shares its text with the stored "device_status") + 64 hubs = 389 texts,
    // 24.3 MiB, plus a few hundred bytes of readings per station.
    void ingest(const DecodedPacket& packet, const std::string& address);
    void ingest(const Packet& packet, const std::string& address);

    // Bytes held by the stored packet texts, counting a text shared by two fields once.
    [[nodiscard]] std::size_t storedBytes() const;
    // The diagnostic file is written on another thread, so that a slow disk never holds
    // up the main thread; a newer text replaces one still waiting. Blocks until the file
    // holds the text of the last ingest (or its write failed).
    void waitForDiagnostics();
    // Packets that reached ingest since launch, admitted or not.
    [[nodiscard]] std::uint64_t packetsTaken() const { return packetsTaken_; }

    // ---- selection
    // The selected station: the one named by selectedID, or with automatic choice
    // (selectedID empty) the first in sortedStations. Null when there is none. Valid
    // until the model next changes.
    [[nodiscard]] const WeatherStation* station() const;
    // Every station, ordered by serial number (byte order).
    [[nodiscard]] std::vector<const WeatherStation*> sortedStations() const;

    // ---- display texts, with the current unit flags
    [[nodiscard]] std::string temp(OptionalNumber celsius, int decimals) const;
    static std::string n(OptionalNumber value, std::string_view unit, int decimals = 1,
                         double factor = 1.0);
    [[nodiscard]] std::string wind(OptionalNumber metresPerSecond) const;
    [[nodiscard]] std::string distance(OptionalNumber kilometres) const;
    [[nodiscard]] std::string rain(OptionalNumber millimetres) const;
    static std::string direction(OptionalNumber degrees);

    // The path after the first "--diagnostic-output" argument, if any.
    static std::optional<std::filesystem::path> diagnosticOutputPath(
        const std::vector<std::string>& arguments);
    // The content of the diagnostic file for `station`.
    static std::string diagnosticText(const WeatherStation& station);

private:
    class Inbox;
    enum class Admitted { None, Hub, Station };

    explicit WeatherModel(Services services);
    static void deliver(const std::weak_ptr<WeatherModel>& weak, const std::shared_ptr<Inbox>& inbox,
                        const std::weak_ptr<MainQueue>& queue);
    // ingest without the announcements and the diagnostic file, which a delivered batch
    // makes once for all its packets.
    Admitted take(const DecodedPacket& packet, const std::string& address,
                  const WeatherStation** station);
    void writeDiagnostics(const WeatherStation& station);
    void connect();
    void setError(std::optional<std::string> error);
    void refreshTick();
    // Returns freed heap pages to the system at the first quiet tick after a burst.
    void releaseFreedMemory();
    void callChanged() const;
    void published() const { observers_.notify(); }

    std::map<std::string, WeatherStation> stations_;
    std::map<std::string, JsonText> hubs_;
    std::optional<std::string> error_;
    TimePoint tick_;
    std::string selectedID_;
    bool fahrenheit_ = true;
    bool imperial_ = true;
    bool showSettings_ = false;
    bool login_ = false;

    std::shared_ptr<MainQueue> queue_;
    std::shared_ptr<Preferences> preferences_;
    std::shared_ptr<LoginItem> loginItem_;
    Clock clock_;
    std::optional<std::filesystem::path> diagnosticPath_;
    Housekeeper housekeeper_;
    std::shared_ptr<UDPListener> listener_;
    std::function<void()> changed_;
    ObserverList observers_;
    std::uint64_t packetsTaken_ = 0;
    std::uint64_t packetsAtLastTick_ = 0;
    bool trimPending_ = false;
};

}  // namespace skerrow
