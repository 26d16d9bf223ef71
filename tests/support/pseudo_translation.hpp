// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace skerrow::test {

// Writes `directory`/skerrow_<language>.qm translating every text of `sourceTs` (a .ts file
// lupdate made) into a pseudo-language: each word longer by `growth` (0.4: 40 % longer),
// its letters repeated, blanks, marks and the places %1 and %n kept. Runs `lrelease`.
// Returns an empty string on success, else what went wrong.
QString writePseudoTranslation(const QString& sourceTs, const QString& directory, const QString& language,
                               double growth, const QString& lrelease);

// `text` with each run of letters longer by `growth`, as the pseudo-translation makes it.
QString lengthened(const QString& text, double growth);

}  // namespace skerrow::test
