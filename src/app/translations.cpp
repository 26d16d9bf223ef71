// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/translate.hpp"

namespace skerrow {

// Finds the compiled texts for a locale, installs them in the application and routes the model's
// text lookup through Qt. The directories are listed in order of preference, and
// installTranslations() stops at the first with a match. The QCoreApplication must exist first, as
// it gives the program's path and owns the translators.
QStringList translationDirectories() {
    QStringList directories;
    const QString program = QCoreApplication::applicationDirPath();
#ifdef SKERROW_BUILD_DIR
    // Run from the build tree (build/src/app/skerrow): the .qm files built beside it.
    const QString build = QDir::cleanPath(QStringLiteral(SKERROW_BUILD_DIR));
    // The added slash keeps a sibling such as /x/build-old from passing as inside /x/build.
    if (!program.isEmpty() && (program == build || program.startsWith(build + QLatin1Char('/')))) {
        directories << build + QStringLiteral("/translations");
    }
#endif
    if (!program.isEmpty()) {
        directories << QDir::cleanPath(program + QStringLiteral("/../share/skerrow/translations"));
    }
#ifdef SKERROW_TRANSLATIONS_DIR
    directories << QStringLiteral(SKERROW_TRANSLATIONS_DIR);
#endif
    directories.removeDuplicates();
    return directories;
}

bool installTranslations(const QLocale& locale, const QStringList& directories) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        return false;
    }
    auto* application = QCoreApplication::instance();
    // Qt's own texts (the "Copy" and "Select All" of a text's menu, dialogs' buttons).
    auto* qt = new QTranslator(application);
    // Qt's texts are optional: they may be installed even when the result is false, which speaks
    // only of the application's own.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    auto* own = new QTranslator(application);
    bool found = false;
    for (const QString& directory : directories) {
        // For de_CH this tries skerrow_de_CH.qm and falls back to less specific names such as
        // skerrow_de.qm.
        if (own->load(locale, QStringLiteral("skerrow"), QStringLiteral("_"), directory)) {
            found = true;
            break;
        }
    }
    if (!found) {
        delete own;
        return false;
    }
    // Qt searches the translator installed last first, so these texts come before Qt's own.
    QCoreApplication::installTranslator(own);
    lookUpTextsThroughQt();
    return true;
}

void lookUpTextsThroughQt() {
    setTextLookup([](const char* context, const char* text, const char* disambiguation, int n) {
        return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
    });
}

}  // namespace skerrow
