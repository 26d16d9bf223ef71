// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/qt/qt_main_queue.hpp"
#include "platform/ini_text.hpp"
#include "platform/qt/settings_preferences.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;

// Tests the Qt side of the platform layer against real files and a real event loop. The
// SettingsPreferences tests write an INI file, open it, and compare the values, what is said on
// standard error and what is left on disk. The IniText test exchanges files with QSettings in both
// directions, so Qt itself is the measure of the format. The QtMainQueue tests post work and then
// run the event loop through processUntil, since posted tasks run only while events are processed.
// Files live in a folder named after the process id, and scratchFile removes an old file of the
// same name first.
fs::path scratchFile(const char* name) {
    const fs::path folder = fs::temp_directory_path() / ("skerrow-qt-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / name;
    fs::remove(file);
    return file;
}

// Processes events until `done()` or the deadline.
bool processUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    // The condition is asked first, so one that already holds returns without processing an event.
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // Asked once more, so that a condition met by the last round counts even if the time is up.
    return done();
}

TEST(SettingsPreferences, KeepsTextsAndBooleansAcrossRestarts) {
    // The name stands for a folder here. It must be absent, so that saving has to create it.
    const fs::path folder = scratchFile("first-start");
    fs::remove_all(folder);
    const fs::path file = folder / "skerrow.ini";  // in a folder that does not exist yet
    {
        SettingsPreferences preferences(file);
        EXPECT_EQ(preferences.text("station"), std::nullopt);
        EXPECT_EQ(preferences.boolean("fahrenheit"), std::nullopt);
        EXPECT_FALSE(fs::exists(file));  // reading writes nothing
        preferences.setText("station", "");
        preferences.setBoolean("fahrenheit", false);
        // The comma matters: unquoted in an INI file, this would read as a list of two values.
        preferences.setText("note", "a, b");
    }
    // The first object is gone by now, so these values can only come from the file.
    SettingsPreferences preferences(file);
    // An empty text that was set differs from one that was not, which gives nullopt.
    EXPECT_EQ(preferences.text("station"), "");
    EXPECT_EQ(preferences.boolean("fahrenheit"), false);
    EXPECT_EQ(preferences.text("note"), "a, b");
    EXPECT_EQ(preferences.boolean("station"), std::nullopt);  // "" is no Boolean
}

TEST(SettingsPreferences, ReadsAnEarlierFileAndTreatsOtherValuesAsAbsent) {
    const fs::path file = scratchFile("earlier.ini");
    // copy_file fails if the target exists; scratchFile has made sure that it doesn't.
    fs::copy_file(SKERROW_TEST_DATA "/skerrow-1.0.ini", file);
    SettingsPreferences preferences(file);
    EXPECT_EQ(preferences.text("station"), "ST-00054920");
    EXPECT_EQ(preferences.boolean("fahrenheit"), false);
    EXPECT_EQ(preferences.boolean("imperial"), true);

    // The temporary stream is closed at the end of this statement, so the new text is on disk
    // before it is read.
    std::ofstream(file) << "[General]\nfahrenheit=yes\nimperial=1\nstation=a, b\n";
    ::testing::internal::CaptureStderr();
    // Standard error is captured only to keep the test output quiet; its text is not checked here.
    SettingsPreferences odd(file);
    ::testing::internal::GetCapturedStderr();
    // Only the words true and false are Booleans: "yes" and "1" count as absent, not as true.
    EXPECT_EQ(odd.boolean("fahrenheit"), std::nullopt);
    EXPECT_EQ(odd.boolean("imperial"), std::nullopt);
    EXPECT_EQ(odd.text("station"), std::nullopt);  // a list, not a text
}

