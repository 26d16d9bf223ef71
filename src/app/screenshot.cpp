// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshot.hpp"

#include <QCoreApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QPainter>
#include <iostream>

#include "app/tray/title_icon.hpp"
#include "hub_simulator.hpp"
#include "panel/qt/panel_renderer.hpp"
#include "panel/weather_panel.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/no_login_item.hpp"
#include "platform/qt/locale_units.hpp"
#include "platform/qt/qt_main_queue.hpp"

namespace skerrow {

namespace {

// Makes one picture of a named state and saves it as PNG; the exit code is 0 on success, 1 when
// saving fails and 2 for an unknown state. For the tray, icons are painted straight onto an image.
// For the others, a model is filled from a simulated hub, shown in a widget and grabbed. They
// share one clock variable: feed() moves it while the model reads it, and it is back at the
// present before the panel is built.
const char* const kStates[] = {"live",     "stale",    "waiting",     "listening",
                               "two-stations", "settings", "diagnostics", "tray"};

// Feeds the model what the state needs: a simulated hub's datagrams, aged as asked. "live"
// has the last three hours and a few minutes behind it, minute by minute on the model's
// clock, so its since-launch rows and graphs are filled.
void feed(WeatherModel& model, const std::string& state, double now, double& clock) {
    // Nothing is ingested, and the clock keeps the present time the caller gave it.
    if (state == "listening") {
        return;
    }
    sim::HubSimulator hub({.stations = state == "two-stations" ? 2 : 1, .seed = 20});
    // For "stale" the hub is asked for what was due 900 seconds ago while the model's clock reads
    // now, so the data is 15 minutes old on arrival.
    const double age = state == "stale" ? 900 : 0;
    constexpr double kHistory = 3 * 3600 + 300;
    // The span is 11100 seconds, so "live" takes 185 steps and stops a minute short of now; the
    // pass below feeds the present. Other states start at now and skip the loop. The caller's
    // `clock` is the loop variable because the model must see each minute as the present while it
    // ingests.
    for (clock = state == "live" ? now - kHistory : now; clock < now; clock += 60) {
        for (const std::string& datagram : hub.due(clock)) {
            if (const auto packet = PacketParser::decode(
                    {reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size()})) {
                model.ingest(*packet, "192.168.1.20");
            }
        }
    }
    clock = now;
    for (const std::string& datagram : hub.due(now - age)) {
        const auto packet = PacketParser::decode(
            {reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size()});
        // "waiting" drops the observations but lets other packets in, so the model hears the hub
        // without getting an obs_st reading.
        const bool observation = packet && (*packet)["type"] == "obs_st";
        if (packet && !(state == "waiting" && observation)) {
            model.ingest(*packet, "192.168.1.20");
        }
    }
    if (state == "diagnostics" || state == "live") {
        const std::string serial = hub.serials().front();
        // Both events carry the fed station's serial. Their times, 30 and 10 minutes back, are cut
        // to whole seconds, as std::to_string() would write a double with six decimals.
        for (const std::string& event :
             {R"({"type":"evt_precip","serial_number":")" + serial + R"(","evt":[)" +
                  std::to_string(static_cast<long long>(now - 1800)) + "]}",
              R"({"type":"evt_strike","serial_number":")" + serial + R"(","evt":[)" +
                  std::to_string(static_cast<long long>(now - 600)) + ",14,8236]}"}) {
            model.ingest(Json::parse(event), "192.168.1.20");
        }
    }
}

int saveTray(const std::string& path) {
    // Every face at the sizes panels use: badges, then plain text, each on a light and a
    // dark panel; live two- and three-character readings, stale, waiting and a listener error.
    constexpr int kSizes[] = {16, 22, 24, 32};
    const TrayFace faces[] = {{.title = "22°C"},  {.title = "100°F"},  {.title = "-12°C"},
                              {.title = "22°C ·", .stale = true}, {.title = "—°"}, {.title = "—°", .error = true}};
    const std::pair<QColor, QColor> panels[] = {{QColor(0xf0, 0xf0, 0xf0), QColor(0x20, 0x20, 0x20)},
                                                {QColor(0x20, 0x20, 0x20), QColor(0xf0, 0xf0, 0xf0)}};
    // A row must be taller than the largest icon: 44 leaves 6 pixels above and below one of 32.
    constexpr int kRow = 44;
    constexpr int kGap = 8;
    // Adds up the same steps as the drawing below, 8 + 152 + 188 + 200 + 248 = 796 pixels; change
    // both together, or icons are cut off.
    int width = kGap;
    for (const int size : kSizes) {
        width += static_cast<int>(std::size(faces)) * (size + kGap) + kGap;
    }
    // Four rows, one for each style on each panel. The image starts uninitialised, and the rows'
    // fills cover all of it.
    QImage sheet(QSize(width, kRow * 4), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    int row = 0;
    for (const TrayFace::Style style : {TrayFace::Style::Badge, TrayFace::Style::PlainText}) {
        for (const auto& [panel, text] : panels) {
            painter.fillRect(0, row * kRow, width, kRow, panel);
            int x = kGap;
            for (const int size : kSizes) {
                for (TrayFace face : faces) {
                    face.style = style;
                    face.text = text;
                    painter.drawImage(x, row * kRow + (kRow - size) / 2, TitleIcon::draw(face, size, 1.0));
                    x += size + kGap;
                }
                x += kGap;
            }
            ++row;
        }
    }
    painter.end();
    return sheet.save(QString::fromStdString(path), "PNG") ? 0 : 1;
}

}  // namespace

int renderScreenshot(const Options& options) {
    const std::string& state = options.screenshotState;
    if (std::find(std::begin(kStates), std::end(kStates), state) == std::end(kStates)) {
        std::cerr << "skerrow: unknown state for --screenshot: " << state << "\n";
        return 2;
    }
    const std::string path = options.screenshot->string();
    int code = 0;
    if (state == "tray") {
        code = saveTray(path);
    } else {
        const double now = currentTime();
        // Declared before the model, whose clock function holds a reference to it, so that it is
        // destroyed later.
        double clock = now;
        auto model = WeatherModel::create({.queue = std::make_shared<QtMainQueue>(),
                                           .preferences = std::make_shared<MemoryPreferences>(),
                                           .loginItem = std::make_shared<NoLoginItem>(),
                                           .clock = [&clock] { return clock; },
                                           .port = 0,
                                           .measurementSystem = measurementSystem()});
        feed(*model, state, now, clock);
        model->setShowSettings(state == "settings");
        panel::WeatherPanel panel(model);
        panel.setRaw(state == "diagnostics");
        QWidget host;
        host.setFixedSize(static_cast<int>(panel::WeatherPanel::kWidth),
                          static_cast<int>(panel::WeatherPanel::kHeight));
        panel::PanelRenderer renderer(&host);
        renderer.render(panel.body());
        host.show();
        QCoreApplication::processEvents();  // let the layouts settle
        if (state == "diagnostics") {
            // Open the device group too, and scroll down to the two groups.
            auto* group = host.findChild<QWidget*>(QStringLiteral("device-diagnostics"));
            auto* scroll = host.findChild<QScrollArea*>(QStringLiteral("content"));
            if (group != nullptr && scroll != nullptr) {
                if (auto* header = group->findChild<QToolButton*>()) {
                    header->click();
                }
                // Opening the group changes the layout; until that settles, the group's position
                // and the scroll bar's range are the old ones.
                QCoreApplication::processEvents();
                // Leaves 12 pixels above the group: one at 500 scrolls to 488. The bar clamps a
                // value outside its range.
                scroll->verticalScrollBar()->setValue(group->mapTo(scroll->widget(), QPoint(0, 0)).y() - 12);
                QCoreApplication::processEvents();
            }
        }
        code = host.grab().save(QString::fromStdString(path), "PNG") ? 0 : 1;
    }
    if (code != 0) {
        std::cerr << "skerrow: cannot write " << path << "\n";
    }
    return code;
}

}  // namespace skerrow
