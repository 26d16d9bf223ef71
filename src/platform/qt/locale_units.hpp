// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "platform/measurement_system.hpp"

namespace skerrow {

// The measurement system of `locale` (the user's by default): the US and its imperial
// system, the UK's mixed one, metric everywhere else. The C locale counts as the US.
MeasurementSystem measurementSystem(const QLocale& locale = QLocale::system());

}  // namespace skerrow
