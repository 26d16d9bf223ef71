// SPDX-License-Identifier: GPL-3.0-or-later
// What the panel adds to the station's readings: the unit of each quantity, the station
// elevation, feels-like, sea-level pressure and its tendency, and the summaries and graphs
// of what was heard since launch.
#include <algorithm>
#include <cmath>

#include "model/feels_like.hpp"
#include "model/pressure.hpp"
#include "model/translate.hpp"
#include "model/units.hpp"
#include "panel/panel_style.hpp"
#include "panel/weather_panel.hpp"

namespace skerrow::panel {

namespace {

// These four positions must match those that the Position enum in weather_panel_sections.cpp gives
// the same readings (2, 6, 7 and 8), because both files index the same observation row through
// value().
constexpr std::ptrdiff_t kAverageWind = 2;
constexpr std::ptrdiff_t kPressure = 6;
constexpr std::ptrdiff_t kTemperature = 7;
constexpr std::ptrdiff_t kHumidity = 8;
constexpr double kSparklineHeight = 30;
constexpr std::size_t kGraphPoints = 120;

// Builds one unit picker. A unit travels as its name: the name of the current unit selects the
// entry, and the tag of a chosen entry goes through parse to the setter. So the tags in entries
// have to be spelled as unitName() writes them and as parse reads them.
template <typename Unit, typename Set>
Node unitPicker(const std::weak_ptr<WeatherModel>& weak, std::string id, std::string label,
                std::vector<PickerEntry> entries, Unit current, Unit (*parse)(std::string_view), Set set) {
    return picker(std::move(id), std::move(label), std::move(entries), std::string(unitName(current)),
                  [weak, parse, set](const std::string& tag) {
                      // The callback is stored in the node and holds the model weakly, so a node
                      // that outlives the model does not keep it alive; a choice made after that
                      // is dropped.
                      if (const auto model = weak.lock()) {
                          (model.get()->*set)(parse(tag));
                      }
                  })
        .withFont(Font::text(TextStyle::Callout));
}

// These wrappers turn an optional result into a definite unit and have the plain function
// signature that unitPicker() expects. A tag that names no unit falls back to the imperial choice.
WindUnit windNamed(std::string_view name) { return windUnitNamed(name).value_or(WindUnit::Mph); }
PressureUnit pressureNamed(std::string_view name) {
    return pressureUnitNamed(name).value_or(PressureUnit::InchesOfMercury);
}
RainUnit rainNamed(std::string_view name) { return rainUnitNamed(name).value_or(RainUnit::Inches); }
DistanceUnit distanceNamed(std::string_view name) {
    return distanceUnitNamed(name).value_or(DistanceUnit::Miles);
}

// The English label of a feels-like row, marked for translation in "Readings".
const char* feelsLikeLabel(FeelsLikeModel model) {
    // Air breaks out to the return below the switch, which also catches a value outside the enum,
    // so the result is not null. The text is only marked here; feelsLikeRows() translates it,
    // under the same "Readings" context.
    switch (model) {
        case FeelsLikeModel::HeatIndex: return SKERROW_TR_NOOP("Readings", "Feels like · heat index");
        case FeelsLikeModel::WindChill: return SKERROW_TR_NOOP("Readings", "Feels like · wind chill");
        case FeelsLikeModel::Air: break;
    }
    return SKERROW_TR_NOOP("Readings", "Feels like · air temperature");
}

// The points of a graph a few hundred pixels wide: the samples averaged into at most
// kGraphPoints equal spans of time. A span without samples leaves a gap in the line.
Series seriesOf(const std::vector<StationHistory::Point>& points) {
    Series series;
    // An empty list gives a default Series, because front() and back() below need at least one
    // sample.
    if (points.empty()) {
        return series;
    }
    series.first = points.front().time;
    series.last = points.back().time;
    const double start = points.front().time;
    // The width is in seconds and at least a minute. A full day gives 86400 / 120 = 720; one hour
    // would give 30 and is raised to 60. The lower limit also keeps the width above zero when
    // there is a single sample, which the divisions below rely on.
    const double width = std::max((points.back().time - start) / static_cast<double>(kGraphPoints), 60.0);
    // Averages of two neighbouring spans lie less than two widths apart, so a threshold of 2.5
    // widths, 1800 seconds for a full day, stays above that distance.
    series.gap = 2.5 * width;
    // One more than kGraphPoints, because the last sample can land exactly on the end: with a
    // width of 720, an offset of 86400 gives span 120, the 121st counting from zero.
    series.points.reserve(std::min(points.size(), kGraphPoints + 1));
    std::size_t i = 0;
    while (i < points.size()) {
        // The number of the span that holds the sample: an offset of 1500 seconds at a width of
        // 720 gives 2. Samples must be in time order, since a span is collected as one unbroken
        // run.
        const double bucket = std::floor((points[i].time - start) / width);
        double time = 0;
        double value = 0;
        std::size_t count = 0;
        // The first pass compares the expression with itself, so for a finite time at least one
        // sample is taken. That keeps count above zero for the division below and moves i forward,
        // which ends the outer loop.
        for (; i < points.size() && std::floor((points[i].time - start) / width) == bucket; ++i, ++count) {
            time += points[i].time;
            value += points[i].value;
        }
        // The time is averaged like the value, so the point sits where its samples were and not in
        // the middle of the span. Samples of 20 at offset 10 and 22 at offset 50 become 21 at
        // offset 30.
        series.points.emplace_back(time / static_cast<double>(count), value / static_cast<double>(count));
    }
    return series;
}

}  // namespace

Node WeatherPanel::unitSettings() const {
    const std::weak_ptr<WeatherModel> weak = m;
    const UnitChoices units = m->units();
    // The number of decimals is no named unit, so this picker is built by hand. Its tags are the
    // digits that std::to_string gives for the current setting.
    Node decimals = picker("tray-decimals", trText("Settings", "Tray decimals"), {{"22°", "0"}, {units::shown(22.4, 1) + "°", "1"}},
                           std::to_string(units.trayDecimals), [weak](const std::string& tag) {
                               if (const auto model = weak.lock()) {
                                   model->setTrayDecimals(tag == "1" ? 1 : 0);
                               }
                           });
    // The style has to be set while decimals is still a named node, before it is moved into the
    // stack below.
    decimals.control->pickerStyle = PickerStyle::Segmented;
    return vstack(
        Alignment::Leading, 8,
        nodes(text(trText("Settings", "Units")).withFont(Font::text(TextStyle::Caption, Weight::Semibold)).withForeground(style::secondary()),
              unitPicker(weak, "wind-unit", trText("Settings", "Wind", "the unit picker of wind speed"),
                         {{"mph", "mph"}, {"km/h", "km/h"}, {"m/s", "m/s"}, {trText("Units", "Knots · kn"), "kn"},
                          {trText("Units", "Beaufort · Bft"), "Bft"}},
                         units.wind, windNamed, &WeatherModel::setWindUnit),
              unitPicker(weak, "pressure-unit", trText("Settings", "Pressure", "the unit picker of pressure"),
                         {{"inHg", "inHg"}, {"hPa", "hPa"}, {"mmHg", "mmHg"}, {"kPa", "kPa"}}, units.pressure,
                         pressureNamed, &WeatherModel::setPressureUnit),
              unitPicker(weak, "rain-unit", trText("Settings", "Rain", "the unit picker of rain amounts"), {{"in", "in"}, {"mm", "mm"}}, units.rain, rainNamed,
                         &WeatherModel::setRainUnit),
              unitPicker(weak, "distance-unit", trText("Settings", "Distance", "the unit picker of lightning distances"), {{"mi", "mi"}, {"km", "km"}}, units.distance,
                         distanceNamed, &WeatherModel::setDistanceUnit),
              std::move(decimals).withFont(Font::text(TextStyle::Callout))));
}

// Walks the tree depth first and gives pickers and text fields that have a label one common label
// width, so that their controls line up. Toggles and other nodes pass through unchanged, apart
// from their children.
Node WeatherPanel::withAlignedLabels(Node section) {
    constexpr double kLabelWidth = 104;
    for (Node& child : section.children) {
        // The child is moved into the parameter before the result is assigned back, so the subtree
        // is rebuilt in place without being copied.
        child = withAlignedLabels(std::move(child));
    }
    if ((section.kind == Kind::Picker || section.kind == Kind::TextField) && !section.text.empty() && section.control) {
        // The control is held through a shared pointer, so the width goes into a copy; another
        // node that shares the original keeps its own layout.
        auto aligned = std::make_shared<Control>(*section.control);
        aligned->labelWidth = kLabelWidth;
        section.control = std::move(aligned);
    }
    return section;
}

Node WeatherPanel::readingSettings() const {
    const std::weak_ptr<WeatherModel> weak = m;
    const DistanceUnit distance = m->units().distance;
    // Without a saved elevation the field starts empty. Otherwise it shows the elevation in the
    // unit that goes with the chosen distance unit: feet for miles, metres for kilometres.
    const std::string shown = m->elevation() ? elevationText(*m->elevation(), distance) : std::string();
    Node elevation = textField("station-elevation", trText("Settings", "Station elevation"), shown,
                               distance == DistanceUnit::Miles ? trText("Settings", "feet, e.g. 1150 ft")
                                                                : trText("Settings", "metres, e.g. 350 m"),
                               [weak, distance](const std::string& typed) {
                                   // The distance unit was captured when the field was built, so
                                   // typed text is read in the unit that the hint named, even if
                                   // the setting has changed since.
                                   const auto model = weak.lock();
                                   if (!model) {
                                       return;
                                   }
                                   // Three outcomes: a height is stored in metres, an emptied
                                   // field clears the setting, and with it the sea-level row of
                                   // pressureRows(), and anything else stores the present value
                                   // again.
                                   const ElevationEntry entry = parseElevation(typed, distance);
                                   // Text that is not an elevation puts the saved one back in the field.
                                   model->setElevation(entry.kind == ElevationEntry::Kind::Metres ? std::optional(entry.metres)
                                                       : entry.kind == ElevationEntry::Kind::Empty ? std::nullopt
                                                                                                   : model->elevation());
                               })
                         .withFont(Font::text(TextStyle::Callout));
    Node feels = toggle("feels-like-title", trText("Settings", "Feels-like in the tray title"), m->feelsLikeInTitle(),
                        [weak](bool on) {
                            if (const auto model = weak.lock()) {
                                model->setFeelsLikeInTitle(on);
                            }
                        })
                     .withFont(Font::text(TextStyle::Callout));
    return vstack(Alignment::Leading, 8, nodes(std::move(elevation), std::move(feels)));
}

std::vector<Node> WeatherPanel::feelsLikeRows(const WeatherStation& s) const {
    std::vector<Node> rows;
    // When no feels-like value can be given, the list stays empty and observation() adds nothing.
    // The label follows the model that was used, so the reader sees which formula gave the number.
    if (const auto feels = feelsLike(s.value(kTemperature), s.value(kHumidity), s.value(kAverageWind))) {
        rows.push_back(row(trText("Readings", feelsLikeLabel(feels->model)), m->temp(feels->celsius, 1)));
    }
    return rows;
}

std::vector<Node> WeatherPanel::pressureRows(const WeatherStation& s) const {
    std::vector<Node> rows;
    // The reduction to sea level needs the elevation, so the row is left out until one is set.
    if (m->elevation()) {
        rows.push_back(row(trText("Readings", "Sea-level pressure"),
                           m->pressure(seaLevelPressure(s.value(kPressure), s.value(kTemperature), m->elevation()))));
    }
    const StationHistory* history = m->history(s.id);
    const auto tendency = history != nullptr ? history->pressureTendency() : std::nullopt;
    // No tendency means no row. A tendency without a change means that the history is still too
    // short, and the row then tells when it will be ready.
    if (tendency) {
        std::string value;
        if (tendency->change) {
            // The amount is made from the absolute value because the sign is put in front
            // separately, with a typographic minus. A change of −1.8 is formatted as 1.8 and then
            // prefixed.
            const std::string amount = m->pressure(std::fabs(*tendency->change));
            const PressureTendency category = pressureTendency(*tendency->change);
            // The std::string gives trText() a null-terminated text and lives until the end of
            // this statement, long enough for the call.
            value = trText("Readings", std::string(tendencyText(category)).c_str(), "pressure tendency");
            // A steady pressure is shown by its word alone, without sign or amount.
            if (category != PressureTendency::Steady) {
                value += std::string(" · ") + (*tendency->change > 0 ? "+" : "−") + amount;
            }
        } else {
            value = fillArgs(trText("Readings", "collecting, ready at %1", "%1 is a time of day"),
                             {services_.dates->shortTime(tendency->readyAt)});
        }
        rows.push_back(row(trText("Readings", "Pressure tendency"), std::move(value)));
    }
    return rows;
}

// The finished graphs of one station, valid for one id and one revision of its history. Asking for
// another station replaces them. The series are shared and const, so nodes that still hold an
// older one are not affected by a rebuild.
struct WeatherPanel::GraphCache {
    std::string id;
    std::uint64_t revision = 0;
    std::shared_ptr<const Series> temperature;
    std::shared_ptr<const Series> pressure;
    std::string temperatureSpan;  // "2:05 PM – 5:12 PM"
    std::string pressureSpan;
};

std::vector<Node> WeatherPanel::sinceLaunchAirRows(const WeatherStation& s) const {
    std::vector<Node> rows;
    const StationHistory* history = m->history(s.id);
    // The check for an empty history must come before graphs(), which reads the sample at size() -
    // 1.
    if (history == nullptr || history->empty()) {
        return rows;
    }
    // Low and high count from the start of the current day, so they begin anew at midnight, while
    // the graphs below cover up to 24 hours.
    if (const auto extremes = history->temperatureExtremes(services_.dates->startOfDay(m->now()))) {
        rows.push_back(row(trText("Readings", "Today’s low"), m->temp(extremes->low.celsius, 1) + " · " +
                                                                  services_.dates->shortTime(extremes->low.time)));
        rows.push_back(row(trText("Readings", "Today’s high"), m->temp(extremes->high.celsius, 1) + " · " +
                                                                   services_.dates->shortTime(extremes->high.time)));
    }
    // The reference points into graphCache_ and is good until the next rebuild; nothing below
    // calls graphs() again.
    const GraphCache& cache = graphs(s, *history);
    const auto graph = [&](const std::string& name, const std::shared_ptr<const Series>& series, const std::string& span) {
        // A line needs two points, so a quantity with none or one gets no graph and no caption.
        if (series->points.size() < 2) {
            return;
        }
        rows.push_back(vstack(Alignment::Leading, 2,
                              nodes(sparkline(series)
                                        .withForeground(style::cyan())
                                        .withFrame({.height = kSparklineHeight, .fullWidth = true}),
                                    text(name + " · " + span)
                                        .withFont(Font::text(TextStyle::Caption2))
                                        .withForeground(style::secondary())))
                           .withPadding({.top = 3})
                           .withFrame({.fullWidth = true, .alignment = Alignment::Leading}));
    };
    graph(trText("Readings", "Temperature"), cache.temperature, cache.temperatureSpan);
    graph(trText("Readings", "Station pressure"), cache.pressure, cache.pressureSpan);
    return rows;
}

const WeatherPanel::GraphCache& WeatherPanel::graphs(const WeatherStation& station,
                                                     const StationHistory& history) const {
    // The null check has to come first, since the other two read the cache. No time is compared:
    // the window depends on the samples alone, so an unchanged revision means unchanged graphs.
    if (!graphCache_ || graphCache_->id != station.id || graphCache_->revision != history.revision()) {
        // The last day up to the latest sample: the window moves with the data, not the clock.
        const TimePoint latest = history.at(history.size() - 1).time;
        const TimePoint from = latest - 24 * 3600.0;
        auto temperature = std::make_shared<const Series>(seriesOf(history.temperatureSeries(from)));
        auto pressure = std::make_shared<const Series>(seriesOf(history.pressureSeries(from)));
        // Each quantity gets its own caption, because temperature and pressure may start and end
        // at different samples. For an empty series this formats default times, which the point
        // count check in sinceLaunchAirRows() keeps off the screen.
        const auto span = [this](const Series& series) {
            return services_.dates->shortTime(series.first) + " – " + services_.dates->shortTime(series.last);
        };
        graphCache_ = std::make_shared<GraphCache>(GraphCache{
            .id = station.id,
            .revision = history.revision(),
            .temperature = temperature,
            .pressure = pressure,
            .temperatureSpan = span(*temperature),
            .pressureSpan = span(*pressure),
        });
    }
    return *graphCache_;
}

std::vector<Node> WeatherPanel::sinceLaunchRainRows(const WeatherStation& s) const {
    std::vector<Node> rows;
    const StationHistory* history = m->history(s.id);
    if (history == nullptr) {
        return rows;
    }
    // The amount is counted from rain->since, not from midnight, so the label names that time.
    if (const auto rain = history->rainSince()) {
        rows.push_back(row(fillArgs(trText("Readings", "Rain since %1", "%1 is a time of day"), {services_.dates->shortTime(rain->since)}),
                           m->rain(rain->millimetres)));
    }
    return rows;
}

std::vector<Node> WeatherPanel::sinceLaunchLightningRows(const WeatherStation& s) const {
    std::vector<Node> rows;
    const StationHistory* history = m->history(s.id);
    if (history == nullptr) {
        return rows;
    }
    // One call with one reading of the clock gives all the figures, so they refer to the same
    // moment. The two counts are shown even when zero; the nearest strike and the storm movement
    // only when they are known.
    const auto summary = history->lightning(m->now());
    rows.push_back(row(trText("Readings", "Strikes · last hour"), std::to_string(summary.lastHour)));
    rows.push_back(row(trText("Readings", "Strikes · last 3 hours"), std::to_string(summary.lastThreeHours)));
    if (summary.nearestKm) {
        rows.push_back(row(trText("Readings", "Nearest strike · 3 hours"), m->distance(summary.nearestKm)));
    }
    if (summary.trend) {
        rows.push_back(row(trText("Readings", "Storm"),
                           trText("Readings", std::string(StationHistory::trendText(*summary.trend)).c_str(), "storm movement")));
    }
    return rows;
}

}  // namespace skerrow::panel
