// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/locale_units.hpp"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Checks that measurementSystem picks Metric, UK or US from a QLocale: British English gets a
// system of its own, Canadian French is Metric, and the C locale counts as US.
TEST(LocaleUnits, MeasurementSystemOfTheLocale) {
    struct Case {
        const char* locale;
        MeasurementSystem expected;
    };
    const Case cases[] = {
        {"de_DE", MeasurementSystem::Metric}, {"fr_CA", MeasurementSystem::Metric},
        {"en_GB", MeasurementSystem::UK},     {"en_US", MeasurementSystem::US},
        {"C", MeasurementSystem::US},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(measurementSystem(QLocale(QString::fromLatin1(c.locale))), c.expected);
    }
}

}  // namespace
}  // namespace skerrow
