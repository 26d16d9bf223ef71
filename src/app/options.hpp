#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

// The command line of the skerrow executable.
struct Options {
    bool headless = false;     // --headless: no display; print the title on every change
    bool demo = false;         // --demo: also run the bundled hub simulator on loopback
    bool showPopover = false;  // --show-popover: open the panel 1 s after launch
    std::optional<std::filesystem::path> screenshot;        // --screenshot PATH
    std::string screenshotState = "live";                   // --state NAME
    bool help = false;
    bool version = false;

    // Parses the arguments (program first). Returns nullopt with a message in `error` when
    // they cannot be used.
    static std::optional<Options> parse(const std::vector<std::string>& arguments,
                                        std::string& error);
    static std::string usage();
};

}  // namespace skerrow