TEST(SettingsPreferences, ReadsPlainTextsOnlyAndKeepsAnUnreadableFileAside) {
    // A value that Qt's own INI reading would decode as a variant of a huge length.
    const std::string bomb = "@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xf0)";
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> station;
        std::optional<bool> fahrenheit;
        std::string message;  // a part of what standard error says; empty: nothing
    };
    // In the first two cases one bad line costs only that line: the settings around it are still
    // read. The third shows what is no problem at all: a comment, mixed line ends, spaces around
    // "=", a note after the value, and a doubled "@" that stands for one.
    const Case cases[] = {
        {.name = "a variant is not decoded",
         .text = "[General]\nstation=" + bomb + "\nfahrenheit=false\n",
         .station = std::nullopt,
         .fahrenheit = false,
         .message = "(line 2: a value of a type other than text); they are left out and the other "
                    "settings are "
                    "used. The file as it was is kept as "},
        {.name = "a line that is no setting",
         .text = "[General]\nfahrenheit=true\ngarbage\nstation=\"ST-1, \\\"x\\\"\"\n",
         .station = "ST-1, \"x\"",
         .fahrenheit = true,
         .message = "(line 3: no key=value)"},
        {.name = "a clean file says nothing",
         .text = "; comment\n[General]\r\nstation = @@ST-2 ; note\r\n",
         .station = "@ST-2",
         .fahrenheit = std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = scratchFile("unreadable.ini");
        fs::path aside = file;
        // Adds to the file name itself, giving "unreadable.ini.unreadable" beside the settings
        // file.
        aside += ".unreadable";
        fs::remove(aside);
        std::ofstream(file, std::ios::binary) << c.text;
        ::testing::internal::CaptureStderr();
        SettingsPreferences preferences(file);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(preferences.text("station"), c.station);
        EXPECT_EQ(preferences.boolean("fahrenheit"), c.fahrenheit);
        if (c.message.empty()) {
            EXPECT_EQ(said, "");
            EXPECT_FALSE(fs::exists(aside));
            // Nothing was unreadable, so there is no copy to compare.
            continue;
        }
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        // A message that ends with "as " is followed by the path of the copy, which is known only
        // at run time, so it is added here.
        EXPECT_NE(said.find(c.message + (c.message.ends_with("as ") ? aside.string() : "")),
                  std::string::npos)
            << said;
        std::ifstream kept(aside, std::ios::binary);
        // Read and written in binary, so the copy is compared byte for byte, bad lines included.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text);
        // Writing keeps what was readable and says nothing about saving.
        ::testing::internal::CaptureStderr();
        preferences.setBoolean("imperial", false);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        // A fresh object shows what was saved: the new value together with the one read before.
        const SettingsPreferences again(file);
        EXPECT_EQ(again.boolean("imperial"), false);
        EXPECT_EQ(again.boolean("fahrenheit"), c.fahrenheit);
    }
}

TEST(SettingsPreferences, WritesTextsThatQtsOwnIniReadingReadsTheSame) {
    const fs::path file = scratchFile("compatible.ini");
    // Each text needs some care in an INI file: list commas, comment marks, outer spaces, a
    // leading "@", quotes, backslashes, line breaks, characters outside ASCII. The last is the
    // byte 1 followed by "2f"; the literal is split because \x would otherwise take in the hex
    // digits after it, and the file's own escape must not do so either.
    const std::vector<std::string> texts = {"ST-00054920",
                                            "",
                                            "a, b; c = d",
                                            " padded ",
                                            "@at",
                                            "quote \" and \\ back",
                                            "tab\tnew\nline",
                                            "Ωμ°",
                                            "ctl\x01"
                                            "2f"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        fs::remove(file);
        {
            SettingsPreferences preferences(file);
            preferences.setText("station", text);
            preferences.setBoolean("fahrenheit", false);
        }
        EXPECT_EQ(SettingsPreferences(file).text("station"), text);
        // Opened only after the block above has ended, so Qt reads the finished file.
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        EXPECT_EQ(qt.value("station").toString().toStdString(), text);
        // Qt gets the plain text "false", the same form in which it writes a Boolean.
        EXPECT_EQ(qt.value("fahrenheit").toString(), QStringLiteral("false"));
    }
    // And the other way round: a file Qt's INI format wrote.
    fs::remove(file);
    {
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            qt.setValue(QStringLiteral("k%1").arg(i), QString::fromStdString(texts[i]));
        }
        // Written as a Boolean rather than a text, to show that Qt's own form of it is understood.
        qt.setValue(QStringLiteral("imperial"), true);
    }
    // The QSettings object writes its changes out when it is destroyed, which the end of the block
    // has brought about.
    const SettingsPreferences preferences(file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(preferences.text("k" + std::to_string(i)), texts[i]);
    }
    EXPECT_EQ(preferences.boolean("imperial"), true);
}

