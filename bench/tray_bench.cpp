// SPDX-License-Identifier: GPL-3.0-or-later
// The tray item's updates on the main thread: a new title's label and tooltip with their
// change signals on the session bus, an unchanged title (no signals), a new icon (every
// offered size drawn and converted), and the one size a docking tray uses.
// Run under dbus-run-session; without a session bus the signals are not sent.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <iostream>

#include "app/tray/status_notifier_item.hpp"
#include "app/tray/title_icon.hpp"
#include "app/tray/tray_item.hpp"

namespace {

using namespace skerrow;

StatusNotifierItem& item() {
    static StatusNotifierItem instance({}, {});
    static const bool started = instance.start();
    (void)started;
    return instance;
}

const StatusTitle kTitles[] = {
    {.title = "22°C", .tooltip = "ST-00054920 · Live LAN weather"},
    {.title = "23°C", .tooltip = "ST-00054920 · Live LAN weather"},
};

void BM_NewLabelAndToolTip(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const StatusTitle& title = kTitles[i++ % 2];
        item().setLabel(QString::fromStdString(title.title), QString::fromUtf8(TrayItem::kLabelGuide));
        item().setToolTip(TrayItem::busToolTip(title));
    }
}
BENCHMARK(BM_NewLabelAndToolTip);

void BM_UnchangedLabelAndToolTip(benchmark::State& state) {
    for (auto _ : state) {
        item().setLabel(QString::fromStdString(kTitles[0].title), QString::fromUtf8(TrayItem::kLabelGuide));
        item().setToolTip(TrayItem::busToolTip(kTitles[0]));
    }
}
BENCHMARK(BM_UnchangedLabelAndToolTip);

void BM_NewIconEverySize(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const StatusTitle& title = kTitles[i++ % 2];
        SniPixmaps pixmaps;
        for (const int size : TitleIcon::kPixelSizes) {
            pixmaps.append(SniPixmap::fromImage(
                TitleIcon::draw({.title = title.title}, size, 1.0, std::min(size, TitleIcon::kScaledTextSize))));
        }
        item().setIcon(QString::fromStdString(title.title), std::move(pixmaps),
                       QString::fromStdString(title.accessibilityLabel));
    }
}
BENCHMARK(BM_NewIconEverySize)->Unit(benchmark::kMillisecond);

void BM_DockedIconOneSize(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TitleIcon::draw({.title = kTitles[i++ % 2].title}, 22, 1.0));
    }
}
BENCHMARK(BM_DockedIconOneSize)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::cerr << "no session bus: change signals are not sent (run under dbus-run-session)\n";
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
