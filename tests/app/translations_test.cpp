// SPDX-License-Identifier: GPL-3.0-or-later
// The translation loader as the program runs it: main() below installs the translations for
// the locale of the environment (LANG, see CMakeLists.txt) from the build tree before any
// test runs, and the panel's outlines (outline_test.cpp, linked in) must then match the
// reviewed English files byte for byte. Under C and English nothing may be installed.
#include "app/translations.hpp"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "model/status_title.hpp"
#include "model/translate.hpp"

#include "pseudo_translation.hpp"

namespace skerrow::test {
namespace {

bool installedAtStart = false;

void uninstallAll() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    setTextLookup({});
}

TEST(Translations, EnglishAndCInstallNoTranslator) {
    EXPECT_FALSE(installedAtStart) << QLocale::system().name().toStdString();
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    // Qt's own texts stay English too.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copy"));
    EXPECT_EQ(trCount("Alerts", "%n strikes · nearest %1 · %2", "%n strike · nearest %1 · %2", 1),
              "1 strike · nearest %1 · %2");
}

// The rule holds by the language, not by a missing file: a translation named for English is
// not loaded, while the same loader finds a German one in the same place and uses it for
// the model's texts, the plural forms and Qt's own texts.
TEST(Translations, TheLoaderSkipsEnglishEvenWhereAFileExistsAndLoadsOtherLanguages) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    for (const char* language : {"en", "en_US", "de"}) {
        ASSERT_EQ(writePseudoTranslation(QStringLiteral(SKERROW_SOURCE_TS), directory.path(),
                                         QString::fromLatin1(language), 0.4,
                                         QStringLiteral(SKERROW_LRELEASE)),
                  QString());
    }
    for (const char* english : {"en_US", "en_GB", "C"}) {
        EXPECT_FALSE(installTranslations(QLocale(QString::fromLatin1(english)), {directory.path()}))
            << english;
        EXPECT_EQ(trText("Readings", "Humidity"), "Humidity");
    }
    ASSERT_TRUE(installTranslations(QLocale(QStringLiteral("de_DE")), {directory.path()}));
    EXPECT_EQ(trText("Readings", "Humidity"),
              lengthened(QStringLiteral("Humidity"), 0.4).toStdString());
    EXPECT_EQ(trText("Readings", "Rain", "precipitation type"),
              lengthened(QStringLiteral("Rain"), 0.4).toStdString());
    EXPECT_EQ(trCount("Alerts", "%n strikes · nearest %1 · %2", "%n strike · nearest %1 · %2", 3),
              lengthened(QStringLiteral("3 strikes · nearest %1 · %2"), 0.4).toStdString());
    EXPECT_EQ(trText("Panel", "A text nobody marked"), "A text nobody marked");
    uninstallAll();
    EXPECT_EQ(trText("Readings", "Humidity"), "Humidity");
}

}  // namespace
}  // namespace skerrow::test

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    skerrow::test::installedAtStart = skerrow::installTranslations(QLocale::system());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
