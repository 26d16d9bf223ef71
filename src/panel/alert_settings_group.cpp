// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/alert_settings_group.hpp"

#include <charconv>
#include <cmath>

#include "model/units.hpp"
#include "panel/panel_style.hpp"

namespace skerrow::panel {

namespace {

using Change = std::function<void(AlertSettings&)>;

// A control's action: changes one setting of the model's alert settings.
std::function<void(const Change&)> changer(const std::shared_ptr<WeatherModel>& m) {
    // The controls keep this function for as long as they exist, so it holds the model weakly and
    // does nothing once the model is gone.
    return [weak = std::weak_ptr(m)](const Change& change) {
        if (const auto model = weak.lock()) {
            // Works on a fresh copy taken when the control is used, not when the group was built.
            // Settings changed in between by other controls therefore survive when the whole
            // struct is written back.
            AlertSettings settings = model->alertSettings();
            change(settings);
            model->setAlertSettings(std::move(settings));
        }
    };
}

// Makes the tag that identifies a distance in the picker. It is rounded to a thousandth of a
// kilometre and is also the value that gets stored, since the picker's action parses it back into
// a number.
std::string kmTag(double km) {
    return units::fixed(std::round(km * 1000) / 1000, 3);
}

// Offers distances that are round numbers in the user's unit, while tags, comparison and the
// stored setting stay in kilometres. Only the labels and the choice of steps depend on the unit.
Node distancePicker(const std::shared_ptr<WeatherModel>& m,
                    const std::function<std::string(const char*, const char*)>& trText,
                    const std::function<void(const Change&)>& change) {
    const bool imperial = m->units().distance == DistanceUnit::Miles;
    const double factor = imperial ? AlertSettings::kKilometresPerMile : 1.0;
    const std::string unit = imperial ? " mi" : " km";
    const double current = m->alertSettings().distanceKm(imperial);
    std::vector<PickerEntry> entries;
    std::string selection;
    for (const int step : imperial ? std::vector{2, 3, 6, 10, 15, 20, 25} : std::vector{3, 5, 10, 15, 20, 30, 40}) {
        const double km = step * factor;
        entries.push_back({std::to_string(step) + unit, kmTag(km)});
        // A stored distance went through kmTag's rounding and can differ from step * factor by up
        // to 0.0005 km, so an exact comparison could miss it. Steps lie at least one unit apart,
        // far more than the tolerance, so no two of them match.
        if (std::fabs(km - current) < 0.01) {
            selection = entries.back().tag;
        }
    }
    if (selection.empty()) {  // a distance set in the file by hand
        // The current distance gets its own entry after the regular steps, so that the picker has
        // something to select. Its label is converted back to the user's unit: with kilometres,
        // 12.5 matches no step and is added as itself.
        selection = kmTag(current);
        entries.push_back({units::shown(current / factor, 1) + unit, selection});
    }
    return picker("alert-lightning-distance", trText("Settings", "Lightning within"),
                  std::move(entries), selection, [change](const std::string& tag) {
                      double km = 0;
                      // from_chars ignores the locale, so a decimal comma in the user's language
                      // does not affect the parsing. A tag that is not a number leaves the setting
                      // as it was.
                      if (std::from_chars(tag.data(), tag.data() + tag.size(), km).ec == std::errc()) {
                          change([&](AlertSettings& s) { s.lightningDistanceKm = km; });
                      }
                  });
}

// Builds a picker of an off entry and the 24 full hours. Times are minutes after midnight in the
// settings and text in the tags; timeText and parseTime convert between them and have to stay
// inverses of each other.
Node quietPicker(std::string id, const std::string& label, std::optional<int> value, const std::string& off,
                 std::function<void(std::optional<int>)> set) {
    std::vector<PickerEntry> entries{{off, ""}};
    for (int hour = 0; hour < 24; ++hour) {
        // Hour 22 becomes minute 1320.
        const std::string time = AlertSettings::timeText(hour * 60);
        entries.push_back({time, time});
    }
    // Without a value the selection has to equal the tag of the off entry above, or no entry would
    // be selected.
    const std::string selection = value ? AlertSettings::timeText(*value) : "";
    // Full hours are in the list already, and adding one again would duplicate its tag. 1350
    // leaves a remainder of 30 and gets an entry of its own; 1320 leaves 0 and does not.
    if (value && *value % 60 != 0) {  // a time set in the file by hand
        entries.push_back({selection, selection});
    }
    return picker(std::move(id), label, std::move(entries), selection,
                  [set = std::move(set)](const std::string& tag) { set(AlertSettings::parseTime(tag)); });
}

}  // namespace

Node alertSettingsGroup(const std::shared_ptr<WeatherModel>& m,
                        const std::function<std::string(const char*, const char*)>& trText) {
    // Read only while the group is built, to give the controls their initial state. The actions
    // capture change instead of this reference, because they run later.
    const AlertSettings& settings = m->alertSettings();
    const auto change = changer(m);
    // Ties a switch to one bool of AlertSettings through a member pointer, so the state passed as
    // on and the member must name the same setting. The helper captures by reference since it is
    // used only during this call; the toggle's action outlives it and copies what it needs.
    const auto flag = [&](std::string id, const std::string& label, bool on, bool AlertSettings::*member) {
        return toggle(std::move(id), label, on, [change, member](bool value) {
            change([&](AlertSettings& s) { s.*member = value; });
        });
    };
    // Affects only the wording of the frost and heat labels. Both variants name the same limit, 32
    // °F being 0 °C and 104 °F being 40 °C, and switch the same setting.
    const bool fahrenheit = m->fahrenheit();
    return vstack(Alignment::Leading, 8,
                  nodes(text(trText("Settings", "Alerts"))
                            .withFont(Font::text(TextStyle::Callout, Weight::Semibold)),
                        flag("alert-lightning", trText("Settings", "Lightning nearby"),
                             settings.lightning, &AlertSettings::lightning),
                        distancePicker(m, trText, change),
                        flag("alert-rain", trText("Settings", "Rain starts"), settings.rain,
                             &AlertSettings::rain),
                        flag("alert-silent", trText("Settings", "Station silent or back"),
                             settings.silent, &AlertSettings::silent),
                        flag("alert-battery", trText("Settings", "Station battery low"),
                             settings.battery, &AlertSettings::battery),
                        flag("alert-frost",
                             fahrenheit ? trText("Settings", "Frost (32 °F or below)")
                                        : trText("Settings", "Frost (0 °C or below)"),
                             settings.frost, &AlertSettings::frost),
                        flag("alert-heat",
                             fahrenheit ? trText("Settings", "Heat (heat index 104 °F or above)")
                                        : trText("Settings", "Heat (heat index 40 °C or above)"),
                             settings.heat, &AlertSettings::heat),
                        quietPicker("alert-quiet-from", trText("Settings", "Quiet hours from"),
                                    settings.quietFrom, trText("Settings", "Off"),
                                    [change](std::optional<int> time) {
                                        // Each end of the quiet hours is written alone, so one can
                                        // be set while the other is still off.
                                        change([&](AlertSettings& s) { s.quietFrom = time; });
                                    }),
                        quietPicker("alert-quiet-to", trText("Settings", "Quiet hours until"),
                                    settings.quietTo, trText("Settings", "Off"),
                                    [change](std::optional<int> time) {
                                        change([&](AlertSettings& s) { s.quietTo = time; });
                                    }),
                        text(trText("Settings", "During quiet hours only lightning is shown."))
                            .withFont(Font::text(TextStyle::Caption))
                            .withForeground(style::secondary()),
                        flag("alert-all-stations", trText("Settings", "All stations"),
                             settings.allStations, &AlertSettings::allStations),
                        text(trText("Settings",
                                    "Otherwise alerts come from the selected station only."))
                            .withFont(Font::text(TextStyle::Caption))
                            .withForeground(style::secondary())))
        .withDefaultFont(Font::text(TextStyle::Callout));
}

}  // namespace skerrow::panel
