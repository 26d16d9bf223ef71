// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "model/status_title.hpp"

namespace skerrow {

class WeatherModel;

// What a status bar shows: the tray's title and tooltip and the state behind them.
struct BarStatus {
    enum class State { live, stale, waiting, error };

    StatusTitle title;
    State state = State::waiting;
    std::optional<std::string> error;  // why nothing is heard, in the error state

    // error: the listener does not listen; waiting: no station yet, or the selected one
    // has sent no observation yet; stale: the selected station's reading is old; live
    // otherwise.
    static BarStatus from(const WeatherModel& model);
};

// One line (without its newline) of `format` for `status`. In the error state the listener's
// error takes the tooltip's place (tsv, waybar) or follows the title (plain); i3blocks
// colours every state but live, which keeps the bar's own colour. Every text is passed
// through printable() first, so nothing from the network can add a column, a line, a JSON
// member or a terminal command; the waybar format also escapes Pango markup (& < >), which
// waybar reads in its text and tooltip.
std::string formatLine(Options::Format format, const BarStatus& status);

// Runs the model without a display until SIGINT, SIGTERM or SIGHUP, or until the reader of
// standard output goes away: listens, keeps the diagnostic file, and prints a line in
// `options.format` each time the line's content changes. When the port cannot be bound,
// says so once on standard error, retries every 5 seconds and says when listening starts.
// Needs a QCoreApplication. Returns the process's exit code.
int runHeadless(const Options& options, const std::vector<std::string>& arguments);

}  // namespace skerrow
