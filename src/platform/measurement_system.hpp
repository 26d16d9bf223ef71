// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace skerrow {

// The measurement system of the user's locale, which sets the units of a first run.
// `US` is the default where none is known: it gives the units the application always had.
enum class MeasurementSystem { US, UK, Metric };

}  // namespace skerrow
