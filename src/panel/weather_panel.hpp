// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/observers.hpp"
#include "model/translate.hpp"
#include "model/weather_model.hpp"
#include "panel/date_texts.hpp"
#include "panel/view.hpp"

namespace skerrow::panel {

// The popup panel's content, built afresh from the model, the panel's own `_raw` flag and
// the current time on every rebuild. Holds no weather data. Main thread only.
class WeatherPanel {
public:
    struct Services {
        // Looks up a fixed text of the panel (context, English text, disambiguation, -1); the
        // process's lookup (model/translate.hpp) when not given.
        TextLookup translate;
        // Ends the application through its normal termination path ("Quit").
        std::function<void()> terminate;
        // Dates and times; the user's locale and time zone when not given.
        std::shared_ptr<const DateTexts> dates;
    };

    static constexpr double kWidth = 390;
    static constexpr double kHeight = 650;
    static constexpr double kRapidWindFreshness = 20.0;

    explicit WeatherPanel(std::shared_ptr<WeatherModel> m, Services services = {});

    // The whole panel.
    [[nodiscard]] Node body() const;

    // Sections, each for the selected station where it takes one.
    [[nodiscard]] Node settings() const;
    // The "Tray style" picker of the settings: a badge, or plain text in the panel's colour.
    [[nodiscard]] Node trayStyle() const;
    [[nodiscard]] Node hero(const WeatherStation& station) const;
    [[nodiscard]] Node observation(const WeatherStation& station) const;
    [[nodiscard]] Node events(const WeatherStation& station) const;
    [[nodiscard]] Node diagnostics(const WeatherStation& station) const;

    // Building blocks. Their texts are shown exactly as given.
    static Node card(std::string title, std::string icon, std::vector<Node> content);
    static Node row(std::string label, std::string value);
    static Node notice(std::string title, std::string explanation);

    // Whether "All received data" is expanded; starts false, lives as long as the panel.
    [[nodiscard]] bool raw() const { return local_->_raw; }
    void setRaw(bool expanded);

    // Called after any change that needs a rebuild: of the model or of the panel's own state.
    [[nodiscard]] Subscription observe(std::function<void()> observer);

    // A JSON value as one line of a key listing: texts as they are, integral numbers
    // without a point, other values in compact JSON.
    static std::string valueText(const Json& value);

private:
    // A fixed text in the user's language; lupdate reads these calls (see model/translate.hpp).
    [[nodiscard]] std::string trText(const char* context, const char* text,
                                     const char* disambiguation = nullptr) const;
    [[nodiscard]] Node header() const;
    [[nodiscard]] Node content() const;
    [[nodiscard]] Node footer() const;
    [[nodiscard]] Node stationPicker() const;
    [[nodiscard]] std::vector<Node> stationContent(const WeatherStation& station) const;
    [[nodiscard]] std::vector<Node> listening() const;
    [[nodiscard]] std::optional<Node> rapidWind(const WeatherStation& station) const;
    // Settings of units per quantity, and of the station elevation and the tray title.
    [[nodiscard]] Node unitSettings() const;
    // Gives every labelled picker and entry in `section` the same label width.
    static Node withAlignedLabels(Node section);
    [[nodiscard]] Node readingSettings() const;
    // Rows computed on this computer: feels-like, sea-level pressure and tendency, and what
    // was heard since launch.
    [[nodiscard]] std::vector<Node> feelsLikeRows(const WeatherStation& station) const;
    [[nodiscard]] std::vector<Node> pressureRows(const WeatherStation& station) const;
    [[nodiscard]] std::vector<Node> sinceLaunchAirRows(const WeatherStation& station) const;
    [[nodiscard]] std::vector<Node> sinceLaunchRainRows(const WeatherStation& station) const;
    [[nodiscard]] std::vector<Node> sinceLaunchLightningRows(const WeatherStation& station) const;
    [[nodiscard]] std::vector<Node> keyListing(const Json& record,
                                               std::initializer_list<std::string_view> excluded) const;

    // The panel's own state, shared with the callbacks of the trees it builds, which a
    // renderer may keep a little longer than the panel.
    struct LocalState {
        bool _raw = false;
        std::uint64_t revealSettings = 0;  // counts the times the gear opened Settings
        ObserverList observers;

        void setRaw(bool expanded) {
            _raw = expanded;
            observers.notify();
        }
    };

    // The graphs of one station's history, kept until the history changes, so a rebuild
    // for a tick does not resample a day of samples.
    struct GraphCache;
    const GraphCache& graphs(const WeatherStation& station, const StationHistory& history) const;

    // A packet's text as "All received data" shows it, kept while the packet is the same, so
    // a rebuild for a tick or for another packet does not print a wide packet again.
    [[nodiscard]] std::optional<std::string> shownPacket(const JsonText& packet) const;

    std::shared_ptr<WeatherModel> m;
    Services services_;
    mutable std::shared_ptr<GraphCache> graphCache_;
    struct ShownPacket {
        JsonText packet;
        std::optional<std::string> text;
        bool used = true;  // by the latest rebuild
    };
    // The texts shownPacket made for the packets the latest rebuild showed.
    mutable std::vector<ShownPacket> shownPackets_;
    std::shared_ptr<LocalState> local_ = std::make_shared<LocalState>();
};

}  // namespace skerrow::panel
