// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/date_texts.hpp"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdlib>

namespace skerrow::panel {

namespace {

// Shows a dash when ICU could not create the formatter, so callers need no check of their own.
std::string format(const icu::DateFormat* formatter, TimePoint time) {
    if (formatter == nullptr) {
        return "—";
    }
    icu::UnicodeString text;
    // ICU counts milliseconds since the epoch, TimePoint seconds: 1.5 becomes 1500.
    formatter->format(time * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Takes ownership of the raw pointer that ICU's factories return, null included. The zone stays
// the caller's, as setTimeZone copies it; a null zone leaves ICU's default in place.
std::unique_ptr<icu::DateFormat> make(icu::DateFormat* formatter, const icu::TimeZone* zone) {
    std::unique_ptr<icu::DateFormat> result(formatter);
    if (result && zone != nullptr) {
        result->setTimeZone(*zone);
    }
    return result;
}

}  // namespace

// Any member may be null after a failed creation; format and startOfDay each handle that.
struct DateTexts::Formatters {
    std::unique_ptr<icu::DateFormat> dateTime;
    std::unique_ptr<icu::DateFormat> time;
    std::unique_ptr<icu::DateFormat> shortTime;
    std::unique_ptr<icu::Calendar> calendar;

    void addDayFormats(const icu::Locale& locale, const icu::TimeZone* zone) {
        shortTime = make(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale), zone);
        UErrorCode status = U_ZERO_ERROR;
        calendar.reset(zone != nullptr ? icu::Calendar::createInstance(*zone, locale, status)
                                       : icu::Calendar::createInstance(locale, status));
        if (U_FAILURE(status)) {
            // Drops whatever came with the failed status, so that startOfDay sees null and uses
            // its fallback.
            calendar.reset();
        }
    }
};

// Follows the POSIX order, in which LC_ALL overrides LC_TIME and LC_TIME overrides LANG. An empty
// variable counts as unset.
std::string DateTexts::userLocale() {
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || value[0] == '\0') {
            continue;
        }
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));  // "de_DE.UTF-8@euro" -> "de_DE"
        // Compared after the cut, so "C.UTF-8" is recognised as "C" too.
        return locale == "C" || locale == "POSIX" ? "en_US_POSIX" : locale;
    }
    return "en_US_POSIX";
}

DateTexts::DateTexts() = default;

DateTexts::DateTexts(const std::string& locale, const std::string& timeZone)
    : locale_(locale), timeZone_(timeZone) {}

// Fills the cache on first use although it is const. There is no lock, so calls must not overlap.
const DateTexts::Formatters& DateTexts::formatters() const {
    // Made at the first date shown: ICU's locale, calendar and zone data stay out of memory
    // until then (the panel is built at the first opening).
    if (formatters_) {
        return *formatters_;
    }
    formatters_ = std::make_unique<Formatters>();
    const icu::Locale locale(locale_.value_or(userLocale()).c_str());
    std::unique_ptr<icu::TimeZone> zone;
    if (timeZone_) {
        // ICU answers an unknown zone name with a zone that behaves like GMT, not with null.
        zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*timeZone_)));
    }
    formatters_->dateTime = make(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium, locale),
        zone.get());
    formatters_->time = make(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale), zone.get());
    // The local zone is freed on return; the formatters and the calendar keep their own copies.
    formatters_->addDayFormats(locale, zone.get());
    return *formatters_;
}

// Defined here because destroying the owned Formatters needs its complete type.
DateTexts::~DateTexts() = default;

std::string DateTexts::dateTime(TimePoint time) const {
    return format(formatters().dateTime.get(), time);
}

std::string DateTexts::time(TimePoint time) const {
    return format(formatters().time.get(), time);
}

}  // namespace skerrow::panel

namespace skerrow::panel {

std::string DateTexts::shortTime(TimePoint time) const {
    return format(formatters().shortTime.get(), time);
}

TimePoint DateTexts::startOfDay(TimePoint time) const {
    icu::Calendar* calendar = formatters().calendar.get();
    if (calendar == nullptr) {
        // Without a calendar the day starts at midnight UTC: 90000 leaves 3600 and gives 86400.
        return time - std::fmod(time, 86400.0);
    }
    UErrorCode status = U_ZERO_ERROR;
    // The calendar is shared between calls. setTime replaces all its fields, so nothing carries
    // over from the previous one.
    calendar->setTime(time * 1000.0, status);
    // Clearing the fields instead of subtracting seconds finds local midnight also on days of 23
    // or 25 hours.
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    const UDate midnight = calendar->getTime(status);
    return U_SUCCESS(status) ? midnight / 1000.0 : time - std::fmod(time, 86400.0);
}

}  // namespace skerrow::panel
