// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <iostream>
#include <optional>

#include <QApplication>
#include <QCoreApplication>

#include "app/app_delegate.hpp"
#include "app/app_info.hpp"
#include "app/demo_feed.hpp"
#include "app/headless.hpp"
#include "app/options.hpp"
#include "app/screenshot.hpp"
#include "app/signal_watcher.hpp"
#include "app/single_instance.hpp"
#include "app/translations.hpp"
#include "platform/qt/locale_numbers.hpp"

namespace skerrow {

namespace {

// Turns the command line into one kind of run: usage or version text, a screenshot, a headless run
// or the desktop application. Signals are blocked and options parsed before a Qt application
// object exists, because the outcome decides which kind is built. The display check reads only
// environment variables, and its answer steers the screenshot's platform, the warnings and the
// fallback to headless.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    // An explicit platform (offscreen, vnc, ...) needs no display server.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // With both variables above empty, "offscreen" gives true, but "wayland;xcb" gives false,
    // since a list naming either one still counts on a display server.
    return platform != nullptr && platform[0] != '\0' &&
           std::string(platform).find("xcb") == std::string::npos &&
           std::string(platform).find("wayland") == std::string::npos;
}

void describe() {
    QCoreApplication::setApplicationName(QStringLiteral("skerrow"));
    QCoreApplication::setOrganizationName(QString::fromLatin1(app::kMaker));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
}

int runDesktop(const Options& options, const std::vector<std::string>& arguments, int argc,
               char** argv) {
    QApplication application(argc, argv);
    describe();
    installTranslations(QLocale::system());
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(app::kName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kId));
    NumberForm::setCurrent(numberForm());  // headless keeps the C form: programs read it

    // Ask before the delegate is built: its constructor starts the listener, which a second launch
    // should not do.
    SingleInstance instance;
    if (instance.askRunningToReopen()) {
        return 0;
    }
    AppDelegate delegate(options, arguments);
    // A failure to serve without a handover does not end the launch; the application then runs on.
    if (!instance.serve([&delegate] { delegate.applicationShouldHandleReopen(); }) && instance.handedOver()) {
        return 0;  // an instance that started meanwhile serves, and reopened
    }
    const SignalWatcher signalWatcher;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate,
                     [&delegate] { delegate.applicationWillTerminate(); });
    // The zero timer fires once the event loop runs. A reopen request handled earlier finds no
    // popup yet and does nothing.
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    // Declared after the delegate, so the simulator thread is joined before the delegate is
    // destroyed.
    std::optional<DemoFeed> demo;
    if (options.demo) {
        demo.emplace();
    }
    return QApplication::exec();
}

}  // namespace

struct SkerrowMain {
    static int main(int argc, char** argv) {
        SignalWatcher::blockSignals();  // before any thread exists
        const std::vector<std::string> arguments(argv, argv + argc);
        std::string error;
        const auto options = Options::parse(arguments, error);
        if (!options) {
            std::cerr << "skerrow: " << error << "\n\n" << Options::usage();
            return 2;
        }
        for (const std::string& warning : options->warnings) {
            std::cerr << "skerrow: " << warning << "\n";
        }
        // A process can be started with an empty argv, so front() is read only after the check.
        const std::vector<std::string> modelArguments =
            options->modelArguments(arguments.empty() ? "skerrow" : arguments.front());
        if (options->help) {
            std::cout << Options::usage();
            return 0;
        }
        if (options->version) {
            std::cout << app::kName << " " << app::kVersion << "\n";
            return 0;
        }
        if (options->screenshot) {
            if (!hasDisplay()) {
                // Qt picks its platform when QApplication is constructed, so this must come first;
                // the 1 replaces an existing value such as "xcb".
                setenv("QT_QPA_PLATFORM", "offscreen", 1);
            }
            QApplication application(argc, argv);
            describe();
            NumberForm::setCurrent(numberForm());
            installTranslations(QLocale::system());
            return renderScreenshot(*options);
        }
        // Without a display the run falls back to headless, where the format does apply, hence the
        // display test.
        if (options->formatGiven && !options->headless && hasDisplay()) {
            std::cerr << "skerrow: --format applies only with --headless\n";
        }
        if (!options->headless && !hasDisplay()) {
            std::cerr << "skerrow: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "running headless\n";
        }
        if (options->headless || !hasDisplay()) {
            // Qt's own event loop wakes less often than GLib's; nothing here needs GLib.
            setenv("QT_NO_GLIB", "1", 0);
            QCoreApplication application(argc, argv);
            describe();
            return runHeadless(*options, modelArguments);
        }
        return runDesktop(*options, modelArguments, argc, argv);
    }
};

}  // namespace skerrow

int main(int argc, char** argv) {
    return skerrow::SkerrowMain::main(argc, argv);
}
