// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of the content column: settings, current conditions, events, diagnostics.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/translate.hpp"
#include "model/units.hpp"
#include "panel/alert_settings_group.hpp"
#include "panel/panel_style.hpp"
#include "panel/weather_panel.hpp"

namespace skerrow::panel {

namespace {

// Positions of the observation row.
enum Position : int {
    // The values run without a break from 1 for kLull to 17 for kReportInterval. They are indexes
    // into the station's data, so a name inserted in the middle would shift every reading after
    // it.
    kLull = 1, kAverage, kGust, kDirection, kSampleInterval, kPressure, kTemperature, kHumidity,
    kIlluminance, kUltraviolet, kSolarRadiation, kRainMinute, kPrecipitationType,
    kStrikeDistance, kStrikeCount, kBattery, kReportInterval,
};

// The most of one packet's text that "All received data" shows; a line says what was left out.
constexpr std::size_t kShownPacketBytes = 64 * 1024;

// The Magnus formula, solved for the temperature at which the present vapour would saturate the
// air. For 20 °C and 50 %, g is −0.693 + 1.340 = 0.647 and the result is 243.04 × 0.647 / 16.978,
// about 9.3 °C. At 100 % the logarithm is zero and the result equals the air temperature.
std::optional<double> dewPoint(std::optional<double> celsius, std::optional<double> humidity) {
    // The comparison is written as a negation so that NaN is refused as well as zero and negative
    // humidity, for which the logarithm has no finite value.
    if (!celsius || !humidity || !(*humidity > 0) || *humidity > 100) {
        return std::nullopt;
    }
    const double g = std::log(*humidity / 100.0) + 17.625 * *celsius / (*celsius + 243.04);
    return 243.04 * g / (17.625 - g);
}

// The English name of a precipitation type code, marked for translation in "Readings".
const char* precipitationName(std::optional<double> code) {
    // A missing code becomes −1 and so ends as "Unknown". Fractions are cut off: 2.9 counts as 2
    // and reads "Hail".
    const double value = std::trunc(code.value_or(-1));
    // This must come before the cast below: converting NaN or a number too large for int is
    // undefined, and the index has to stay within the four names.
    if (!std::isfinite(value) || value < 0 || value > 3) {
        return SKERROW_TR_NOOP3("Readings", "Unknown", "precipitation type");
    }
    static const char* const kNames[] = {SKERROW_TR_NOOP3("Readings", "None", "precipitation type"),
                                         SKERROW_TR_NOOP3("Readings", "Rain", "precipitation type"),
                                         SKERROW_TR_NOOP3("Readings", "Hail", "precipitation type"),
                                         SKERROW_TR_NOOP3("Readings", "Rain + hail", "precipitation type")};
    return kNames[static_cast<int>(value)];
}

// Takes the second list by value and moves its nodes to the end of the first, so the temporaries
// returned by the row methods are not copied. An empty list changes nothing.
void append(std::vector<Node>& to, std::vector<Node> more) {
    std::move(more.begin(), more.end(), std::back_inserter(to));
}

// Makes a record key readable: "firmware_revision" becomes "firmware revision". The result is not
// translated, since the keys come from the received data.
std::string label(std::string_view key) {
    std::string out(key);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

}  // namespace

Node WeatherPanel::settings() const {
    // The callbacks below hold the model weakly, so controls left in an old node tree do not
    // prolong its life and do nothing once it is gone.
    std::weak_ptr<WeatherModel> weak = m;
    Node temperature = picker("temperature-unit", trText("Settings", "Temperature"),
                              {{trText("Settings", "Fahrenheit · °F"), "true"}, {trText("Settings", "Celsius · °C"), "false"}},
                              m->fahrenheit() ? "true" : "false", [weak](const std::string& tag) {
                                  if (const auto model = weak.lock()) {
                                      // The tags are the words "true" and "false", matching the
                                      // selection passed above; a tag other than "true" selects
                                      // Celsius.
                                      model->setFahrenheit(tag == "true");
                                  }
                              });
    // The style is changed through the control before the node is moved into the stack at the end.
    temperature.control->pickerStyle = PickerStyle::Segmented;
    // This switch covers the remaining quantities in one step; the pickers from unitSettings(),
    // placed right after it, set them one at a time.
    Node units = picker("other-units", trText("Settings", "Other units"),
                        {{trText("Settings", "Imperial (mph, in)"), "true"}, {trText("Settings", "Metric (m/s, mm)"), "false"}},
                        m->imperial() ? "true" : "false",
                        [weak](const std::string& tag) {
                            if (const auto model = weak.lock()) {
                                model->setImperial(tag == "true");
                            }
                        })
                     .withFont(Font::text(TextStyle::Callout));
    Node login = toggle("launch-at-login", trText("Settings", "Launch at login"), m->login(),
                        [weak](bool on) {
                            if (const auto model = weak.lock()) {
                                model->setLogin(on);
                            }
                        })
                     .withFont(Font::text(TextStyle::Callout));
    // The named nodes are moved into the stack and must not be used after this. The groups between
    // them come from methods that read the model again, so one build shows one state of the
    // settings.
    return vstack(Alignment::Leading, 12,
                  nodes(text(trText("Settings", "Settings", "heading of the settings section")).withFont(Font::text(TextStyle::Headline)),
                   std::move(temperature), std::move(units),
                   unitSettings(),
                   readingSettings(),
                   trayStyle(),
                   std::move(login),
                   alertSettingsGroup(m, [this](const char* context, const char* t) { return trText(context, t); }),
                   text(trText("Settings", "All readings stay on this computer. No account, analytics, or cloud "
                                           "requests. Temperature updates at your station’s reporting interval; "
                                           "rapid wind updates more frequently."))
                       .withFont(Font::text(TextStyle::Caption))
                       .withForeground(style::secondary()),
                   text("Skerrow 1.0.0 · Pellbrook")  // the name and version are the same in every language
                       .withFont(Font::text(TextStyle::Caption2))
                       .withForeground(style::tertiary())))
        .withPadding(Insets::all(14))
        .withBackground(style::roundedFill(12, 0.04));
}

Node WeatherPanel::trayStyle() const {
    std::weak_ptr<WeatherModel> weak = m;
    // The style is reduced to a flag for the selection, and the callback does the reverse: "plain"
    // selects plain text and any other tag the badge.
    const bool plain = m->trayStyle() == WeatherModel::TrayStyle::PlainText;
    return picker("tray-style", trText("Settings", "Tray style"),
                  {{trText("Settings", "Badge", "tray style"), "badge"}, {trText("Settings", "Plain text", "tray style"), "plain"}},
                  plain ? "plain" : "badge",
                  [weak](const std::string& tag) {
                      if (const auto model = weak.lock()) {
                          model->setTrayStyle(tag == "plain" ? WeatherModel::TrayStyle::PlainText
                                                             : WeatherModel::TrayStyle::Badge);
                      }
                  })
        .withFont(Font::text(TextStyle::Callout));
}

Node WeatherPanel::hero(const WeatherStation& station) const {
    // Decided once for the whole heading, so that the badge, the colour of the temperature and the
    // warning at the end agree even if the station turns stale while this runs.
    const bool stale = station.stale(m->now());
    std::vector<Node> children;
    children.push_back(hstack(
        Alignment::Center, std::nullopt,
        nodes(label("sensor.fill", station.id)
             .withFont(Font::text(TextStyle::Caption))
             .withForeground(style::secondary()),
         spacer(),
         text(stale ? trText("Panel", "STALE / WAITING") : trText("Panel", "LIVE"))
             .withFont(Font::system(9, Weight::Bold))
             .withTracking(1)
             .withForeground(stale ? style::orange() : style::green()))));
    // A stale temperature stays visible, as the last known value, but in the secondary colour.
    children.push_back(text(m->temp(station.temperature(), 1))
                           .withFont(Font::system(54, Weight::Light, Design::Rounded))
                           .withMonospacedDigits()
                           .withForeground(stale ? style::secondary() : style::primary()));
    // Before the first observation there is no time to show, and the line is left out; the
    // optional must not be dereferenced then.
    if (station.observationTime) {
        children.push_back(text(fillArgs(trText("Panel", "Observation %1", "%1 is the date and time of the observation"),
                                         {services_.dates->dateTime(*station.observationTime)}))
                               .withFont(Font::text(TextStyle::Caption))
                               .withForeground(style::secondary()));
    }
    if (stale) {
        children.push_back(text(trText("Panel", "Temperature is not current. Check the hub and network."))
                               .withFont(Font::text(TextStyle::Caption))
                               .withForeground(style::orange()));
    }
    return vstack(Alignment::Leading, 6, std::move(children))
        .withPadding(Insets::all(18))
        .withFrame({.fullWidth = true, .alignment = Alignment::Leading})
        .withBackground({.radius = 16,
                         .continuousCorners = true,
                         .fill = style::cyan(0.14),
                         .gradientEnd = style::blue(0.04)});
}

Node WeatherPanel::observation(const WeatherStation& s) const {
    // The air rows are collected in a list because several sources add a varying number of them:
    // feels-like, pressure and the history each give from none to a few. The order of the calls is
    // the order on the card.
    std::vector<Node> air = nodes(row(trText("Readings", "Temperature"), m->temp(s.value(kTemperature), 1)));
    append(air, feelsLikeRows(s));
    air.push_back(row(trText("Readings", "Humidity"), WeatherModel::n(s.value(kHumidity), "%", 0)));
    air.push_back(row(trText("Readings", "Station pressure"), m->pressure(s.value(kPressure))));
    append(air, pressureRows(s));
    // Left out when temperature or humidity is missing or humidity is out of range, unlike the
    // measured rows around it, which are present on each build.
    if (const auto dew = dewPoint(s.value(kTemperature), s.value(kHumidity))) {
        air.push_back(row(trText("Readings", "Dew point (calculated)"), m->temp(dew, 1)));
    }
    // Summaries and graphs come last, so the rows for the current moment stay together at the top
    // of the card.
    append(air, sinceLaunchAirRows(s));
    std::vector<Node> children;
    children.push_back(card(trText("Readings", "AIR"), "thermometer.medium", std::move(air)));
    children.push_back(card(trText("Readings", "WIND · OBSERVATION"), "wind",
                            nodes(row(trText("Readings", "Average", "wind speed"), m->wind(s.value(kAverage))),
                             row(trText("Readings", "Gust"), m->wind(s.value(kGust))),
                             row(trText("Readings", "Lull"), m->wind(s.value(kLull))),
                             row(trText("Readings", "Direction"), WeatherModel::direction(s.value(kDirection))),
                             row(trText("Readings", "Sample interval"), WeatherModel::n(s.value(kSampleInterval), trText("Units", "sec", "seconds"), 0)))));
    // Built step by step like the air list: the rain total heard since launch goes directly below
    // the last minute, and the lightning history below the strikes of the latest report.
    std::vector<Node> rain = nodes(row(trText("Readings", "Rain · previous minute"), m->rain(s.value(kRainMinute))));
    append(rain, sinceLaunchRainRows(s));
    // precipitationName() only marks its English text. Translation happens here, and the context
    // and the remark "precipitation type" have to equal those used in the marking, or the entry is
    // not found.
    rain.push_back(row(trText("Readings", "Precipitation"), trText("Readings", precipitationName(s.value(kPrecipitationType)), "precipitation type")));
    rain.push_back(row(trText("Readings", "Strikes · report interval"), WeatherModel::n(s.value(kStrikeCount), "", 0)));
    rain.push_back(row(trText("Readings", "Average strike distance"), m->distance(s.value(kStrikeDistance))));
    append(rain, sinceLaunchLightningRows(s));
    rain.push_back(text(trText("Readings", "Daily rain totals are not broadcast by the station; this app does not "
                                           "invent a daily accumulation."))
                       .withFont(Font::text(TextStyle::Caption2))
                       .withForeground(style::secondary())
                       .withPadding({.top = 3}));
    children.push_back(card(trText("Readings", "RAIN & LIGHTNING"), "cloud.rain", std::move(rain)));
    children.push_back(card(trText("Readings", "SUN & LIGHT"), "sun.max",
                            nodes(row(trText("Readings", "UV index"), WeatherModel::n(s.value(kUltraviolet), "", 2)),
                             row(trText("Readings", "Solar radiation"), WeatherModel::n(s.value(kSolarRadiation), "W/m²", 0)),
                             row(trText("Readings", "Illuminance"), WeatherModel::n(s.value(kIlluminance), "lux", 0)))));
    children.push_back(card(trText("Readings", "STATION"), "battery.75percent",
                            nodes(row(trText("Readings", "Battery"), WeatherModel::n(s.value(kBattery), "V", 3)),
                             row(trText("Readings", "Report interval"), WeatherModel::n(s.value(kReportInterval), trText("Units", "min", "minutes"), 0)),
                             row(trText("Readings", "Hub"), s.hub), row(trText("Readings", "Hub LAN address"), s.address))));
    return vstack(Alignment::Center, 14, std::move(children));
}

Node WeatherPanel::events(const WeatherStation& station) const {
    std::vector<Node> children;
    // The card appears once either event is known. Until then the method returns an empty stack,
    // so the caller need not test for it.
    if (station.rainStart || station.lightningTime) {
        std::vector<Node> rows;
        if (station.rainStart) {
            rows.push_back(row(trText("Readings", "Rain began"), services_.dates->dateTime(*station.rainStart)));
        }
        // The time decides for all three lightning rows: distance and energy are not shown without
        // it.
        if (station.lightningTime) {
            rows.push_back(row(trText("Readings", "Lightning", "time of the latest strike"), services_.dates->dateTime(*station.lightningTime)));
            rows.push_back(row(trText("Readings", "Strike distance"), m->distance(station.lightningDistance)));
            rows.push_back(row(trText("Readings", "Strike energy"), WeatherModel::n(station.lightningEnergy, "", 0)));
        }
        children.push_back(card(trText("Readings", "LATEST EVENTS · SINCE LAUNCH"), "bolt", std::move(rows)));
    }
    return vstack(Alignment::Center, std::nullopt, std::move(children));
}

Node WeatherPanel::diagnostics(const WeatherStation& station) const {
    const auto hub = m->hubs().find(station.hub);
    // A station can be heard before its hub has reported. The pointer is then null, and both the
    // hub rows and the hub packet are left out. It points into the model's map and is used only
    // during this call.
    const JsonText* hubRecord = hub != m->hubs().end() ? &hub->second : nullptr;

    std::vector<Node> device;
    device.push_back(row(trText("Panel", "Last packet"), services_.dates->time(station.lastSeen)));
    // The keys in the list are skipped; the others in the device record are shown, so a field that
    // is new to the program appears without a change here.
    auto deviceRows = keyListing(station.device.tree(), {"type", "serial_number", "hub_sn"});
    std::move(deviceRows.begin(), deviceRows.end(), std::back_inserter(device));
    if (hubRecord != nullptr) {
        device.push_back(text(trText("Panel", "Hub status")).withFont(Font::text(TextStyle::Caption, Weight::Semibold)));
        // The shorter list leaves hub_sn in, should a hub record contain it.
        auto hubRows = keyListing(hubRecord->tree(), {"type", "serial_number"});
        std::move(hubRows.begin(), hubRows.end(), std::back_inserter(device));
    }

    std::vector<Node> raw;
    raw.push_back(text(trText("Panel", "Latest packet of each type; no historical archive."))
                      .withFont(Font::text(TextStyle::Caption2))
                      .withForeground(style::secondary()));
    // The packet texts are made only while the group is open: a collapsed group shows none of
    // them, and a wide packet should cost its printing only when someone reads it.
    for (ShownPacket& shown : shownPackets_) {
        shown.used = false;
    }
    // While the group is collapsed nothing is marked, so the removal below also empties the cache,
    // and the texts are made again at the next opening.
    if (local_->_raw) {
        for (const auto& [type, packet] : station.packets) {
            // The result is an own copy of the text, so it can be moved into the node without
            // harming the cached one. A packet without a text adds no node.
            if (auto packetText = shownPacket(packet)) {
                raw.push_back(text(std::move(*packetText))
                                  .withFont(Font::system(10, Weight::Regular, Design::Monospaced))
                                  .withSelectable()
                                  .withFrame({.fullWidth = true, .alignment = Alignment::Leading})
                                  .withPadding({.top = 4, .bottom = 4}));
            }
        }
        // The hub packet is kept apart from the station's packets, so it needs its own step, and
        // it goes last.
        if (hubRecord != nullptr) {
            if (auto hubText = shownPacket(*hubRecord)) {
                raw.push_back(text(std::move(*hubText))
                                  .withFont(Font::system(10, Weight::Regular, Design::Monospaced))
                                  .withSelectable());
            }
        }
    }
    // Removes the texts of packets that were replaced or belong to a station no longer shown.
    // Without it the cache would grow with each new packet for as long as the panel runs.
    std::erase_if(shownPackets_, [](const ShownPacket& shown) { return !shown.used; });

    // Only the second group below is tied to this state, because its content depends on whether it
    // is open. The device group gets neither a state nor a callback, and its rows are built each
    // time. The state is held weakly for the same reason as the model elsewhere.
    const std::weak_ptr<LocalState> local = local_;
    return vstack(Alignment::Leading, 10,
                  nodes(disclosure("device-diagnostics", trText("Panel", "Device & hub diagnostics"), std::nullopt, {},
                              nodes(vstack(Alignment::Leading, 8, std::move(device)).withPadding({.top = 8}))),
                   disclosure("all-received-data", trText("Panel", "All received data"), local_->_raw,
                              [local](bool expanded) {
                                  if (const auto state = local.lock()) {
                                      state->setRaw(expanded);
                                  }
                              },
                              std::move(raw))))
        .withDefaultFont(Font::text(TextStyle::Callout));
}

// Returns the printed form of a packet, from the cache if an equal one was printed before. The
// search goes by content and is linear, which suits a list holding one entry per packet on
// display.
std::optional<std::string> WeatherPanel::shownPacket(const JsonText& packet) const {
    const auto found = std::find_if(shownPackets_.begin(), shownPackets_.end(),
                                    [&](const ShownPacket& shown) { return shown.packet == packet; });
    if (found != shownPackets_.end()) {
        // Marks the entry as still needed; otherwise the removal at the end of diagnostics() would
        // drop it and the next build would print it again.
        found->used = true;
        return found->text;
    }
    // Printing stops at the size limit, so one huge packet cannot fill the panel. The entry gives
    // no value for used, so whether it outlasts the removal in the same build rests on that
    // member's default. Adding an entry may move the others, so found must not be used after this
    // line.
    shownPackets_.push_back({packet, packet.pretty(kShownPacketBytes)});
    return shownPackets_.back().text;
}

std::vector<Node> WeatherPanel::keyListing(const Json& record,
                                           std::initializer_list<std::string_view> excluded) const {
    std::vector<Node> rows;
    // A record that is not an object, such as null or an array, has no keys to list and gives no
    // rows.
    if (!record.is_object()) {
        return rows;
    }
    for (const auto& [key, value] : record.items()) {  // members are sorted by key (bytes)
        // Compares the whole key, before label() changes it, so the excluded names are written
        // with their underscores.
        if (std::find(excluded.begin(), excluded.end(), key) == excluded.end()) {
            rows.push_back(row(label(key), valueText(value)));
        }
    }
    return rows;
}

std::string WeatherPanel::valueText(const Json& value) {
    // Strings are returned directly, because dump() would put quotes around them and escape
    // characters.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Only floating-point numbers go this way; whole numbers are a separate kind in the JSON
    // library and are printed by dump() below.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Plain decimal digits, never an exponent; integral values without a point.
        char buffer[400];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // number: 21.5 stays "21.5", 3.0 becomes "3" and 1e-7 becomes "0.0000001". The largest
        // double needs 309 digits and the tiniest fewer than 350 characters, so 400 bytes suffice
        // and the error code is not tested.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number,
                                          std::chars_format::fixed);
        // to_chars adds no terminating null, so the string is built from the start of the buffer
        // and the end pointer.
        return {buffer, result.ptr};
    }
    // Covers integers, booleans, null, arrays and objects. An indent of −1 keeps the text on one
    // line, false leaves non-ASCII characters as they are, and the replace handler substitutes
    // invalid UTF-8, where the default handler would throw while the panel is being built.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace skerrow::panel