TEST(SettingsPreferences, ReadsLinesEndedByCrOrLfOrCrLfAsQtDoes) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        // PrintToString shows the line end as an escape; raw, it would be invisible in a failure
        // message.
        SCOPED_TRACE(testing::PrintToString(end));
        const fs::path file = scratchFile("line-ends.ini");
        fs::path aside = file;
        aside += ".unreadable";
        fs::remove(aside);
        std::ofstream(file, std::ios::binary)
            << "[General]" + end + "station=ST-REAL" + end + "fahrenheit=true" + end + end + "[panel]" + end + "note=\"a" + end + "b\"" + end;
        ::testing::internal::CaptureStderr();
        const SettingsPreferences preferences(file);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(preferences.text("station"), "ST-REAL");
        EXPECT_EQ(preferences.boolean("fahrenheit"), true);
        EXPECT_EQ(preferences.text("panel/note"), "a" + end + "b");  // a line break inside quotes is kept
        EXPECT_FALSE(fs::exists(aside));

        // A line that cannot be read is named by its number whatever the line ends; a quote
        // left open would take in the rest of the file.
        std::ofstream(file, std::ios::binary) << "[General]" + end + "station=ST-REAL" + end + "garbage" + end +
                                                     "note=\"open" + end + "fahrenheit=true" + end;
        ::testing::internal::CaptureStderr();
        const SettingsPreferences odd(file);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("(line 3: no key=value; line 4: a double quote that is not closed)"), std::string::npos) << said;
        // What stands before the open quote is still read.
        EXPECT_EQ(odd.text("station"), "ST-REAL");
        EXPECT_EQ(odd.text("note"), std::nullopt);
        EXPECT_TRUE(fs::exists(aside));
    }
}

// Keys and texts as Qt's own INI format writes and reads them.
TEST(IniText, KeysAndTextsRoundTripBothWaysWithQtsIniFormat) {
    // The keys cover what the format treats specially: a section whose name is General in either
    // case, a percent sign, nested slashes, marks such as ";" and "=" in a key, and characters of
    // two, three and four UTF-8 bytes.
    const std::map<std::string, std::string> values = {
        {"x", "top"},
        {"General/x", "a section named General"},
        {"general/y", "in any case"},
        {"%General/z", "a percent sign"},
        {"a/b/c", "slashes"},
        {"s p/k;=#", " padded; with, marks = \"quoted\" "},
        {"\xC3\xA9/\xC3\xBC\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC \\ \t\n\r"},
        {"\xF0\x9F\x98\x80", "@at"},
        {"#c", "not a comment"},
        {"k", ""},
    };
    const fs::path file = scratchFile("both-ways.ini");
    {
        // First direction: ini::write makes the file and Qt reads it.
        std::ofstream(file, std::ios::binary) << ini::write(values);
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        std::map<std::string, std::string> read;
        for (const QString& key : qt.allKeys()) {
            read[key.toStdString()] = qt.value(key).toString().toStdString();
        }
        // The whole maps are compared, so a key that is lost, added or renamed shows as well as a
        // wrong value.
        EXPECT_EQ(read, values) << ini::write(values);
        EXPECT_EQ(qt.status(), QSettings::NoError);
    }
    fs::remove(file);
    {
        // Second direction: Qt makes the file, complete once this object is destroyed, and
        // ini::parse reads it.
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        for (const auto& [key, value] : values) {
            qt.setValue(QString::fromStdString(key), QString::fromStdString(value));
        }
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(stream), {});
    const ini::Parsed parsed = ini::parse(written);
    EXPECT_EQ(parsed.problemCount, 0U) << written;
    // Qt writes any section named General as "%General": it reads back so, as with Qt.
    auto expected = values;
    expected["General/y"] = expected["general/y"];
    expected.erase("general/y");
    EXPECT_EQ(parsed.values, expected) << written;

    // Texts Qt reads in its own way: "[%general]" and "[GENERAL]", "%" without digits,
    // a backslash at the end of a line.
    const ini::Parsed odd = ini::parse("[%general]\nx=1\n[GENERAL]\ny=2\n[s]\n%zz%4=3\nz=a\\\nb\n");
    // "[%general]" is a section of that name, so x becomes "general/x"; "[GENERAL]" is the unnamed
    // one in any case, so y has no prefix. "%zz" and "%4" lack two hex digits and stay as they
    // are. The backslash joins the two lines into "ab".
    EXPECT_EQ(odd.values, (std::map<std::string, std::string>{
                              {"general/x", "1"}, {"y", "2"}, {"s/%zz%4", "3"}, {"s/z", "ab"}}));
}

