// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/locale_units.hpp"

namespace skerrow {

// Maps Qt's measurement system onto the application's, settling the C locale before Qt's answer is
// looked at; metric leaves the switch and shares the final return.
MeasurementSystem measurementSystem(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return MeasurementSystem::US;
    }
    switch (locale.measurementSystem()) {
        case QLocale::ImperialUSSystem: return MeasurementSystem::US;
        case QLocale::ImperialUKSystem: return MeasurementSystem::UK;
        case QLocale::MetricSystem: break;
    }
    return MeasurementSystem::Metric;
}

}  // namespace skerrow
