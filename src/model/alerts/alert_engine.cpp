// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/alerts/alert_engine.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "model/feels_like.hpp"
#include "model/translate.hpp"
#include "model/units.hpp"

namespace skerrow {

namespace {

// Positions of the observation row.
constexpr std::ptrdiff_t kHumidity = 8;
constexpr std::ptrdiff_t kRainMinute = 12;
constexpr std::ptrdiff_t kStrikeDistance = 14;
constexpr std::ptrdiff_t kStrikeCount = 15;
constexpr std::ptrdiff_t kBattery = 16;

// Turns NaN and infinities into a missing value, so the checks below treat a bad reading as no
// reading.
std::optional<double> finite(OptionalNumber value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// The number also picks the setting in allowed(), so the list there must keep the order of
// AlertKind.
std::size_t index(AlertKind kind) {
    return static_cast<std::size_t>(kind);
}

// heatIndexF() works in Fahrenheit, so 35 °C goes in as 95 and the result is converted back.
double heatIndexCelsius(double celsius, double humidity) {
    return (heatIndexF(celsius * 9.0 / 5.0 + 32.0, humidity) - 32.0) * 5.0 / 9.0;
}

// Miles are for display only; the distance checks compare kilometres.
std::string threshold(double km, bool imperial) {
    return imperial ? units::shown(km / AlertSettings::kKilometresPerMile, 0) + " mi"
                    : units::shown(km, 0) + " km";
}

}  // namespace

AlertEngine::AlertEngine(Clock clock, MinuteOfDay minuteOfDay)
    : clock_(std::move(clock)), minuteOfDay_(std::move(minuteOfDay)) {}

// Gives 13:05 local time as 785; a time that cannot be converted counts as midnight.
int AlertEngine::localMinuteOfDay(TimePoint time) {
    const auto seconds = static_cast<std::time_t>(std::floor(time));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return local.tm_hour * 60 + local.tm_min;
}

// Compares the packet with what the station's state remembers, so a repeated packet opens nothing.
// The handlers only queue new alerts; the flush at the end shows them once their figures are
// filled in, and runs for every type, so alerts queued earlier get their turn too.
void AlertEngine::packet(const WeatherStation& station, std::string_view type,
                         const AlertContext& context) {
    StationState& state = stations_[station.id];
    if (type == "obs_st") {
        if (station.observationTime && station.observationTime != state.observationTime) {
            observation(station.id, state, station, context);
        }
    } else if (type == "evt_strike") {
        // All three values are compared, so two strikes in the same second at different distances
        // both count.
        const std::array<OptionalNumber, 3> strike{station.lightningTime, station.lightningDistance,
                                                   station.lightningEnergy};
        // A packet whose event could not be read leaves the record as it was: no new strike.
        if (station.lightningTime && strike != state.strike) {
            state.strike = strike;
            // The local array hides the method of the same name, hence `this->`.
            this->strike(station.id, state, station, context);
        }
    } else if (type == "evt_precip") {
        if (station.rainStart && station.rainStart != state.rainStart) {
            state.rainStart = station.rainStart;
            // Also starts the wait for a dry hour, so the next rows with rain do not count as a
            // new start.
            state.lastRainAt = clock_();
            evaluate(station.id, state, AlertKind::Rain, true, !state.observed(), context);
        }
    } else if (type == "device_status") {
        if (station.voltage) {
            voltage(station.id, state, *station.voltage, !state.observed(), context);
        }
    }
    flush(context);
}

void AlertEngine::observation(const std::string& id, StationState& state,
                              const WeatherStation& station, const AlertContext& context) {
    const TimePoint now = clock_();
    // Read before this row is recorded. It is passed on as the baseline: a condition that already
    // holds in a station's first observation is tracked but raises no alert.
    const bool first = !state.observed();
    state.observationTime = station.observationTime;
    if (first) {
        state.firstObservationAt = now;
    }
    const auto temperature = finite(station.temperature());
    const auto humidity = finite(station.value(kHumidity));
    if (temperature) {
        // evaluate() returns an episode only when it opens one, so the value kept is the reading
        // that opened it, not a later one.
        if (Episode* opened = evaluate(id, state, AlertKind::Frost, *temperature <= kFrostCelsius, first, context)) {
            opened->value = *temperature;
        }
    }
    // With either reading missing, the heat episode is left as it was rather than ended.
    if (temperature && humidity) {
        const double index = heatIndexCelsius(*temperature, *humidity);
        if (Episode* opened = evaluate(id, state, AlertKind::Heat, index >= kHeatIndexCelsius, first, context)) {
            opened->value = index;
        }
    }
    if (const auto volts = finite(station.value(kBattery))) {
        voltage(id, state, *volts, first, context);
    }
    if (const auto rain = finite(station.value(kRainMinute))) {
        // Without the hub's rain-start event, rain is new only after a dry hour.
        const TimePoint dryFrom = std::max(state.lastRainAt.value_or(kDistantPast), *state.firstObservationAt);
        // Worked out before lastRainAt moves to now; afterwards the dry spell would be 0 for every
        // rainy row.
        const bool afterDryHour = now - dryFrom >= kDryHour;
        if (*rain > 0) {
            state.lastRainAt = now;
        }
        // Rain without a dry spell before it still opens an episode, but a muted one.
        evaluate(id, state, AlertKind::Rain, *rain > 0, first || !afterDryHour, context);
    }
    // The strike events carry the count; the row shows a storm already there at start, and
    // one whose events were lost.
    if (const auto count = finite(station.value(kStrikeCount))) {
        const auto distance = finite(station.value(kStrikeDistance));
        const bool near = *count > 0 && distance && *distance <= settings_.distanceKm(context.miles);
        Episode& episode = state.episodes[index(AlertKind::Lightning)];
        // The same test evaluate() makes. While an episode is open, rows leave it alone, so they
        // neither prolong it nor overwrite the count kept from the strike events.
        const bool open = episode.open && now - episode.lastPresent <= kEpisodeGap;
        if (near && (first || !open)) {
            if (Episode* opened = evaluate(id, state, AlertKind::Lightning, true, first, context)) {
                // Capped before the cast, since converting a double beyond the range of int is
                // undefined.
                opened->strikes = static_cast<int>(std::min(*count, 1e6));
                opened->nearestKm = *distance;
            }
        }
    }
}

// The first near strike opens an episode; later ones add to it. Strikes at 12 km and then 8 km
// leave a count of 2 and a nearest distance of 8.
void AlertEngine::strike(const std::string& id, StationState& state, const WeatherStation& station,
                         const AlertContext& context) {
    const auto distance = finite(station.lightningDistance);
    if (!distance || *distance > settings_.distanceKm(context.miles)) {
        return;  // a far strike neither opens nor ends an episode
    }
    Episode& episode = state.episodes[index(AlertKind::Lightning)];
    if (Episode* opened = evaluate(id, state, AlertKind::Lightning, true, !state.observed(), context)) {
        opened->strikes = 1;
        opened->nearestKm = *distance;
        return;
    }
    ++episode.strikes;
    episode.nearestKm = std::min(episode.nearestKm, *distance);
    // Has an effect only once the alert has been shown; one still queued is composed from these
    // figures when its turn comes.
    update(id, AlertKind::Lightning, episode, context);
}

// Between the low limit and the limit plus the hysteresis, batteryLow keeps its last value, so a
// voltage hovering at the limit does not open and end episodes in turn. Both observation rows and
// device status packets come through here.
void AlertEngine::voltage(const std::string& id, StationState& state, double volts, bool baseline,
                          const AlertContext& context) {
    if (volts < kBatteryLowVolts) {
        state.batteryLow = true;
    } else if (volts >= kBatteryLowVolts + kBatteryHysteresisVolts) {
        state.batteryLow = false;
    }
    if (Episode* opened = evaluate(id, state, AlertKind::Battery, state.batteryLow, baseline, context)) {
        opened->value = volts;
    }
}

// Moves one episode on according to whether its condition holds now. Returns the episode only when
// this call opened it, for the caller to fill in; returns nullptr when the condition does not hold
// or an open episode goes on.
AlertEngine::Episode* AlertEngine::evaluate(const std::string& id, StationState& state,
                                            AlertKind kind, bool holds, bool baseline,
                                            const AlertContext& context) {
    const TimePoint now = clock_();
    Episode& episode = state.episodes[index(kind)];
    if (!holds) {
        // Only `present` is cleared. The episode stays open, so a condition that returns within
        // kEpisodeGap joins it instead of raising a second alert.
        if (episode.open && episode.present) {
            episode.present = false;
            if (kind == AlertKind::Silent) {
                update(id, kind, episode, context);  // back again
            }
        }
        return nullptr;
    }
    // Measured from the last time the condition held, so it must come before lastPresent is
    // overwritten.
    const bool continuing = episode.open && now - episode.lastPresent <= kEpisodeGap;
    episode.lastPresent = now;
    if (continuing) {
        const bool returned = !episode.present;
        episode.present = true;
        if (returned && kind == AlertKind::Silent) {
            update(id, kind, episode, context);  // silent again
        }
        return nullptr;
    }
    // Replaces the whole episode, clearing the count, value and dirty mark of the one before. A
    // muted episode is never queued, and update() ignores it, so it stays unseen until a new one
    // opens.
    episode = Episode{.open = true, .present = true, .lastPresent = now,
                      .shown = baseline ? Shown::Muted : Shown::Pending};
    if (!baseline) {
        pending_.emplace_back(id, kind);
    }
    return &episode;
}

// Runs the checks that no packet can trigger: it looks for silent stations, shows changes that
// update() held back, then flushes alerts that were waiting.
void AlertEngine::tick(const std::map<std::string, WeatherStation>& stations,
                       const AlertContext& context) {
    const TimePoint now = clock_();
    // A long gap since the last tick is taken as sleep. The grace period then starts over, because
    // no station could be heard meanwhile.
    if (!lastTick_ || now - *lastTick_ > kWakeGap) {
        awakeSince_ = now;
    }
    lastTick_ = now;
    for (const auto& [id, station] : stations) {
        const auto found = stations_.find(id);
        if (found == stations_.end() || !found->second.observed() || now - awakeSince_ < kWakeGrace) {
            continue;  // silent only once it has been heard, and has had time to be heard again
        }
        StationState& state = found->second;
        // A station already stale at its first check gets a muted episode.
        const bool baseline = !state.silenceEvaluated;
        state.silenceEvaluated = true;
        evaluate(id, state, AlertKind::Silent, station.stale(now), baseline, context);
    }
    for (auto& [id, state] : stations_) {
        for (std::size_t k = 0; k < kAlertKinds; ++k) {
            Episode& episode = state.episodes[k];
            // A change to an episode that has ended is still shown within kEpisodeGap, which lets
            // "Station back" through.
            if (episode.dirty && episode.open && (episode.present || now - episode.lastPresent <= kEpisodeGap)) {
                update(id, static_cast<AlertKind>(k), episode, context, true);
            }
        }
    }
    flush(context);
}

// Does the bookkeeping of ticks that were left out, from `first` to `last`, without evaluating or
// showing anything. It repeats the wake test of tick() at `first`, then moves lastTick_ so that
// the pause is not mistaken for sleep.
void AlertEngine::ticksSkipped(TimePoint first, TimePoint last) {
    if (!lastTick_ || first - *lastTick_ > kWakeGap) {
        awakeSince_ = first;
    }
    lastTick_ = last;
    // Ticks within the grace period would not have checked for silence, so there is nothing to
    // carry forward.
    if (last - awakeSince_ < kWakeGrace) {
        return;
    }
    for (auto& [id, state] : stations_) {
        Episode& silent = state.episodes[index(AlertKind::Silent)];
        if (state.observed() && silent.open && silent.present) {
            // Stands in for the repeated evaluate() calls. Otherwise a long silence would pass
            // kEpisodeGap and the next tick would announce it as new.
            silent.lastPresent = last;
        }
    }
}

// Tells whether a tick at `at` has work to do, without changing any state. Its conditions mirror
// those of tick() and must change along with them.
bool AlertEngine::tickDue(const std::map<std::string, WeatherStation>& stations, TimePoint at) const {
    if (!lastTick_ || !pending_.empty()) {
        return true;
    }
    for (const auto& [id, state] : stations_) {
        for (const Episode& episode : state.episodes) {
            if (episode.dirty && episode.open && (episode.present || at - episode.lastPresent <= kEpisodeGap)) {
                return true;
            }
        }
    }
    if (at - awakeSince_ < kWakeGrace) {
        return false;
    }
    for (const auto& [id, station] : stations) {
        const auto found = stations_.find(id);
        if (found == stations_.end() || !found->second.observed()) {
            continue;
        }
        const Episode& silent = found->second.episodes[index(AlertKind::Silent)];
        // Due on the first silence check, or when staleness differs from what the episode records.
        // If they agree, a tick would only move lastPresent, which ticksSkipped() does.
        if (!found->second.silenceEvaluated || station.stale(at) != (silent.open && silent.present)) {
            return true;
        }
    }
    return false;
}

// Asked at the moment of showing, so a change of settings or of the selected station also affects
// open episodes.
bool AlertEngine::allowed(const std::string& id, AlertKind kind, const AlertContext& context) const {
    const bool on = std::array{settings_.lightning, settings_.rain, settings_.silent,
                               settings_.battery, settings_.frost, settings_.heat}[index(kind)];
    if (!on || (!settings_.allStations && id != context.selected)) {
        return false;
    }
    // Lightning is let through during quiet hours.
    return kind == AlertKind::Lightning || !settings_.quiet(minuteOfDay_(clock_()));
}

// Shows a changed episode again, provided its alert was shown before. Queued episodes need no
// update, and muted ones get none.
void AlertEngine::update(const std::string& id, AlertKind kind, Episode& episode,
                         const AlertContext& context, bool onTick) {
    if (episode.shown != Shown::Shown) {
        return;
    }
    // Set before the checks below, so a change held back by the interval or the settings stays
    // marked for a later tick.
    episode.dirty = true;
    const TimePoint now = clock_();
    // Between ticks a change shows at once only after a quiet spell; the tick, which comes
    // as often as that, shows what waits.
    if ((!onTick && now - episode.lastShown < kUpdateInterval) || !allowed(id, kind, context)) {
        return;
    }
    episode.dirty = false;
    episode.lastShown = now;
    if (show_) {
        show_(compose(id, kind, episode, context, true));
    }
}

// Works through the queue in order, dropping entries that no longer apply, until it is empty or
// the spacing between new alerts stops it.
void AlertEngine::flush(const AlertContext& context) {
    const TimePoint now = clock_();
    while (!pending_.empty()) {
        // A copy, because pop_front() destroys the entry while its id and kind are still needed.
        const auto [id, kind] = pending_.front();
        Episode& episode = stations_[id].episodes[index(kind)];
        // An episode that lapsed and reopened while queued has two entries; the first one settles
        // it and the second is dropped here.
        if (episode.shown != Shown::Pending) {
            pending_.pop_front();
            continue;
        }
        // For silence, the station's return is enough: announcing it as silent would then be
        // untrue.
        const bool over = now - episode.lastPresent > kEpisodeGap ||
                          (kind == AlertKind::Silent && !episode.present);
        if (over || !allowed(id, kind, context)) {
            // Muted for good, not postponed: an alert that comes up in quiet hours does not appear
            // when they end.
            episode.shown = Shown::Muted;
            pending_.pop_front();
            continue;
        }
        if (lastNew_ && now - *lastNew_ < kNewAlertInterval) {
            // The entry stays at the front, and those behind it wait too, until a later packet or
            // tick flushes again.
            return;
        }
        pending_.pop_front();
        episode.shown = Shown::Shown;
        // Starts the interval that spaces out updates; the text composed below already holds all
        // changes so far.
        episode.lastShown = now;
        episode.dirty = false;
        lastNew_ = now;
        if (show_) {
            show_(compose(id, kind, episode, context, false));
        }
    }
}

// Builds the text from the episode as it stands now. `isUpdate` does not alter the wording, it
// only marks the alert.
Alert AlertEngine::compose(const std::string& id, AlertKind kind, const Episode& episode,
                           const AlertContext& context, bool isUpdate) const {
    Alert alert{.kind = kind, .station = id, .update = isUpdate};
    switch (kind) {
    case AlertKind::Lightning:
        // The summary names the distance limit that is set; the nearest strike goes in the body.
        alert.summary = fillArgs(trText("Alerts", "Lightning within %1", "%1 is a distance"),
                                 {threshold(settings_.distanceKm(context.miles), context.miles)});
        alert.body =
            fillArgs(trCount("Alerts", SKERROW_TR_N_NOOP("Alerts", "%n strikes · nearest %1 · %2"),
                             "%n strike · nearest %1 · %2", episode.strikes),
                     {units::distance(episode.nearestKm, context.miles), id});
        break;
    case AlertKind::Rain:
        alert.summary = trText("Alerts", "Rain started");
        alert.body = id;
        break;
    case AlertKind::Silent: {
        const auto found = stations_.find(id);
        const TimePoint last = found == stations_.end() ? clock_() : found->second.observationTime.value_or(clock_());
        // Whole minutes, rounded down: 750 seconds give 12. An observation time ahead of the clock
        // gives 0, as does a missing one.
        const auto minutes = static_cast<long long>(std::max(0.0, std::floor((clock_() - last) / 60.0)));
        // The same kind serves both messages; `present` tells silence from return.
        if (episode.present) {
            alert.summary = trText("Alerts", "Station silent");
            alert.body = fillArgs(trText("Alerts", "No observation from %1 for %2 min",
                                         "%1 is the station, %2 minutes"),
                                  {id, std::to_string(minutes)});
        } else {
            alert.summary = trText("Alerts", "Station back");
            alert.body =
                fillArgs(trText("Alerts", "%1 is reporting again", "%1 is the station"), {id});
        }
        break;
    }
    case AlertKind::Battery:
        alert.summary = trText("Alerts", "Station battery low");
        // The voltage that opened the episode, as for the frost and heat readings below.
        alert.body = units::number(episode.value, "V", 3) + " · " + id;
        break;
    case AlertKind::Frost:
        alert.summary = trText("Alerts", "Frost");
        alert.body = units::temperature(episode.value, 1, context.fahrenheit) + " · " + id;
        break;
    case AlertKind::Heat:
        alert.summary = trText("Alerts", "Heat");
        alert.body = fillArgs(
            trText("Alerts", "Heat index %1 · %2", "%1 is the temperature, %2 the station"),
            {units::temperature(episode.value, 0, context.fahrenheit), id});
        break;
    }
    return alert;
}

}  // namespace skerrow