// What is in the settings file's place and is no small regular file: the defaults, one
// message, nothing written to it or copied aside.
TEST(SettingsPreferences, ReadsOnlyASmallRegularFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    // The kind of file has to be found out before reading: opening a pipe that has no writer can
    // block, and /dev/zero has no end.
    const Case cases[] = {
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "it is not a regular file"},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "it is not a regular file"},
        {"a file larger than 1 MiB",
         [](const fs::path& file) {
             // 23 bytes of settings, 1,048,576 semicolons and a line end: 24 bytes over the limit.
             // The station at the top is well formed, yet it must not be used.
             std::ofstream(file) << "[General]\nstation=ST-1\n" << std::string(1024 * 1024, ';') << "\n";
         },
         "it is larger than 1024 KiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = scratchFile("odd.ini");
        fs::path aside = file;
        aside += ".unreadable";
        fs::remove(aside);
        c.make(file);
        // symlink_status looks at the link itself; status would follow it to the device.
        const auto before = fs::symlink_status(file).type();
        // Zero stands for "no regular file", whose size is not compared below.
        const auto size = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        ::testing::internal::CaptureStderr();
        {
            SettingsPreferences preferences(file);
            EXPECT_EQ(preferences.text("station"), std::nullopt);
            preferences.setText("station", "ST-2");
            EXPECT_EQ(preferences.text("station"), "ST-2");  // for this run
        }
        // Equality, not a search: one message about reading and one about saving, and nothing
        // else.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "skerrow: the settings file " + file.string() + " cannot be read (" + c.why +
                      "); using the default settings\n"
                      "skerrow: cannot save the settings to " + file.string() +
                      "; changes made now last until Skerrow quits\n");
        // Saving by putting a new file in place would turn the pipe or link into a regular file,
        // and the type would show it.
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        if (size != 0) {
            EXPECT_EQ(fs::file_size(file), size);
        }
        EXPECT_FALSE(fs::exists(aside));
        // Removes the link, not what it points to.
        fs::remove(file);
    }
}

TEST(SettingsPreferences, NamesOnlyTheFirstFewUnreadableLines) {
    const fs::path file = scratchFile("many.ini");
    {
        std::ofstream out(file);
        out << "[General]\nstation=ST-1\n";
        for (int i = 0; i < 100'000; ++i) {
            out << "x\n";
        }
    }
    ::testing::internal::CaptureStderr();
    const SettingsPreferences preferences(file);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("(line 3: no key=value; line 4: no key=value; line 5: no key=value; and 99997 more lines)"),
              std::string::npos)
        << said.substr(0, 400);
    // However many lines are bad, the message must stay short.
    EXPECT_LT(said.size(), 1000U);
    EXPECT_EQ(preferences.text("station"), "ST-1");
}

TEST(SettingsPreferences, SaysOnceThatTheFileCannotBeReadAndChangesCannotBeSaved) {
    const fs::path file = scratchFile("in-the-way.ini");
    fs::create_directories(file);  // a folder where the file should be: unusable even for root
    ::testing::internal::CaptureStderr();
    SettingsPreferences preferences(file);
    preferences.setBoolean("fahrenheit", false);
    // A second change that cannot be saved: the message below must still appear only once.
    preferences.setBoolean("imperial", false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // fs::remove takes away a folder only if it is empty, so this also fails if anything was put
    // into it.
    fs::remove(file);
    EXPECT_EQ(said, "skerrow: the settings file " + file.string() +
                        " cannot be read (it is not a regular file); using the default settings\n"
                        "skerrow: cannot save the settings to " +
                        file.string() + "; changes made now last until Skerrow quits\n");
    EXPECT_EQ(preferences.boolean("fahrenheit"), false);  // kept for this run
}

TEST(QtMainQueue, RunsPostsInOrderOnTheMainThread) {
    QtMainQueue queue;
    std::vector<int> order;
    std::vector<bool> onMain;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) {
            // i is copied because the loop has moved on by the time the task runs; the vectors are
            // shared by reference.
            queue.post([&, i] {
                order.push_back(i);
                onMain.push_back(QThread::currentThread() ==
                                 QCoreApplication::instance()->thread());
            });
        }
    });
    // The main thread waits here without processing events, so all 100 tasks are queued before the
    // first one runs.
    poster.join();
    // ASSERT rather than EXPECT: with fewer entries the loop below would read past the end of
    // order.
    ASSERT_TRUE(processUntil([&] { return order.size() == 100; }));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(std::count(onMain.begin(), onMain.end(), false), 0);
}

TEST(QtMainQueue, RunsDelayedAndRepeatingTasks) {
    QtMainQueue queue;
    int once = 0;
    int repeated = 0;
    queue.after(0.01, [&] { ++once; });
    queue.every(0.01, [&] { ++repeated; });
    // At least 3, not exactly 3, since one round of events may run the repeating task more than
    // once. A delayed task that ran twice would keep this from holding.
    ASSERT_TRUE(processUntil([&] { return once == 1 && repeated >= 3; }));
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace skerrow

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before any test runs and alive until the last has finished: processUntil needs it to
    // process events, and the queue test takes its thread as the main thread.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
