// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace skerrow {

namespace {

// Turns the command line into an Options value, and that value into the shorter list the model
// reads. parse() walks the arguments once, splits an inline value off the name, and uses two
// lambdas to fetch a value from there or from the next argument. A missing required value or an
// unknown format ends it with an error; unknown arguments and an empty diagnostic path only add
// warnings.
constexpr std::array<std::pair<std::string_view, Options::Format>, 4> kFormats = {{
    {"tsv", Options::Format::tsv},
    {"plain", Options::Format::plain},
    {"waybar", Options::Format::waybar},
    {"i3blocks", Options::Format::i3blocks},
}};

// The match is exact and case-sensitive: "TSV" is not found, nor is an empty name.
std::optional<Options::Format> formatNamed(std::string_view name) {
    const auto found = std::find_if(kFormats.begin(), kFormats.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    return found == kFormats.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

// Option and format names are written out by hand here, so a new one has to be added to this text
// as well as to parse() or kFormats.
std::string Options::usage() {
    return "usage: skerrow [options]\n"
           "Shows live readings from the weather stations on your local network in the tray.\n\n"
           "  --demo                      also run a simulated hub on this machine\n"
           "  --show-popover              open the panel one second after launch\n"
           "  --headless                  run without a display and print the title when it\n"
           "                              changes\n"
           "  --format FORMAT             what --headless prints: tsv (title, tab, tooltip;\n"
           "                              the default), plain (the title), waybar or\n"
           "                              i3blocks (JSON for those status bars)\n"
           "  --diagnostic-output PATH    keep a JSON status of the latest station at PATH\n"
           "  --screenshot PATH           render the panel to a PNG file and exit\n"
           "  --state NAME                what --screenshot shows: live, stale, waiting,\n"
           "                              listening, two-stations, diagnostics, settings, tray\n"
           "  --version                   print the version\n"
           "  --help                      show this text\n"
           "Options with a value also take it as --option=VALUE.\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& arguments,
                                      std::string& error) {
    Options options;
    // Searched ahead of the walk because value() may swallow the argument: "--screenshot
    // --show-popover" sets both the path and the flag. The offset skips the program name, and is 0
    // for an empty list, where begin() + 1 would be out of range.
    options.showPopover = std::find(arguments.begin() + (arguments.empty() ? 0 : 1),
                                    arguments.end(), "--show-popover") != arguments.end();
    std::vector<std::string> unknown;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Split at the first equals sign, so "--state=a=b" gives the name "--state" and the value
        // "a=b". An argument with a single dash stays whole.
        if (const auto equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Taking the next argument advances i, so the loop does not read it as an option too. Each
        // branch may therefore call this only once.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            return arguments[++i];
        };
        // An empty value counts as missing: "--format=" fails just as a final "--format" does. The
        // caller must then return nullopt, with `error` already set.
        const auto required = [&]() -> std::optional<std::string> {
            auto given = value();
            if (!given || given->empty()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            return given;
        };
        // Tested ahead of the plain names, because `name` has lost its value by now: "--demo=no"
        // would otherwise turn the demo on.
        if (inlineValue && (name == "--headless" || name == "--demo" || name == "--show-popover" ||
                            name == "--help" || name == "--version")) {
            unknown.push_back(arguments[i]);  // a switch given a value is not that switch
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--demo") {
            options.demo = true;
        } else if (name == "--show-popover") {
            // counted above, wherever it stands
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--diagnostic-output") {
            // Calls value() rather than required(), so a missing path does not end the parse. A
            // repeated option still consumes its path, though only the first is kept.
            const auto path = value();
            if (path && !path->empty() && !options.diagnosticOutput) {
                options.diagnosticOutput = *path;  // the first one counts
            } else if (path && path->empty()) {
                options.warnings.push_back(
                    "--diagnostic-output has an empty path; no diagnostic file is kept");
            }
        } else if (name == "--format") {
            const auto format = required();
            if (!format) {
                return std::nullopt;
            }
            const auto known = formatNamed(*format);
            if (!known) {
                error = "unknown format: " + *format + " (use tsv, plain, waybar or i3blocks)";
                return std::nullopt;
            }
            // Unlike the diagnostic path, a later --format replaces an earlier one. formatGiven
            // tells an explicit "tsv" from the default.
            options.format = *known;
            options.formatGiven = true;
        } else if (name == "--screenshot") {
            const auto path = required();
            if (!path) {
                return std::nullopt;
            }
            options.screenshot = *path;
        } else if (name == "--state") {
            const auto state = required();
            if (!state) {
                return std::nullopt;
            }
            options.screenshotState = *state;
        } else {
            // No value is taken here, so what follows is examined as an argument of its own:
            // "-session ID" adds two entries.
            unknown.push_back(arguments[i]);
        }
    }
    if (!unknown.empty()) {
        std::string list;
        for (const auto& argument : unknown) {
            list += (list.empty() ? "" : " ") + argument;
        }
        options.warnings.push_back("ignoring unknown arguments: " + list);
    }
    return options;
}

std::vector<std::string> Options::modelArguments(const std::string& program) const {
    std::vector<std::string> arguments{program};
    if (diagnosticOutput) {
        // Name and path go out as two arguments, even if they came in joined by "=".
        arguments.insert(arguments.end(), {"--diagnostic-output", diagnosticOutput->string()});
    }
    return arguments;
}

}  // namespace skerrow
