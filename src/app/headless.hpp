#pragma once

#include <string>
#include <vector>

#include "app/options.hpp"

namespace skerrow {

// Runs the model without a display until SIGINT, SIGTERM or SIGHUP: listens, keeps the
// diagnostic file, and prints the tray title and tooltip, tab-separated, as one line on
// standard output each time the title logic runs. Listener errors go to standard error.
// Needs a QCoreApplication. Returns the process's exit code.
int runHeadless(const Options& options, const std::vector<std::string>& arguments);

}  // namespace skerrow
