// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace skerrow {

// Where Skerrow's .qm files are looked for, first match wins: beside the program in the build
// tree when it runs from there, then the installed share/skerrow/translations (relative to the
// program, then the configured prefix).
QStringList translationDirectories();

// Installs Skerrow's and Qt's own translations for `locale` and routes the model's and the
// panel's text lookup through them. English and the C locale install nothing: every text
// stays as written. Returns whether Skerrow's own translation was found. Call once, on the
// main thread, after the application object exists and before other threads start.
bool installTranslations(const QLocale& locale, const QStringList& directories = translationDirectories());

// Routes the model's and the panel's text lookup through the translators installed in Qt.
void lookUpTextsThroughQt();

}  // namespace skerrow
