// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a click on the tray item opens the popup, quiet and during a flood of datagrams,
// in the same run: the real application on a virtual X server and a private session bus,
// clicked through the status notifier's Activate. Reports the time until the call returns
// (the application has built and shown the popup) and until the window is viewable.
// usage: bench/tray-activate [BUILD_DIR] [RATE]   (runs this under dbus-run-session and xvfb-run)
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "hub_simulator.hpp"
#include "sender_cpu.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The popup's window, found once by name and size; Qt keeps it while the popup is hidden.
xcb_window_t findPopup() {
    FILE* pipe = popen("xwininfo -root -tree 2>/dev/null | grep '\"Skerrow\".*392x652' | awk '{print $1}'", "r");
    std::vector<xcb_window_t> found;
    char line[64];
    while (pipe != nullptr && fgets(line, sizeof line, pipe) != nullptr) {
        found.push_back(static_cast<xcb_window_t>(std::strtoul(line, nullptr, 16)));
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    return found.size() == 1 ? found.front() : 0;
}

bool viewable(xcb_connection_t* x, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
    const bool result = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return result;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void activate(const QString& service) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.kde.StatusNotifierItem"),
                                                       QStringLiteral("Activate"));
    call << 900 << 40;
    QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

void measure(const char* name, const QString& service, xcb_connection_t* x, xcb_window_t popup) {
    std::vector<double> handled;
    std::vector<double> shown;
    for (int round = 0; round < 8; ++round) {
        const auto start = Clock::now();
        activate(service);
        handled.push_back(ms(Clock::now() - start));
        while (!viewable(x, popup) && Clock::now() - start < 5s) {
        }

        shown.push_back(ms(Clock::now() - start));
        std::this_thread::sleep_for(600ms);  // beyond a double click
        activate(service);                   // closes it
        std::this_thread::sleep_for(600ms);  // the next click is not the second of a double click
    }
    std::sort(handled.begin(), handled.end());
    std::sort(shown.begin(), shown.end());
    std::printf("%-28s Activate returned: median %6.1f ms, max %6.1f ms; popup viewable: median %6.1f ms, max %6.1f ms\n",
                name, handled[handled.size() / 2], handled.back(), shown[shown.size() / 2], shown.back());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SKERROW [RATE]\n", argv[0]);
        return 2;
    }
    const double rate = argc > 2 ? std::atof(argv[2]) : 5000;
    const pid_t app = fork();
    if (app == 0) {
        cpu_set_t cpus;  // off the sender's CPU
        CPU_ZERO(&cpus);
        CPU_SET(0, &cpus);
        CPU_SET(1, &cpus);
        sched_setaffinity(0, sizeof cpus, &cpus);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(app);
    const auto deadline = Clock::now() + 20s;
    while (!QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value()) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "the application did not come up\n");
            kill(app, SIGTERM);
            return 1;
        }
        std::this_thread::sleep_for(20ms);
    }
    // A first opening builds the panel and makes the window.
    std::this_thread::sleep_for(1s);
    activate(service);
    std::this_thread::sleep_for(1s);
    const xcb_window_t popup = findPopup();
    activate(service);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (popup == 0 || xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "the popup window was not found\n");
        kill(app, SIGTERM);
        return 1;
    }
    std::this_thread::sleep_for(600ms);
    measure("quiet", service, x, popup);

    std::uint64_t sent = 0;
    const auto floodStart = Clock::now();
    {
        std::jthread hub([&](std::stop_token stop) {
            skerrow::bench::pinSender();
            std::string error;
            sent = skerrow::sim::runSimulator({.rate = rate, .seed = 7}, stop, error).value_or(0);
        });
        std::this_thread::sleep_for(1s);
        char name[64];
        std::snprintf(name, sizeof name, "flood of %.0f datagrams/s", rate);
        measure(name, service, x, popup);
    }
    std::printf("the sender reached %.0f datagrams/s\n", static_cast<double>(sent) / (ms(Clock::now() - floodStart) / 1000));
    xcb_disconnect(x);
    kill(app, SIGTERM);
    int status = 0;
    waitpid(app, &status, 0);
    return 0;
}
