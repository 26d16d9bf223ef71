// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

// The command line of the skerrow executable.
//
// Options that take a value accept it as the next argument or after "=" (--format=waybar).
// "--show-popover" counts wherever it stands, even where another option takes it as its
// value. "--diagnostic-output" always takes the next argument as its path; as the last
// argument it asks for nothing. Arguments that are not options of Skerrow (a session
// manager's "-session ID", for example) are ignored and listed in `warnings`.
struct Options {
    // How --headless prints the tray's state.
    enum class Format {
        tsv,       // title, a tab, tooltip
        plain,     // the title alone
        waybar,    // one JSON object per line: text, tooltip, class, alt
        i3blocks,  // one JSON object per line: full_text, short_text, color
    };

    bool headless = false;        // --headless: no display; print the title on every change
    bool demo = false;            // --demo: also run the bundled hub simulator on loopback
    bool showPopover = false;     // --show-popover: open the panel 1 s after launch
    Format format = Format::tsv;  // --format FORMAT
    bool formatGiven = false;
    std::optional<std::filesystem::path> diagnosticOutput;  // --diagnostic-output PATH
    std::optional<std::filesystem::path> screenshot;        // --screenshot PATH
    std::string screenshotState = "live";                   // --state NAME
    bool help = false;
    bool version = false;
    std::vector<std::string> warnings;  // for standard error; the launch goes on

    // Parses the arguments (program first). Returns nullopt with a message in `error` when
    // they cannot be used: an option without its value, or an unknown format.
    static std::optional<Options> parse(const std::vector<std::string>& arguments,
                                        std::string& error);
    static std::string usage();

    // The argument list the model reads its settings from: the program and, when one was
    // given, "--diagnostic-output" with its path.
    [[nodiscard]] std::vector<std::string> modelArguments(const std::string& program) const;
};

}  // namespace skerrow
