// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "platform/number_form.hpp"

namespace skerrow {

// The number form of `locale` (the user's by default). English and C keep the C form, so
// their texts stay exactly as they always were; so do locales whose digits are not 0 to 9,
// which would otherwise show two kinds of digits side by side.
NumberForm numberForm(const QLocale& locale = QLocale::system());

}  // namespace skerrow
