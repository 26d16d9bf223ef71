// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/alerts/alert_engine.hpp"
#include "model/observers.hpp"
#include "model/packet_parser.hpp"
#include "model/station_history.hpp"
#include "model/unit_choices.hpp"
#include "model/weather_station.hpp"
#include "net/udp_listener.hpp"
#include "platform/housekeeper.hpp"
#include "platform/login_item.hpp"
#include "platform/main_queue.hpp"
#include "platform/measurement_system.hpp"
#include "platform/preferences.hpp"

namespace skerrow {

// The application's one state: every station and hub heard since launch, the selection,
// the unit flags, the error text and the refresh tick. Owns the listener.
//
// Main thread only, except that the listener reads datagrams on its own thread and hands
// them over in batches, which the main queue decodes and takes in. Every assignment of a
// published property notifies the observers (after the new value is stored); the narrower
// `changed` callback, which refreshes the tray title, runs after each admitted station
// packet, each refresh tick and each assignment of selectedID or fahrenheit.
class WeatherModel : public std::enable_shared_from_this<WeatherModel> {
public:
    struct Services {
        std::shared_ptr<MainQueue> queue;
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<LoginItem> loginItem;
        Clock clock = currentTime;
        std::vector<std::string> arguments;  // the process's, program first
        std::uint16_t port = UDPListener::kDefaultPort;
        // The user's locale, for the units of a first run (no saved unit preference).
        MeasurementSystem measurementSystem = MeasurementSystem::US;
        // Every: the refresh tick comes every 5 seconds. WhenWatched: only the ticks on that
        // beat that change what users see come: after packets, when a reading turns stale,
        // when an alert is due, and all of them while a keepTicking() hold is held (a panel
        // on screen). In between the process sleeps.
        enum class Refresh { Every, WhenWatched } refresh = Refresh::Every;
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

    // ---- units per quantity and derived readings
    // The unit of each quantity: the user's own choice where one was made, otherwise what
    // `fahrenheit` and `imperial` imply (in the locale's measurement system).
    [[nodiscard]] UnitChoices units() const;
    // Whether the user chose the unit of that quantity (it no longer follows `imperial`).
    [[nodiscard]] bool windUnitChosen() const { return windUnit_.has_value(); }
    [[nodiscard]] bool pressureUnitChosen() const { return pressureUnit_.has_value(); }
    [[nodiscard]] bool rainUnitChosen() const { return rainUnit_.has_value(); }
    [[nodiscard]] bool distanceUnitChosen() const { return distanceUnit_.has_value(); }
    // The station's elevation in metres, entered by the user; nullopt when not given.
    [[nodiscard]] std::optional<double> elevation() const { return elevation_; }
    // Whether the tray title shows the feels-like temperature instead of the air temperature.
    [[nodiscard]] bool feelsLikeInTitle() const { return feelsLikeInTitle_; }

    // Each is saved under its own key and notifies the observers; those that change the
    // tray title (tray decimals, feels-like in the title) also call `changed`.
    void setWindUnit(WindUnit unit);
    void setPressureUnit(PressureUnit unit);
    void setRainUnit(RainUnit unit);
    void setDistanceUnit(DistanceUnit unit);
    void setTrayDecimals(int decimals);  // clamped to 0...1
    // Metres; nullopt or a value outside -500...9000 clears it (saved as the empty text).
    void setElevation(std::optional<double> metres);
    void setFeelsLikeInTitle(bool on);

    // What the station reported since launch (bounded to the last 24 hours); null for a
    // station never heard. Valid until the model next changes.
    [[nodiscard]] const StationHistory* history(const std::string& id) const;
    // Bytes held by all station histories.
    [[nodiscard]] std::size_t historyBytes() const;

    // Each assignment is saved (except showSettings), notifies the observers and, for
    // selectedID and fahrenheit, calls `changed`, even when the value is the same.
    void setSelectedID(std::string id);
    void setFahrenheit(bool on);
    void setImperial(bool on);
    void setShowSettings(bool on);

    // Asks the login item to register or unregister the application. On failure `error`
    // becomes "Login setting: " + the reason. `login` is then read back from the desktop.
    void setLogin(bool on);

