// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/alerts/alert_settings.hpp"
#include "model/time_point.hpp"
#include "model/weather_station.hpp"

namespace skerrow {

enum class AlertKind { Lightning, Rain, Silent, Battery, Frost, Heat };
inline constexpr std::size_t kAlertKinds = 6;

// One desktop notification to show, or to update in place.
struct Alert {
    AlertKind kind = AlertKind::Lightning;
    std::string station;  // serial number
    std::string summary;
    std::string body;
    // False for the first notification of an episode; true when it replaces the one that
    // the same kind and station showed earlier in the episode.
    bool update = false;

    bool operator==(const Alert&) const = default;
};

// What the engine needs of the model at each call (valid for that call only): whose alerts
// count, and in which units the texts speak.
struct AlertContext {
    std::string_view selected;  // serial number of the selected station; empty when none
    bool fahrenheit = true;
    bool miles = true;  // distances in miles, else kilometres
};

// Decides which conditions deserve a notification, from the station records as packets
// change them and from the refresh tick. Plain C++, main thread only.
//
// - A condition runs in episodes per station and kind; an episode ends once the condition
//   has been absent for 30 minutes. An episode gives at most one notification, which later
//   changes update in place (lightning: count and nearest strike; silent: back again).
// - What a station reports before its first observation since start, and what that first
//   observation shows, counts as already present: such an episode stays silent.
// - At most one new notification a minute overall; one that has to wait follows at a later
//   packet or tick, unless its episode has ended meanwhile.
// - Silence is not judged in the first two minutes after start or after the computer slept.
// - During quiet hours only lightning is shown. An episode that begins while its kind is
//   off, quiet, or at a station other than the selected one (unless all stations count)
//   stays silent to its end.
class AlertEngine {
public:
    static constexpr double kEpisodeGap = 30 * 60;
    static constexpr double kNewAlertInterval = 60;
    static constexpr double kDryHour = 60 * 60;
    // Updates of one notification at most about this often: a change sooner waits for the
    // refresh tick, which comes at this interval.
    static constexpr double kUpdateInterval = 5;
    // Below this the station's battery is low; it counts as recovered from 0.05 V above.
    static constexpr double kBatteryLowVolts = 2.41;
    static constexpr double kBatteryHysteresisVolts = 0.05;
    // A tick this late follows a sleep of the computer: every station looks silent for a
    // while. Silence is judged again once the stations have had this long to report.
    static constexpr double kWakeGap = 30;
    static constexpr double kWakeGrace = 120;
    static constexpr double kFrostCelsius = 0.0;
    static constexpr double kHeatIndexCelsius = 40.0;

    using Show = std::function<void(const Alert&)>;
    // Minutes after local midnight (0...1439) of an instant.
    using MinuteOfDay = std::function<int(TimePoint)>;

    explicit AlertEngine(Clock clock, MinuteOfDay minuteOfDay = localMinuteOfDay);

    void setShow(Show show) { show_ = std::move(show); }
    [[nodiscard]] const AlertSettings& settings() const { return settings_; }
    void setSettings(AlertSettings settings) { settings_ = std::move(settings); }

    // After a packet of `type` has been applied to `station`.
    void packet(const WeatherStation& station, std::string_view type, const AlertContext& context);
    // The refresh tick: silence of the stations, and notifications that had to wait.
    void tick(const std::map<std::string, WeatherStation>& stations, const AlertContext& context);
    // Whether a refresh tick at `at`, with no packet before it, would do more than keep the
    // books: show, update or drop a notification, or judge, begin or end a silence.
    [[nodiscard]] bool tickDue(const std::map<std::string, WeatherStation>& stations, TimePoint at) const;
    // When the quiet spell after the start or a sleep ends (silence is judged from then on).
    [[nodiscard]] TimePoint graceEnd() const { return awakeSince_ + kWakeGrace; }
    // Refresh ticks from `first` to `last` were left out, each of them one that tickDue
    // found nothing to do for: they count as come and keep their books (a silence that
    // holds goes on), so that the gap is not taken for a sleep.
    void ticksSkipped(TimePoint first, TimePoint last);

    static int localMinuteOfDay(TimePoint time);

private:
    enum class Shown { Muted, Pending, Shown };
    struct Episode {
        bool open = false;
        bool present = false;  // at the latest evaluation
        TimePoint lastPresent = 0;
        TimePoint lastShown = 0;
        Shown shown = Shown::Muted;
        bool dirty = false;  // changed since it was last shown
        int strikes = 0;
        double nearestKm = 0;
        double value = 0;  // the reading that opened it
    };
    struct StationState {
        std::array<Episode, kAlertKinds> episodes;
        bool silenceEvaluated = false;
        std::optional<TimePoint> observationTime;
        std::optional<TimePoint> firstObservationAt;  // local clock
        std::optional<TimePoint> lastRainAt;          // local clock
        std::optional<TimePoint> rainStart;
        std::optional<std::array<OptionalNumber, 3>> strike;  // time, distance, energy
        bool batteryLow = false;
        bool observed() const { return observationTime.has_value(); }
    };

    void observation(const std::string& id, StationState& state, const WeatherStation& station,
                     const AlertContext& context);
    void strike(const std::string& id, StationState& state, const WeatherStation& station,
                const AlertContext& context);
    void voltage(const std::string& id, StationState& state, double volts, bool baseline,
                 const AlertContext& context);
    // Whether `kind` holds now; `baseline`: it was there from the start, so an episode it
    // opens stays silent. Returns the episode when `holds` and it was opened just now.
    Episode* evaluate(const std::string& id, StationState& state, AlertKind kind, bool holds,
                      bool baseline, const AlertContext& context);
    [[nodiscard]] bool allowed(const std::string& id, AlertKind kind, const AlertContext& context) const;
    void update(const std::string& id, AlertKind kind, Episode& episode, const AlertContext& context,
                bool onTick = false);
    void flush(const AlertContext& context);
    [[nodiscard]] Alert compose(const std::string& id, AlertKind kind, const Episode& episode,
                                const AlertContext& context, bool isUpdate) const;

    Clock clock_;
    MinuteOfDay minuteOfDay_;
    Show show_;
    AlertSettings settings_;
    std::map<std::string, StationState> stations_;  // as many as the model admits
    std::deque<std::pair<std::string, AlertKind>> pending_;
    std::optional<TimePoint> lastNew_;
    std::optional<TimePoint> lastTick_;
    TimePoint awakeSince_ = 0;
};

}  // namespace skerrow
