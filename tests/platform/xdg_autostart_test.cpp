// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdg_autostart.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "platform/atomic_file.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;

// Checks the autostart entry that XdgAutostart writes and reads back, and the atomic file writer,
// against real files. A test that writes makes one TemporaryFolder, uses it as the config home or
// the target's parent, then looks at the folder itself: the text of a file, or the number and
// names of its entries. An std::error_code is true only when it holds an error, so EXPECT_FALSE on
// a call means that it succeeded. Changes to the environment go through ScopedEnv, which undoes
// them in reverse order at the end of the scope.
class TemporaryFolder {
public:
    // The process id keeps parallel runs apart and the test name keeps tests of one run apart.
    // Make at most one per test: a second gets the same path and wipes the first. Outside a
    // running test current_test_info() is null.
    TemporaryFolder()
        : path_(fs::temp_directory_path() /
                ("skerrow-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A folder left by an earlier process with the same id would otherwise add its files to
        // the counts.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    // A copy would delete the folder while the original still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads characters unformatted, so blanks and line ends are kept. A file that cannot be opened
// gives an empty string.
std::string contents(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The blank in the executable's path makes each entry written from this item depend on quoting.
XdgAutostart autostartIn(const fs::path& configHome) {
    return XdgAutostart({.appId = "com.pellbrook.Skerrow",
                         .name = "Skerrow",
                         .comment = "Live weather from your station",
                         .executable = "/opt/Sker row/bin/skerrow"},
                        configHome);
}

TEST(XdgAutostart, EnableWritesAnEntryThatDisableRemoves) {
    TemporaryFolder config;
    XdgAutostart item = autostartIn(config.path());
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(item.enable());
    EXPECT_TRUE(item.enabled());
    const std::string entry = contents(config.path() / "autostart" / "com.pellbrook.Skerrow.desktop");
    EXPECT_TRUE(entry.starts_with("[Desktop Entry]\nType=Application\n"));
    // The line breaks on both sides pin the whole line, so a TryExec line cannot pass for the Exec
    // line.
    EXPECT_NE(entry.find("\nExec=\"/opt/Sker row/bin/skerrow\"\n"), std::string::npos);
    EXPECT_NE(entry.find("\nX-GNOME-Autostart-enabled=true\n"), std::string::npos);
    EXPECT_FALSE(item.enable());  // again: replaced, still one file
    // Counts every entry, so a temporary file left by either write would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(config.path() / "autostart"),
                            fs::directory_iterator()),
              1);

    EXPECT_FALSE(item.disable());
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(item.disable());  // nothing to remove is no failure
}

TEST(XdgAutostart, TryExecNamesTheProgramSoDesktopsSkipTheEntryOnceItIsRemoved) {
    struct Case {
        const char* path;
        const char* exec;
        const char* tryExec;
    };
    // Exec goes through argument quoting and TryExec does not. For /x/100%/$s, Exec doubles the
    // percent sign and escapes the dollar, while TryExec keeps both as they are. A backslash is
    // doubled even in TryExec, because that is the escape of any string value in a desktop entry.
    const Case cases[] = {
        {"/usr/bin/skerrow", R"("/usr/bin/skerrow")", "/usr/bin/skerrow"},
        {"/opt/Sker row/bin/skerrow", R"("/opt/Sker row/bin/skerrow")", "/opt/Sker row/bin/skerrow"},
        {"/x/100%/$s", R"("/x/100%%/\\$s")", "/x/100%/$s"},
        {R"(/x\y)", R"("/x\\\\y")", R"(/x\\y)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const XdgAutostart item({.appId = "com.pellbrook.Skerrow", .name = "Skerrow", .executable = c.path},
                                "/nonexistent");
        const std::string entry = item.desktopFile();
        EXPECT_NE(entry.find(std::string("\nExec=") + c.exec + "\n"), std::string::npos) << entry;
        EXPECT_NE(entry.find(std::string("\nTryExec=") + c.tryExec + "\n"), std::string::npos) << entry;
    }
}

TEST(XdgAutostart, HiddenOrDisabledEntriesAreNotEnabled) {
    TemporaryFolder config;
    XdgAutostart item = autostartIn(config.path());
    struct Case {
        const char* text;
        bool enabled;
    };
    // The keys count only in the [Desktop Entry] group, so Hidden=true under an action leaves the
    // entry enabled. Blanks around the equals sign do not change the meaning.
    const Case cases[] = {
        {"[Desktop Entry]\nExec=skerrow\n", true},
        {"[Desktop Entry]\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden = true\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=skerrow\n[Desktop Action x]\nHidden=true\n", true},
    };
    // The entries are written by hand here, without enable(), and an ofstream does not create
    // missing folders.
    fs::create_directories(item.path().parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The unnamed stream is closed at the end of this statement, so the text is on file before
        // enabled() reads it. Opening truncates, so no case sees the text of the one before.
        std::ofstream(item.path()) << c.text;
        EXPECT_EQ(item.enabled(), c.enabled);
    }
}

TEST(XdgAutostart, ReportsAFolderThatCannotBeMade) {
    TemporaryFolder config;
    // A plain file under the folder's name makes creation fail for every user, even for root, whom
    // missing permissions would not stop.
    std::ofstream(config.path() / "autostart") << "a file where the folder belongs";
    XdgAutostart item = autostartIn(config.path());
    const std::error_code error = item.enable();
    EXPECT_TRUE(error);
    EXPECT_FALSE(error.message().empty());
    EXPECT_FALSE(item.enabled());
}

TEST(XdgAutostart, QuotesExecArgumentsByTheDesktopEntryRules) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // Two layers of escaping add up. Quoting the argument puts a backslash before a quote, dollar,
    // backtick or backslash; the string value then doubles each backslash. So one backslash in the
    // path becomes two, then four. A percent sign is doubled because a single one starts a field
    // code.
    const Case cases[] = {
        {"/usr/bin/skerrow", R"("/usr/bin/skerrow")"},
        {"/home/a b/skerrow", R"("/home/a b/skerrow")"},
        {R"(/x/"q"/s)", R"("/x/\\"q\\"/s")"},
        {"/x/$HOME/`s`", R"("/x/\\$HOME/\\`s\\`")"},
        {R"(/x\y)", R"("/x\\\\y")"},
        {"/x/100%/s", R"("/x/100%%/s")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(XdgAutostart::quoteExecArgument(c.path), c.exec);
    }
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object, as a string
    // literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string because setenv() may invalidate what getenv() returned.
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was unset is removed again, which is not the same as setting it to an
        // empty value.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(XdgAutostart, FindsTheConfigFolder) {
    const ScopedEnv home("HOME", "/home/someone");
    {
        // The inner block ends before the next case, so the two values of this variable never
        // nest.
        const ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg-here");
        EXPECT_EQ(XdgAutostart::userConfigHome(), "/tmp/xdg-here");
    }
    const ScopedEnv relative("XDG_CONFIG_HOME", "relative/is/ignored");
    EXPECT_EQ(XdgAutostart::userConfigHome(), "/home/someone/.config");
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "status.json";
    // The longer text comes first: overwriting in place without truncation would leave its tail
    // behind "second".
    EXPECT_FALSE(writeFileAtomically(file, "first, longer content"));
    EXPECT_FALSE(writeFileAtomically(file, "second"));
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    // A missing parent folder is reported, not created, and the failed write adds no entry.
    const std::error_code error = writeFileAtomically(folder.path() / "missing" / "x", "data");
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, WritesTargetsWithNamesUpToTheLimit) {
    TemporaryFolder folder;
    // 255 bytes is the usual limit for one file name on Linux, so a temporary name built by adding
    // to the full target name would be refused.
    const fs::path file = folder.path() / std::string(255, 'n');
    EXPECT_FALSE(writeFileAtomically(file, "long"));
    EXPECT_EQ(contents(file), "long");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, RemovesTheTemporariesOfKilledProcessesButNotOfRunningOnes) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "status-of-the-weather-station.json";
    const pid_t dead = fork();  // a process that is gone by the time of the write
    if (dead == 0) {
        // _exit() skips the exit handlers and buffered output that the child inherited from the
        // test runner.
        _exit(0);
    }
    ASSERT_GT(dead, 0);
    // Until it is reaped, the ended child is a zombie whose id still counts as existing.
    waitpid(dead, nullptr, 0);
    // A dot, the first 24 characters of the target's name and a tilde; the process id and a number
    // follow.
    const std::string prefix = ".status-of-the-weather-st~";
    const std::vector<std::string> leftovers = {prefix + std::to_string(dead) + "-0.tmp",
                                                prefix + std::to_string(dead) + "-17.tmp"};
    // Each of these misses one condition for removal: the process has ended, the prefix belongs to
    // this target, the name has the temporary form.
    const std::vector<std::string> kept = {prefix + "1-0.tmp",  // pid 1 always runs
                                           ".other.json~" + std::to_string(dead) + "-0.tmp", "notes.tmp"};
    for (const auto& name : leftovers) {
        std::ofstream(folder.path() / name) << "partial";
    }
    for (const auto& name : kept) {
        std::ofstream(folder.path() / name) << "partial";
    }
    EXPECT_FALSE(writeFileAtomically(file, "fresh"));
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.insert(entry.path().filename().string());
    }
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert(file.filename().string());
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace skerrow
