// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/time_point.hpp"

namespace skerrow::panel {

// Dates and times in a locale and time zone, through ICU: the medium date style (abbreviated
// month, day, year) and the medium time style (hours, minutes, seconds). Main thread only.
class DateTexts {
public:
    // The user's: the locale of LC_ALL, LC_TIME or LANG, and the system's time zone.
    DateTexts();
    // A fixed locale ("de_DE") and time zone ("Europe/Berlin"), for tests and screenshots.
    DateTexts(const std::string& locale, const std::string& timeZone);
    ~DateTexts();
    DateTexts(const DateTexts&) = delete;
    DateTexts& operator=(const DateTexts&) = delete;

    // "Jan 16, 2022, 1:48:17 PM" in en_US.
    [[nodiscard]] std::string dateTime(TimePoint time) const;
    // "1:48:17 PM" in en_US.
    [[nodiscard]] std::string time(TimePoint time) const;

    // Hours and minutes, the locale's short time style: "4:05 PM" in en_US, "16:05" in de_DE.
    [[nodiscard]] std::string shortTime(TimePoint time) const;
    // The local midnight that begins the day of `time`, in this time zone.
    [[nodiscard]] TimePoint startOfDay(TimePoint time) const;

    // The ICU locale name for the user's LC_ALL, LC_TIME or LANG ("en_US_POSIX" for C).
    static std::string userLocale();

private:
    struct Formatters;
    [[nodiscard]] const Formatters& formatters() const;

    std::optional<std::string> locale_;    // the user's when not given
    std::optional<std::string> timeZone_;  // the system's when not given
    mutable std::unique_ptr<Formatters> formatters_;
};

}  // namespace skerrow::panel
