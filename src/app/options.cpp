#include "app/options.hpp"

namespace skerrow {

std::string Options::usage() {
    return "usage: skerrow [options]\n"
           "Shows live readings from the weather stations on your local network in the tray.\n\n"
           "  --demo                      also run a simulated hub on this machine\n"
           "  --show-popover              open the panel one second after launch\n"
           "  --headless                  run without a display and print the title on\n"
           "                              each change\n"
           "  --diagnostic-output PATH    keep a JSON status of the latest station at PATH\n"
           "  --screenshot PATH           render the panel to a PNG file and exit\n"
           "  --state NAME                what --screenshot shows: live, stale, waiting,\n"
           "                              listening, two-stations, settings, tray\n"
           "  --version                   print the version\n"
           "  --help                      show this text\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& arguments,
                                      std::string& error) {
    Options options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--show-popover") {
            options.showPopover = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--diagnostic-output") {
            // The model reads the path itself; as the last argument it asks for nothing.
            i += i + 1 < arguments.size() ? 1 : 0;
        } else if (argument == "--screenshot") {
            const auto path = value();
            if (!path) {
                return std::nullopt;
            }
            options.screenshot = *path;
        } else if (argument == "--state") {
            const auto state = value();
            if (!state) {
                return std::nullopt;
            }
            options.screenshotState = *state;
        } else {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace skerrow
