// SPDX-License-Identifier: GPL-3.0-or-later
// main() for widget tests: an offscreen QApplication, set up before test discovery runs,
// so the tests need no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
