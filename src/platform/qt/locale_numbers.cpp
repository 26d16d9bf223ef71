// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/locale_numbers.hpp"

#include <QStringList>

namespace skerrow {

// Builds a number form from a QLocale, taking the decimal and minus signs directly and measuring
// the group sizes on a sample number that the locale writes itself. Where grouping is absent or
// cannot be measured, the group separator stays empty, which means ungrouped.
NumberForm numberForm(const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::English ||
        locale.zeroDigit() != QStringLiteral("0")) {
        return {};
    }
    NumberForm form{.decimalSeparator = locale.decimalPoint().toStdString(),
                    .minusSign = locale.negativeSign().toStdString()};
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty() || (locale.numberOptions() & QLocale::OmitGroupSeparator) != 0) {
        return form;
    }
    // The group sizes as the locale writes a long number: "1.234.567.890", "1,23,45,67,890".
    const QStringList groups = locale.toString(1234567890LL).split(separator);
    // Both sizes need at least three parts: "1,23,45,67,890" gives 3 from the last and 2 from the
    // one before.
    if (groups.size() >= 3) {
        form.groupSeparator = separator.toStdString();
        form.groupSize = static_cast<int>(groups.last().size());
        form.higherGroupSize = static_cast<int>(groups[groups.size() - 2].size());
    }
    return form;
}

}  // namespace skerrow