    // The tray's face, saved under "trayStyle" ("badge" or "plain"); a badge when the key is
    // absent or unreadable. Setting it saves it, notifies the observers and calls `changed`.
    enum class TrayStyle { Badge, PlainText };
    [[nodiscard]] TrayStyle trayStyle() const;
    void setTrayStyle(TrayStyle style);

    [[nodiscard]] Subscription observe(std::function<void()> observer) { return observers_.add(std::move(observer)); }
    // Keeps the refresh tick coming every 5 seconds while the subscription lives, for a view
    // that shows ages and must follow the clock whatever the model holds.
    [[nodiscard]] Subscription keepTicking();
    // Whether a refresh tick is scheduled (with WhenWatched, none may be until a packet comes).
    [[nodiscard]] bool ticking() const { return tickScheduled_; }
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

    // ---- alerts
    [[nodiscard]] const AlertSettings& alertSettings() const { return alerts_.settings(); }
    // Saves the keys that change and notifies the observers; `changed` is not called.
    void setAlertSettings(AlertSettings settings);
    // Receives the notifications the alert engine decides on; none are made until it is set.
    void setAlertShow(AlertEngine::Show show) { alerts_.setShow(std::move(show)); }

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
    // Pressure (hPa) in the chosen unit: "30.26 inHg", "1024.8 hPa".
    [[nodiscard]] std::string pressure(OptionalNumber hectopascals) const;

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
    // makes once for all its packets. The packet's text is moved into the model, and the
    // text it replaces is left in `packet.text`.
    Admitted take(DecodedPacket& packet, std::string_view address, const WeatherStation** station);
    void writeDiagnostics(const WeatherStation& station);
    void connect();
    void setError(std::optional<std::string> error);
    void refreshTick();
    // The time of tick `index` on the beat.
    [[nodiscard]] TimePoint beat(std::int64_t index) const;
    // Whether a tick at `at`, with no packet before it, would change anything users see.
    [[nodiscard]] bool tickWantedAt(TimePoint at) const;
    // Schedules the first tick on the beat that has anything to do, if any.
    void scheduleTick();
    // Counts the ticks left out up to `last` as come; `late`: a scheduled tick came late.
    void skipTicks(std::int64_t last, bool late);
    // Brings the tick back to the next beat when that has anything to do.
    void resumeTicking();
    // Seconds the computer slept since it started.
    static double suspendedSeconds();
    // Returns freed heap pages to the system at the first quiet tick after a burst.
    void releaseFreedMemory();
    void callChanged() const;
    [[nodiscard]] AlertContext alertContext() const;
    void published() const { observers_.notify(); }
    void readUnitPreferences();
    // Adds what `packet` brought to the station's history: an observation newer than the one
    // before, or a strike event other than the latest one.
    void record(const DecodedPacket& packet, const WeatherStation& station,
                std::optional<TimePoint> observationBefore, std::optional<TimePoint> strikeBefore);

    std::map<std::string, WeatherStation> stations_;
    std::map<std::string, JsonText> hubs_;
    std::optional<std::string> error_;
    TimePoint tick_;
    std::string selectedID_;
    bool fahrenheit_ = true;
    bool imperial_ = true;
    bool showSettings_ = false;
    bool login_ = false;
    MeasurementSystem measurementSystem_ = MeasurementSystem::US;
    std::optional<WindUnit> windUnit_;
    std::optional<PressureUnit> pressureUnit_;
    std::optional<RainUnit> rainUnit_;
    std::optional<DistanceUnit> distanceUnit_;
    std::optional<int> trayDecimals_;
    std::optional<double> elevation_;
    bool feelsLikeInTitle_ = false;
    std::map<std::string, StationHistory> histories_;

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
    AlertEngine alerts_{clock_};
    // The refresh beat: tick n is due at tickOrigin_ + n * kRefreshInterval on the model's
    // clock; lastTickIndex_ is the last one that ran (or counts as run while paused).
    Services::Refresh refresh_ = Services::Refresh::Every;
    TimePoint tickOrigin_ = 0;
    std::int64_t lastTickIndex_ = 0;
    std::int64_t scheduledIndex_ = 0;
    std::uint64_t tickGeneration_ = 0;  // a scheduled tick of an older generation does nothing
    double suspendedAtLastTick_ = 0;
    bool tickScheduled_ = false;
    int tickHolds_ = 0;
};

}  // namespace skerrow
