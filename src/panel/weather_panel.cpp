// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/weather_panel.hpp"

#include "panel/panel_style.hpp"

namespace skerrow::panel {

namespace {

// Replaces the node's control as a whole, so anything an earlier step had put into it is lost;
// call this before setting other control fields. The view moves to the top only when the number
// differs from the one before, so rebuilds that pass the same number leave the reader's scroll
// position alone.
Node revealingTop(Node scroll, std::uint64_t reveal) {
    scroll.control = std::make_shared<Control>(Control{.revealTop = reveal});
    return scroll;
}

}  // namespace

// The model must not be null, since every section dereferences it unchecked. Dates are filled in
// here, which lets rapidWind use them without a test, while a missing translate function is
// handled on each lookup in trText.
WeatherPanel::WeatherPanel(std::shared_ptr<WeatherModel> model, Services services)
    : m(std::move(model)), services_(std::move(services)) {
    if (!services_.dates) {
        services_.dates = std::make_shared<DateTexts>();
    }
}

std::string WeatherPanel::trText(const char* context, const char* text, const char* disambiguation) const {
    // The fallback needs its namespace: the bare name would find this member again and recurse
    // without end.
    return services_.translate ? services_.translate(context, text, disambiguation, -1)
                               : skerrow::trText(context, text, disambiguation);
}

// Observers are notified even when the value stays the same, so each call can cause a rebuild.
void WeatherPanel::setRaw(bool expanded) {
    local_->setRaw(expanded);
}

// Joins two sources of change, the model and the panel's own state, into one subscription. The
// observer is copied into the first registration and moved into the second, so the two statements
// cannot trade places.
Subscription WeatherPanel::observe(std::function<void()> observer) {
    auto model = m->observe(observer);
    auto own = local_->observers.add(std::move(observer));
    // Held through a shared pointer, so the closure below stays copyable whatever Subscription
    // itself allows.
    auto both = std::make_shared<std::pair<Subscription, Subscription>>(std::move(model), std::move(own));
    // Assigning an empty pair lets go of both registrations together, so neither source goes on
    // calling an observer whose subscription has ended.
    return Subscription([both] { *both = {}; });
}

Node WeatherPanel::body() const {
    // Only the middle part scrolls; header and footer stay in place. The fixed id lets the scroll
    // position survive the rebuilds, and the stack needs no spacing because the sections bring
    // their own padding.
    return vstack(Alignment::Center, 0,
                  nodes(header(), divider(), revealingTop(scrollView("content", content()), local_->revealSettings),
                        divider(), footer()))
        .withFrame({.width = kWidth, .height = kHeight, .alignment = Alignment::Center})
        .withBackground({.kind = Background::Kind::Material});
}

Node WeatherPanel::header() const {
    // The callbacks hold weak pointers because a renderer may keep a tree longer than the panel. A
    // late click then finds nothing to lock and does nothing, and an old tree does not keep the
    // model alive.
    std::weak_ptr<WeatherModel> weak = m;
    const std::weak_ptr<LocalState> local = local_;
    Node settingsButton = symbolButton("gearshape", [weak, local] {
        if (const auto model = weak.lock()) {
            // Settings open at the top of the content, so bring the top into view.
            if (const auto state = local.lock(); state && !model->showSettings()) {
                // Counts openings only: open, close, open takes it from 0 to 1, 1 and 2. It goes
                // up before the model changes, so a rebuild caused by that change already carries
                // the new number.
                ++state->revealSettings;
            }
            model->setShowSettings(!model->showSettings());
        }
    });
    // Controls are shared between copies of a node, so style and tooltip are set here, before the
    // button goes into the tree.
    settingsButton.control->buttonStyle = ButtonStyle::Borderless;
    settingsButton.control->tooltip = trText("Panel", "Settings");
    return hstack(Alignment::Center, 9,
                  nodes(image(style::kAppIcon, 32),
                   vstack(Alignment::Leading, 2,
                          nodes(text(trText("Panel", "Skerrow")).withFont(Font::text(TextStyle::Headline)),
                           text(trText("Panel", "WEATHER FROM YOUR LAN"))
                               .withFont(Font::system(9, Weight::Semibold, Design::Rounded))
                               .withTracking(1.4)
                               .withForeground(style::secondary()))),
                   spacer(), std::move(settingsButton)))
        .withPadding(Insets::all(18));
}

// Stacks the optional parts first, then either the station's sections or the discovery help. An
// error does not replace what follows; both can be on screen at once.
Node WeatherPanel::content() const {
    std::vector<Node> children;
    if (m->showSettings()) {
        children.push_back(withAlignedLabels(settings()));
    }
    if (m->error()) {
        children.push_back(text(*m->error())
                               .withFont(Font::text(TextStyle::Callout))
                               .withForeground(style::orange())
                               .withSelectable());
    }
    // With fewer than two stations there is nothing to choose between, so the picker is left out.
    if (m->stations().size() >= 2) {
        children.push_back(stationPicker());
    }
    auto rest = m->station() != nullptr ? stationContent(*m->station()) : listening();
    // Moved rather than copied, since copying a node copies its whole subtree.
    std::move(rest.begin(), rest.end(), std::back_inserter(children));
    return vstack(Alignment::Leading, 14, std::move(children)).withPadding(Insets::all(18));
}

Node WeatherPanel::stationPicker() const {
    // The automatic choice is an ordinary entry: its tag reaches setSelectedID by the same path as
    // a station's id.
    std::vector<PickerEntry> entries{{trText("Panel", "Automatic", "station picker: the station is chosen by itself"), ""}};
    for (const WeatherStation* station : m->sortedStations()) {
        // The id serves as both label and tag, so the tag handed back on selection is the
        // station's id unchanged.
        entries.push_back({station->id, station->id});
    }
    std::weak_ptr<WeatherModel> weak = m;
    return picker("station", trText("Panel", "Station"), std::move(entries), m->selectedID(),
                  [weak](const std::string& tag) {
                      if (const auto model = weak.lock()) {
                          model->setSelectedID(tag);
                      }
                  })
        .withFont(Font::text(TextStyle::Caption));
}

// Wind is tested separately from the observation, so a station still waiting for its first full
// observation can already show a wind card below the notice. Events and diagnostics are added in
// either case.
std::vector<Node> WeatherPanel::stationContent(const WeatherStation& station) const {
    std::vector<Node> children;
    children.push_back(hero(station));
    if (!station.observationTime) {
        children.push_back(notice(trText("Panel", "Waiting for temperature"),
                                  trText("Panel", "Station discovered. The first full observation normally "
                                                  "arrives within a minute.")));
    } else {
        children.push_back(observation(station));
    }
    if (auto wind = rapidWind(station)) {
        children.push_back(std::move(*wind));
    }
    children.push_back(events(station));
    children.push_back(diagnostics(station));
    return children;
}

// Gives a card only for a sample younger than kRapidWindFreshness that has at least three values,
// as indexes 1 and 2 are read below. An age of 19.9 seconds passes, 20.0 does not, and -5 passes.
// Age is taken when the tree is built, so an old card goes away at the next rebuild, not by
// itself.
std::optional<Node> WeatherPanel::rapidWind(const WeatherStation& station) const {
    // A sample time in the future counts as fresh.
    if (!station.rapidTime || !(m->now() - *station.rapidTime < kRapidWindFreshness) ||
        station.rapid.size() < 3) {
        return std::nullopt;
    }
    return card(trText("Readings", "RAPID WIND"), "wind",
                nodes(row(trText("Readings", "Speed"), m->wind(station.rapid[1])),
                 row(trText("Readings", "Direction"), WeatherModel::direction(station.rapid[2])),
                 row(trText("Readings", "Updated"), services_.dates->time(*station.rapidTime))));
}

std::vector<Node> WeatherPanel::listening() const {
    std::weak_ptr<WeatherModel> weak = m;
    Node retry = button(trText("Panel", "Retry listener"), [weak] {
        if (const auto model = weak.lock()) {
            // The listener is stopped first, so that the model starts it afresh instead of on top
            // of a running one.
            model->listener().stop();
            model->start();
        }
    });
    // While the port cannot be bound nothing is heard: the texts say so, not "listening".
    const bool listening = m->listener().listening();
    std::vector<Node> children;
    children.push_back(
        vstack(Alignment::Center, 16,
               nodes(symbol("antenna.radiowaves.left.and.right")
                    .withFont(Font::system(44, Weight::Light))
                    .withForeground(style::cyan())
                    .withPadding({.top = 28}),
                text(listening ? trText("Panel", "Listening for your station") : trText("Panel", "UDP port 50222 is busy"))
                    .withFont(Font::text(TextStyle::Title3, Weight::Semibold)),
                text(trText("Panel", "Discovery is automatic. Connect this computer to the same local network "
                                     "as your station’s hub, and let incoming UDP on port 50222 through any "
                                     "firewall."))
                    .withFont(Font::text(TextStyle::Callout))
                    .withForeground(style::secondary())
                    .withMultilineAlignment(Alignment::Center),
                text(listening ? trText("Panel", "Listening on UDP 50222 • No cloud login")
                               : trText("Panel", "Skerrow tries again every 5 seconds • No cloud login"))
                    .withFont(Font::text(TextStyle::Caption))
                    .withForeground(style::secondary()),
                std::move(retry)))
            .withPadding({.top = 24, .bottom = 24}));
    // Shown whether or not the port could be bound.
    children.push_back(notice(
        trText("Panel", "Not seeing your station?"),
        trText("Panel",
               "Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. "
               "Make sure your firewall lets incoming UDP on port 50222 through (for example "
               "“sudo ufw allow 50222/udp”). Discovery may take up to a minute.")));
    return children;
}

// The cases are ranked: a busy port wins over a known station, even one with fresh data, and the
// discovery text remains when the port is bound but no station is selected.
Node WeatherPanel::footer() const {
    Color dot = style::secondary();
    std::string status = trText("Panel", "Discovering stations");
    if (!m->listener().listening()) {
        dot = style::orange();
        status = trText("Panel", "Port 50222 busy · trying again");
    } else if (const WeatherStation* station = m->station()) {
        // One result picks both the dot's colour and the text, so they cannot disagree.
        const bool stale = station->stale(m->now());
        dot = stale ? style::orange() : style::green();
        status = stale ? trText("Panel", "Waiting for fresh observation") : trText("Panel", "Local connection");
    }
    Node quit = button(trText("Panel", "Quit"), services_.terminate);
    quit.control->buttonStyle = ButtonStyle::Borderless;
    // Set directly because the with... modifiers work only on temporaries, and this button is a
    // named variable.
    quit.font = Font::text(TextStyle::Caption);
    return hstack(Alignment::Center, std::nullopt,
                  nodes(circle(dot).withFrame({.width = 6, .height = 6}),
                   text(std::move(status))
                       .withFont(Font::text(TextStyle::Caption))
                       .withForeground(style::secondary()),
                   spacer(), std::move(quit)))
        .withPadding({.top = 11, .leading = 18, .bottom = 11, .trailing = 18});
}

// ---- building blocks --------------------------------------------------------------------

Node WeatherPanel::card(std::string title, std::string icon, std::vector<Node> content) {
    std::vector<Node> children;
    // One more than the content, for the heading: three rows need room for four nodes.
    children.reserve(content.size() + 1);
    children.push_back(label(std::move(icon), std::move(title))
                           .withFont(Font::system(10, Weight::Semibold))
                           .withTracking(0.8)
                           .withForeground(style::secondary()));
    std::move(content.begin(), content.end(), std::back_inserter(children));
    return vstack(Alignment::Leading, 9, std::move(children))
        .withPadding(Insets::all(14))
        .withFrame({.fullWidth = true, .alignment = Alignment::Leading})
        .withBackground(style::roundedFill(12, 0.035));
}

Node WeatherPanel::row(std::string label, std::string value) {
    // A caller may pass an empty text for a missing value; the dash keeps the row from looking
    // unfinished.
    if (value.empty()) {
        value = "—";
    }
    // The spacer pushes the value to the trailing edge and keeps at least 8 pixels between the two
    // texts. Neither text sets a font, so both take the stack's default of 12.
    return hstack(Alignment::FirstBaseline, std::nullopt,
                  nodes(text(std::move(label)).withForeground(style::secondary()), spacer(8),
                   text(std::move(value))
                       .withMonospacedDigits()
                       .withMultilineAlignment(Alignment::Trailing)
                       .withSelectable()))
        .withDefaultFont(Font::system(12, Weight::Regular));
}

// Has the padding, width and corner radius of a card, so the two line up when stacked, but a
// slightly stronger fill (0.04 against 0.035) and no icon. Both texts must arrive already
// translated.
Node WeatherPanel::notice(std::string title, std::string explanation) {
    return vstack(Alignment::Leading, 5,
                  nodes(text(std::move(title)).withFont(Font::text(TextStyle::Callout, Weight::Semibold)),
                   text(std::move(explanation))
                       .withFont(Font::text(TextStyle::Caption))
                       .withForeground(style::secondary())))
        .withPadding(Insets::all(14))
        .withFrame({.fullWidth = true, .alignment = Alignment::Leading})
        .withBackground(style::roundedFill(12, 0.04));
}

}  // namespace skerrow::panel
