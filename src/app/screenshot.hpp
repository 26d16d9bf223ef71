// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options.hpp"

namespace skerrow {

// Renders the panel for a made-up state ("live", "stale", "waiting", "listening",
// "two-stations", "settings", "diagnostics") or the tray icon ("tray") to a PNG file, with
// no display needed, for documentation and reviews. Needs a QApplication. Returns the
// process's exit code, with a message on standard error when the file cannot be made.
int renderScreenshot(const Options& options);

}  // namespace skerrow
