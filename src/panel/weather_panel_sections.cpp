// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of the content column: settings, current conditions, events, diagnostics.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/units.hpp"
#include "panel/alert_settings_group.hpp"
#include "panel/panel_style.hpp"
#include "panel/weather_panel.hpp"

namespace skerrow::panel {

namespace {

// Positions of the observation row.
enum Position : int {
    kLull = 1, kAverage, kGust, kDirection, kSampleInterval, kPressure, kTemperature, kHumidity,
    kIlluminance, kUltraviolet, kSolarRadiation, kRainMinute, kPrecipitationType,
    kStrikeDistance, kStrikeCount, kBattery, kReportInterval,
};

// The most of one packet's text that "All received data" shows; a line says what was left out.
constexpr std::size_t kShownPacketBytes = 64 * 1024;

std::optional<double> dewPoint(std::optional<double> celsius, std::optional<double> humidity) {
    if (!celsius || !humidity || !(*humidity > 0) || *humidity > 100) {
        return std::nullopt;
    }
    const double g = std::log(*humidity / 100.0) + 17.625 * *celsius / (*celsius + 243.04);
    return 243.04 * g / (17.625 - g);
}

std::string precipitationName(std::optional<double> code) {
    const double value = std::trunc(code.value_or(-1));
    if (!std::isfinite(value) || value < 0 || value > 3) {
        return "Unknown";
    }
    static const char* const kNames[] = {"None", "Rain", "Hail", "Rain + hail"};
    return kNames[static_cast<int>(value)];
}

void append(std::vector<Node>& to, std::vector<Node> more) {
    std::move(more.begin(), more.end(), std::back_inserter(to));
}

std::string label(std::string_view key) {
    std::string out(key);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

}  // namespace

Node WeatherPanel::settings() const {
    std::weak_ptr<WeatherModel> weak = m;
    Node temperature = picker("temperature-unit", tr("Temperature"),
                              {{tr("Fahrenheit · °F"), "true"}, {tr("Celsius · °C"), "false"}},
                              m->fahrenheit() ? "true" : "false", [weak](const std::string& tag) {
                                  if (const auto model = weak.lock()) {
                                      model->setFahrenheit(tag == "true");
                                  }
                              });
    temperature.control->pickerStyle = PickerStyle::Segmented;
    Node units = picker("other-units", tr("Other units"),
                        {{tr("Imperial (mph, in)"), "true"}, {tr("Metric (m/s, mm)"), "false"}},
                        m->imperial() ? "true" : "false",
                        [weak](const std::string& tag) {
                            if (const auto model = weak.lock()) {
                                model->setImperial(tag == "true");
                            }
                        })
                     .withFont(Font::text(TextStyle::Callout));
    Node login = toggle("launch-at-login", tr("Launch at login"), m->login(),
                        [weak](bool on) {
                            if (const auto model = weak.lock()) {
                                model->setLogin(on);
                            }
                        })
                     .withFont(Font::text(TextStyle::Callout));
    return vstack(Alignment::Leading, 12,
                  nodes(text(tr("Settings")).withFont(Font::text(TextStyle::Headline)),
                   std::move(temperature), std::move(units),
                   unitSettings(),
                   readingSettings(),
                   trayStyle(),
                   std::move(login),
                   alertSettingsGroup(m, [this](const std::string& t) { return tr(t); }),
                   text(tr("All readings stay on this computer. No account, analytics, or cloud "
                           "requests. Temperature updates at your station’s reporting interval; "
                           "rapid wind updates more frequently."))
                       .withFont(Font::text(TextStyle::Caption))
                       .withForeground(style::secondary()),
                   text(tr("Skerrow 1.0.0 · Pellbrook"))
                       .withFont(Font::text(TextStyle::Caption2))
                       .withForeground(style::tertiary())))
        .withPadding(Insets::all(14))
        .withBackground(style::roundedFill(12, 0.04));
}

Node WeatherPanel::trayStyle() const {
    std::weak_ptr<WeatherModel> weak = m;
    const bool plain = m->trayStyle() == WeatherModel::TrayStyle::PlainText;
    return picker("tray-style", tr("Tray style"), {{tr("Badge"), "badge"}, {tr("Plain text"), "plain"}},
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
    const bool stale = station.stale(m->now());
    std::vector<Node> children;
    children.push_back(hstack(
        Alignment::Center, std::nullopt,
        nodes(label("sensor.fill", station.id)
             .withFont(Font::text(TextStyle::Caption))
             .withForeground(style::secondary()),
         spacer(),
         text(tr(stale ? "STALE / WAITING" : "LIVE"))
             .withFont(Font::system(9, Weight::Bold))
             .withTracking(1)
             .withForeground(stale ? style::orange() : style::green()))));
    children.push_back(text(m->temp(station.temperature(), 1))
                           .withFont(Font::system(54, Weight::Light, Design::Rounded))
                           .withMonospacedDigits()
                           .withForeground(stale ? style::secondary() : style::primary()));
    if (station.observationTime) {
        children.push_back(text("Observation " + services_.dates->dateTime(*station.observationTime))
                               .withFont(Font::text(TextStyle::Caption))
                               .withForeground(style::secondary()));
    }
    if (stale) {
        children.push_back(text(tr("Temperature is not current. Check the hub and network."))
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
    std::vector<Node> air = nodes(row("Temperature", m->temp(s.value(kTemperature), 1)));
    append(air, feelsLikeRows(s));
    air.push_back(row("Humidity", WeatherModel::n(s.value(kHumidity), "%", 0)));
    air.push_back(row("Station pressure", m->pressure(s.value(kPressure))));
    append(air, pressureRows(s));
    if (const auto dew = dewPoint(s.value(kTemperature), s.value(kHumidity))) {
        air.push_back(row("Dew point (calculated)", m->temp(dew, 1)));
    }
    append(air, sinceLaunchAirRows(s));
    std::vector<Node> children;
    children.push_back(card("AIR", "thermometer.medium", std::move(air)));
    children.push_back(card("WIND · OBSERVATION", "wind",
                            nodes(row("Average", m->wind(s.value(kAverage))),
                             row("Gust", m->wind(s.value(kGust))),
                             row("Lull", m->wind(s.value(kLull))),
                             row("Direction", WeatherModel::direction(s.value(kDirection))),
                             row("Sample interval", WeatherModel::n(s.value(kSampleInterval), "sec", 0)))));
    std::vector<Node> rain = nodes(row("Rain · previous minute", m->rain(s.value(kRainMinute))));
    append(rain, sinceLaunchRainRows(s));
    rain.push_back(row("Precipitation", precipitationName(s.value(kPrecipitationType))));
    rain.push_back(row("Strikes · report interval", WeatherModel::n(s.value(kStrikeCount), "", 0)));
    rain.push_back(row("Average strike distance", m->distance(s.value(kStrikeDistance))));
    append(rain, sinceLaunchLightningRows(s));
    rain.push_back(text(tr("Daily rain totals are not broadcast by the station; this app does not "
                           "invent a daily accumulation."))
                       .withFont(Font::text(TextStyle::Caption2))
                       .withForeground(style::secondary())
                       .withPadding({.top = 3}));
    children.push_back(card("RAIN & LIGHTNING", "cloud.rain", std::move(rain)));
    children.push_back(card("SUN & LIGHT", "sun.max",
                            nodes(row("UV index", WeatherModel::n(s.value(kUltraviolet), "", 2)),
                             row("Solar radiation", WeatherModel::n(s.value(kSolarRadiation), "W/m²", 0)),
                             row("Illuminance", WeatherModel::n(s.value(kIlluminance), "lux", 0)))));
    children.push_back(card("STATION", "battery.75percent",
                            nodes(row("Battery", WeatherModel::n(s.value(kBattery), "V", 3)),
                             row("Report interval", WeatherModel::n(s.value(kReportInterval), "min", 0)),
                             row("Hub", s.hub), row("Hub LAN address", s.address))));
    return vstack(Alignment::Center, 14, std::move(children));
}

Node WeatherPanel::events(const WeatherStation& station) const {
    std::vector<Node> children;
    if (station.rainStart || station.lightningTime) {
        std::vector<Node> rows;
        if (station.rainStart) {
            rows.push_back(row("Rain began", services_.dates->dateTime(*station.rainStart)));
        }
        if (station.lightningTime) {
            rows.push_back(row("Lightning", services_.dates->dateTime(*station.lightningTime)));
            rows.push_back(row("Strike distance", m->distance(station.lightningDistance)));
            rows.push_back(row("Strike energy", WeatherModel::n(station.lightningEnergy, "", 0)));
        }
        children.push_back(card("LATEST EVENTS · SINCE LAUNCH", "bolt", std::move(rows)));
    }
    return vstack(Alignment::Center, std::nullopt, std::move(children));
}

Node WeatherPanel::diagnostics(const WeatherStation& station) const {
    const auto hub = m->hubs().find(station.hub);
    const JsonText* hubRecord = hub != m->hubs().end() ? &hub->second : nullptr;

    std::vector<Node> device;
    device.push_back(row("Last packet", services_.dates->time(station.lastSeen)));
    auto deviceRows = keyListing(station.device.tree(), {"type", "serial_number", "hub_sn"});
    std::move(deviceRows.begin(), deviceRows.end(), std::back_inserter(device));
    if (hubRecord != nullptr) {
        device.push_back(text(tr("Hub status")).withFont(Font::text(TextStyle::Caption, Weight::Semibold)));
        auto hubRows = keyListing(hubRecord->tree(), {"type", "serial_number"});
        std::move(hubRows.begin(), hubRows.end(), std::back_inserter(device));
    }

    std::vector<Node> raw;
    raw.push_back(text(tr("Latest packet of each type; no historical archive."))
                      .withFont(Font::text(TextStyle::Caption2))
                      .withForeground(style::secondary()));
    // The packet texts are made only while the group is open: a collapsed group shows none of
    // them, and a wide packet should cost its printing only when someone reads it.
    for (ShownPacket& shown : shownPackets_) {
        shown.used = false;
    }
    if (local_->_raw) {
        for (const auto& [type, packet] : station.packets) {
            if (auto packetText = shownPacket(packet)) {
                raw.push_back(text(std::move(*packetText))
                                  .withFont(Font::system(10, Weight::Regular, Design::Monospaced))
                                  .withSelectable()
                                  .withFrame({.fullWidth = true, .alignment = Alignment::Leading})
                                  .withPadding({.top = 4, .bottom = 4}));
            }
        }
        if (hubRecord != nullptr) {
            if (auto hubText = shownPacket(*hubRecord)) {
                raw.push_back(text(std::move(*hubText))
                                  .withFont(Font::system(10, Weight::Regular, Design::Monospaced))
                                  .withSelectable());
            }
        }
    }
    std::erase_if(shownPackets_, [](const ShownPacket& shown) { return !shown.used; });

    const std::weak_ptr<LocalState> local = local_;
    return vstack(Alignment::Leading, 10,
                  nodes(disclosure("device-diagnostics", tr("Device & hub diagnostics"), std::nullopt, {},
                              nodes(vstack(Alignment::Leading, 8, std::move(device)).withPadding({.top = 8}))),
                   disclosure("all-received-data", tr("All received data"), local_->_raw,
                              [local](bool expanded) {
                                  if (const auto state = local.lock()) {
                                      state->setRaw(expanded);
                                  }
                              },
                              std::move(raw))))
        .withDefaultFont(Font::text(TextStyle::Callout));
}

std::optional<std::string> WeatherPanel::shownPacket(const JsonText& packet) const {
    const auto found = std::find_if(shownPackets_.begin(), shownPackets_.end(),
                                    [&](const ShownPacket& shown) { return shown.packet == packet; });
    if (found != shownPackets_.end()) {
        found->used = true;
        return found->text;
    }
    shownPackets_.push_back({packet, packet.pretty(kShownPacketBytes)});
    return shownPackets_.back().text;
}

std::vector<Node> WeatherPanel::keyListing(const Json& record,
                                           std::initializer_list<std::string_view> excluded) const {
    std::vector<Node> rows;
    if (!record.is_object()) {
        return rows;
    }
    for (const auto& [key, value] : record.items()) {  // members are sorted by key (bytes)
        if (std::find(excluded.begin(), excluded.end(), key) == excluded.end()) {
            rows.push_back(row(label(key), valueText(value)));
        }
    }
    return rows;
}

std::string WeatherPanel::valueText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Plain decimal digits, never an exponent; integral values without a point.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number,
                                          std::chars_format::fixed);
        return {buffer, result.ptr};
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace skerrow::panel
