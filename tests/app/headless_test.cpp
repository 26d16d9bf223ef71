// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.hpp"
#include "app/line_output.hpp"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.hpp"
#include "hub_simulator.hpp"
#include "udp_sender.hpp"

// Checks the headless mode at two levels: the line writer and the line formatter are called inside
// the test, while the built executable runs as a child judged by its output, its diagnostic file
// and its exit status. Most executable tests take one path: wait for a first line or for the port
// to be taken, feed UDP 50222 by hand or from the simulator, wait for the line that follows, then
// send a signal and examine what was printed. They share that fixed port, so a test skips when
// something already listens there. What the children save stays in a temporary home that is
// cleared around each test.
extern char** environ;

namespace skerrow {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ---- the lines, one format at a time -------------------------------------------------

// What the pipe's reader has received so far.
std::string readAvailable(int fd) {
    std::string text;
    char buffer[256];
    // On a non-blocking descriptor an empty pipe makes read() fail at once, which ends the loop,
    // so the result may be "". On a blocking one this would hang until the writers close.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// A line waits for the event loop to wait, so a burst of changes costs one write; a loop
// that never waits (a flood keeps it busy) still lets the newest line out, within a bound.
TEST(LineOutput, WritesWhenTheLoopWaitsAndAlsoWhenItNeverDoes) {
    // Has to come before the application is constructed, because Qt chooses its event dispatcher
    // then.
    setenv("QT_NO_GLIB", "1", 1);  // Qt's own event loop, as headless runs
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are locals that outlast it.
    int argc = 1;
    char name[] = "line_output_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    int ends[2];
    // Non-blocking at both ends: the checks below that expect nothing in the pipe need a read that
    // returns instead of waiting.
    ASSERT_EQ(pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    {
        LineOutput output(ends[1], nullptr);
        output.show("first");
        output.show("second");  // replaces the first, which was not begun
        // Without WaitForMoreEvents this handles what is pending and returns, so the dispatcher
        // never gets to the point of blocking and the line stays unwritten.
        QCoreApplication::processEvents();
        EXPECT_EQ(readAvailable(ends[0]), "");  // the loop has not waited yet
        {
            QEventLoop quiet;
            QTimer::singleShot(10, &quiet, &QEventLoop::quit);  // well before the bound
            quiet.exec();
        }
        EXPECT_EQ(readAvailable(ends[0]), "second\n");

        // aboutToBlock is emitted just before the dispatcher sleeps, so this counts the very
        // moments at which a line would go out the ordinary way. It stays at 0 only if the third
        // line left by the other route.
        int waits = 0;
        const QMetaObject::Connection counting = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] { ++waits; });
        QEventLoop loop;
        std::string received;
        int calls = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each call queues a copy of itself, so there is a posted event at every turn and the loop
        // has no reason to sleep. The copies refer to the locals here, which therefore have to
        // outlive loop.exec().
        std::function<void()> busy = [&] {  // a task that always posts the next one
            // Waits from the loop's start are discarded by resetting the counter at call 100, in
            // the same step that shows the line; from there on a single wait fails the test.
            if (++calls == 100) {  // the loop is busy by now
                waits = 0;
                output.show("third");
            }
            received += readAvailable(ends[0]);
            // The deadline turns a line that never comes into a failed comparison after 10 seconds
            // instead of an endless loop.
            if (!received.empty() || std::chrono::steady_clock::now() > deadline) {
                loop.quit();
                return;
            }
            QMetaObject::invokeMethod(&loop, busy, Qt::QueuedConnection);
        };
        // Queued before exec(), so the loop finds work on its first turn.
        QMetaObject::invokeMethod(&loop, busy, Qt::QueuedConnection);
        loop.exec();
        QObject::disconnect(counting);
        EXPECT_EQ(received, "third\n");
        EXPECT_EQ(waits, 0);  // it went out while the loop never waited
    }
    close(ends[0]);
    close(ends[1]);
}

// Compares whole lines for four formats in four states. On an error tsv puts the message in the
// tooltip's place, plain appends it to the title, and i3blocks leaves it out and only changes the
// colour. The i3blocks and plain lines of the live and stale states carry no tooltip, so the
// hostile serial does not appear in them.
TEST(HeadlessFormat, GoldenLinesForEveryStateWithHostileSerials) {
    using Format = Options::Format;
    using State = BarStatus::State;
    // A serial that tries a fake column, a fake line, a retitled terminal, a reversed
    // text, markup and a JSON member.
    const std::string hostile = "ST-1\t9°C\n\x1b]0;x\x07\u202e<b>&\",\"class\":\"live";
    // The form tsv prints: tab, newline, escape, bell and the direction override become visible
    // backslash sequences, while the markup and the quotes pass unchanged because tsv gives them
    // no meaning. The text is in two pieces, the second without raw quoting.
    const std::string shown = R"(ST-1\t9°C\n\u001b]0;x\u0007\u202e<b>&",)"
                              "\"class\":\"live";
    const auto status = [](State state, std::string title, std::string tooltip,
                           std::optional<std::string> error = {}) {
        return BarStatus{.title = {.title = std::move(title), .tooltip = std::move(tooltip)},
                         .state = state,
                         .error = std::move(error)};
    };
    const BarStatus live = status(State::live, "22°C", hostile + " · Live LAN weather");
    const BarStatus stale = status(State::stale, "72°F ·", hostile + " · Waiting for fresh data");
    const BarStatus waiting = status(State::waiting, "—°", "Skerrow · Discovering local stations");
    const BarStatus error = status(State::error, "—°", "Skerrow · Discovering local stations",
                                   "Can’t listen on UDP 50222: Address already in use");
    struct Case {
        Format format;
        const BarStatus& status;
        std::string line;
    };
    // Waybar's tooltip is escaped in layers: the visible \t gets its backslash doubled for JSON, <
    // and & become entities because the bar reads markup, and a quote becomes \". The i3blocks
    // short text is cut after the degree sign, so "22°C" gives "22°" and "72°F ·" gives "72°"; a
    // live line has no color member.
    const Case cases[] = {
        {Format::tsv, live, "22°C\t" + shown + " · Live LAN weather"},
        {Format::tsv, stale, "72°F ·\t" + shown + " · Waiting for fresh data"},
        {Format::tsv, waiting, "—°\tSkerrow · Discovering local stations"},
        {Format::tsv, error, "—°\tCan’t listen on UDP 50222: Address already in use"},
        {Format::plain, live, "22°C"},
        {Format::plain, stale, "72°F ·"},
        {Format::plain, waiting, "—°"},
        {Format::plain, error, "—° · Can’t listen on UDP 50222: Address already in use"},
        {Format::waybar, live,
         R"({"text":"22°C","tooltip":"ST-1\\t9°C\\n\\u001b]0;x\\u0007\\u202e&lt;b&gt;&amp;\",\"class\":\"live · Live LAN weather","class":"live","alt":"live"})"},
        {Format::waybar, stale,
         R"({"text":"72°F ·","tooltip":"ST-1\\t9°C\\n\\u001b]0;x\\u0007\\u202e&lt;b&gt;&amp;\",\"class\":\"live · Waiting for fresh data","class":"stale","alt":"stale"})"},
        {Format::waybar, waiting,
         R"({"text":"—°","tooltip":"Skerrow · Discovering local stations","class":"waiting","alt":"waiting"})"},
        {Format::waybar, error,
         R"({"text":"—°","tooltip":"Can’t listen on UDP 50222: Address already in use","class":"error","alt":"error"})"},
        {Format::i3blocks, live, R"({"full_text":"22°C","short_text":"22°"})"},
        {Format::i3blocks, stale, R"({"full_text":"72°F ·","short_text":"72°","color":"#8C8C8C"})"},
        {Format::i3blocks, waiting, R"({"full_text":"—°","short_text":"—°","color":"#8C8C8C"})"},
        {Format::i3blocks, error, R"({"full_text":"—°","short_text":"—°","color":"#FF6B6B"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(formatLine(c.format, c.status), c.line);
    }
}

// ---- the executable ------------------------------------------------------------------

class HeadlessTest : public ::testing::Test {
protected:
    // The process id in the name keeps test programs running side by side apart. Removing first
    // clears what an aborted run with the same id may have left.
    void SetUp() override {
        home = fs::temp_directory_path() / ("skerrow-headless-" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }

    // Points the settings at the temporary home, so the user's own are neither read nor changed,
    // and blanks both display variables so that no graphical session is found. spawnWithOutput()
    // sets the same three variables by itself; a change here belongs there too.
    std::map<std::string, std::string> environment() const {
        return {{"XDG_CONFIG_HOME", (home / "config").string()},
                {"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""}};
    }

    fs::path home;
};

// A macro and not a function, because GTEST_SKIP() returns from the function it stands in and that
// must be the test body. It comes before any child starts, since a child of the test's own would
// make the port look taken.
#define SKIP_WHEN_THE_PORT_IS_SHARED()                                               \
    if (test::udpPortInUse(50222)) {                                                 \
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)"; \
    }

// Gives nullopt both for a file that cannot be opened and for text that is not complete JSON, so
// callers can poll a file that is still to come. The false argument makes the parser return a
// discarded value instead of throwing.
std::optional<nlohmann::json> readJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(file, nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional(json);
}

// The newline that ends the text adds no empty entry: "a\nb\n" gives two lines and "" gives none.
// An unfinished last line counts as a line, and so does a blank one in between.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

// The search resumes one character after each hit, so overlapping occurrences would count
// separately: "aa" is found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Builds a one-reading datagram stamped `age` seconds before now. The temperature is 21.6 °C,
// which is 21.6 × 1.8 + 32 = 70.88, shown as 71°F; tests rely on that figure, and one replaces the
// text "21.6" in the result, so it has to stay in this spelling. The serial may hold control
// characters, which dump() escapes, but it must be valid UTF-8 or dump() throws.
std::string observation(const std::string& serial, double age = 0) {
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return nlohmann::json{
        {"serial_number", serial},
        {"type", "obs_st"},
        {"hub_sn", "HB-00000001"},
        {"obs",
         {{now - age, 0.2, 1.0, 1.8, 214, 3, 994.0, 21.6, 92, 1, 0, 0, 0, 0, 0, 0, 2.55, 1}}}}
        .dump();
}

TEST_F(HeadlessTest, FedByTheSimulatorWritesTheDiagnosticFileAndPrintsTitles) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    const fs::path status = home / "status.json";
    test::ChildProcess app(
        {SKERROW_EXECUTABLE, "--headless", "--diagnostic-output=" + status.string()},
        environment());
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("—°\tSkerrow · Discovering local stations\n") != std::string::npos;
    })) << app.out()
        << app.err();

    // The jthread asks the simulator to stop and joins it when it is destroyed, so a failed
    // assertion that returns early ends it as well.
    std::jthread hub([](std::stop_token stop) {
        std::string error;
        sim::runSimulator({.port = 50222, .stations = 1, .rate = 50, .seed = 9}, stop, error);
    });
    std::optional<nlohmann::json> json;
    // A missing or unreadable file only means another try; the test on `json` comes first so that
    // an empty optional is not dereferenced.
    ASSERT_TRUE(test::eventually([&] {
        json = readJson(status);
        return json && (*json)["observation_received"] == true;
    })) << app.err();
    EXPECT_TRUE((*json)["station"].get<std::string>().starts_with("ST-"));
    EXPECT_TRUE((*json)["temperature_c"].is_number());
    EXPECT_TRUE((*json)["last_seen"].is_number_float());
    // With no settings file in the home the title comes out in Fahrenheit. The tab ties the serial
    // to the same line as the temperature.
    EXPECT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("°F\tST-") != std::string::npos &&
               out.find(" · Live LAN weather\n") != std::string::npos;
    })) << app.out();
    // Only asks for the stop; the thread is joined at the end of the test.
    hub.request_stop();

    app.signal(SIGTERM);
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    // WIFEXITED tells an orderly exit from a death by the signal itself, which would not count as
    // a clean end.
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
    EXPECT_FALSE(fs::exists(home / "config" / "skerrow" / "skerrow.ini"));  // nothing saved
    // The one entry allowed is status.json. A temporary file left beside it or a newly made config
    // folder would raise the number.
    EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()),
              1);  // no temporaries
}

TEST_F(HeadlessTest, HostileSerialsForgeNoLineAndALineComesOnlyOnChange) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    const auto started = std::chrono::steady_clock::now();
    // The parent folder does not exist, so each attempt to write this file fails.
    const fs::path unwritable = home / "no-such-folder" / "status.json";
    test::ChildProcess app({SKERROW_EXECUTABLE, "--headless", "--format", "waybar",
                            "--diagnostic-output", unwritable.string()},
                           environment());
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("\"waiting\"") != std::string::npos;
    })) << app.err();
    const test::UdpSender sender(50222);
    // Tries to retitle and clear a terminal, to break the line, to reverse the text, and to close
    // the JSON object and begin a forged one with its own temperature.
    const std::string serial = "ST-\x1b]0;owned\x07\x1b[2J\t\n\u202e\"}\n{\"text\":\"99°F\"";
    ASSERT_TRUE(sender.send(observation(serial)));
    ASSERT_TRUE(app.waitForOutput(
        [](const std::string& out) { return out.find("\"live\"") != std::string::npos; }));
    ASSERT_TRUE(sender.send(observation(serial)));  // the same reading again: no new line
    // Past the first 5-second refresh, which changes nothing either.
    std::this_thread::sleep_until(started + 6s);
    app.signal(SIGTERM);
    ASSERT_TRUE(app.waitForExit());

    const auto printed = lines(app.out());
    // One waiting line and one live line. A newline let through from the serial, or the repeated
    // reading printed again, would make it more.
    ASSERT_EQ(printed.size(), 2U) << app.out();
    for (const std::string& line : printed) {
        EXPECT_EQ(line.find_first_of("\x1b\x07\t\r"), std::string::npos) << line;
        EXPECT_EQ(line.find("\u202e"), std::string::npos) << line;
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    const auto live = nlohmann::json::parse(printed[1]);
    EXPECT_EQ(live["class"], "live");
    EXPECT_EQ(live["text"], "71°F");
    EXPECT_EQ(live["tooltip"],
              "ST-\\u001b]0;owned\\u0007\\u001b[2J\\t\\n\\u202e\"}\\n{\"text\":\"99°F\" · Live LAN "
              "weather");
    // The diagnostic file that cannot be written is said once, not once per packet.
    EXPECT_EQ(
        count(app.err(), "skerrow: cannot write the diagnostic file " + unwritable.string() + ": "),
        1U)
        << app.err();
}

TEST_F(HeadlessTest, RetriesAPortHeldAtStartAndSaysWhenItListens) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    // Another program holding the port without the reuse options.
    int held = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // INADDR_ANY takes the port on all local IPv4 addresses, so the child's own bind collides
    // whichever of them it asks for.
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(50222),
                        .sin_addr = {htonl(INADDR_ANY)},
                        .sin_zero = {}};
    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    test::ChildProcess app({SKERROW_EXECUTABLE, "--headless", "--format=waybar"}, environment());
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("\"error\"") != std::string::npos;
    })) << app.err();
    // Still held at the first retry, five seconds on: nothing new is said.
    std::this_thread::sleep_for(5500ms);
    // Released about half a second after the first retry, so the next one, some 4.5 seconds later,
    // can succeed; the 8 seconds allowed below cover that.
    close(held);
    ASSERT_TRUE(app.waitForOutput(
        [](const std::string& out) { return out.find("\"waiting\"") != std::string::npos; }, 8s))
        << app.out() << app.err();
    ASSERT_TRUE(test::eventually(
        [&] {
            // The condition never holds, so the call lasts its full 50 ms; it sets the pace at
            // which the error output is looked at again.
            app.waitForOutput([](const std::string&) { return false; }, 50ms);
            return app.err().find("skerrow: listening on UDP 50222\n") != std::string::npos;
        },
        5s))
        << app.err();
    // The failure at the start and the failed retry after it give one message between them.
    EXPECT_EQ(count(app.err(), "Can’t listen on UDP 50222: "), 1U) << app.err();
    // One error line and one waiting line: the retry that failed printed nothing.
    EXPECT_EQ(lines(app.out()).size(), 2U) << app.out();
    const test::UdpSender sender(50222);
    // The message alone would not prove that the new socket receives; a reading that arrives does.
    ASSERT_TRUE(sender.send(observation("ST-00000001")));
    EXPECT_TRUE(app.waitForOutput(
        [](const std::string& out) { return out.find("\"live\"") != std::string::npos; }));
    app.signal(SIGINT);
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0);
}

// Starts Skerrow headless with `stdoutFd` as its standard output and the test's home.
pid_t spawnWithOutput(int stdoutFd, const fs::path& home, std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made by dup2 does not carry close-on-exec, so a pipe opened with O_CLOEXEC
    // reaches the child as standard output and nothing else of it does.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    // The test's three settings go in first and the inherited entries of the same names are left
    // out below, since with a name listed twice it would be unclear which value the child sees.
    std::vector<std::string> envText = {"XDG_CONFIG_HOME=" + (home / "config").string(), "DISPLAY=",
                                        "WAYLAND_DISPLAY="};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("DISPLAY=") &&
            !text.starts_with("WAYLAND_DISPLAY=")) {
            envText.push_back(text);
        }
    }
    // These pointers lead into the strings' own buffers, so envText must not grow or change once
    // they are taken.
    std::vector<char*> envp;
    for (auto& e : envText) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // Inserted before the pointers are collected, since an insertion moves the strings.
    // posix_spawn() does not search PATH, so this first argument has to be a usable path.
    arguments.insert(arguments.begin(), SKERROW_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn() returns an error number and leaves errno alone. A caller that gets a process
    // id has to reap it with waitpid().
    return spawned == 0 ? pid : -1;
}

// A status bar that reloads closes its end of the pipe; the children of some bars have
// SIGPIPE ignored, of others not.
TEST_F(HeadlessTest, QuitsWithinASecondWhenTheReaderGoesAwayWhateverSigpipesDisposition) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    // With SIGPIPE ignored a write to a pipe without a reader fails with EPIPE; with the default
    // action it would kill the process. Both runs must nevertheless exit with 0.
    for (const auto& [format, disposition] :
         {std::pair{"waybar", SIG_IGN}, std::pair{"tsv", SIG_DFL}}) {
        SCOPED_TRACE(format);
        int out[2];
        // O_CLOEXEC keeps the read end out of the child. If the child held a copy, closing it here
        // would not leave the pipe without a reader.
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        // An ignored signal stays ignored across exec.
        const auto previous = ::signal(SIGPIPE, disposition);
        // The child takes over the disposition at this moment, so it is changed just before and
        // put back right after.
        const pid_t pid = spawnWithOutput(out[1], home, {"--headless", std::string("--format=") + format});
        ::signal(SIGPIPE, previous);
        // Leaves the child as the only writer, so the read loop below meets the end of the file if
        // the child dies, instead of waiting for ever.
        close(out[1]);
        ASSERT_GT(pid, 0);

        std::string first;
        char c = 0;
        // Byte by byte, to stop exactly after the first line.
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            first += c;
        }
        EXPECT_FALSE(first.empty());
        // Makes sure the child is up and listening, so that what is timed is the end of a running
        // program and not of one still starting.
        ASSERT_TRUE(test::eventually([] { return test::udpPortInUse(50222); }, 5s));
        close(out[0]);  // the reader goes away, with nothing more to be printed
        const auto closed = std::chrono::steady_clock::now();
        int status = -1;
        // Allows three seconds although the limit is one, so a slow exit is reaped and reported
        // with its time. waitpid() gives 0 while the child still runs.
        const bool ended =
            test::eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 3s);
        const auto took = std::chrono::steady_clock::now() - closed;
        // Killed and reaped before the assertion can return, or a stuck child would go on holding
        // the port for the tests that follow.
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(ended);
        EXPECT_LT(took, 1s);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_FALSE(test::udpPortInUse(50222));
    }
}

// What a status bar shows beside the tray app: each Skerrow on the machine hears every
// datagram, from the simulator's default address as from a real hub's broadcast.
TEST_F(HeadlessTest, TwoInstancesBothHearTheSimulatorsDefaultTargetAndTheDemo) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    // A port that could not be opened shows as "error", so a "waiting" line means that this
    // instance listens.
    const auto listening = [](const std::string& out) {
        return out.find("\"waiting\"") != std::string::npos;
    };
    const auto live = [](const std::string& out) {
        return out.find("\"live\"") != std::string::npos;
    };
    const auto lastText = [](const std::string& out) {
        const auto printed = lines(out);
        return printed.empty() ? std::string() : nlohmann::json::parse(printed.back())["text"].get<std::string>();
    };
    {
        auto env = environment();
        test::ChildProcess first({SKERROW_EXECUTABLE, "--headless", "--format=waybar"}, env);
        test::ChildProcess second({SKERROW_EXECUTABLE, "--headless", "--format=waybar"}, env);
        ASSERT_TRUE(first.waitForOutput(listening)) << first.err();
        ASSERT_TRUE(second.waitForOutput(listening)) << second.err();
        // Declared after both children, so at the end of the scope it is stopped and joined before
        // they are destroyed.
        std::jthread hub([](std::stop_token stop) {
            std::string error;
            sim::runSimulator({.port = 50222, .stations = 1, .rate = 50, .seed = 9}, stop, error);
        });
        EXPECT_TRUE(first.waitForOutput(live)) << first.out() << first.err();
        EXPECT_TRUE(second.waitForOutput(live)) << second.out() << second.err();
    }
    // The demo of a tray app and the bar's own Skerrow beside it show the same reading.
    test::ChildProcess bar({SKERROW_EXECUTABLE, "--headless", "--format=waybar"}, environment());
    ASSERT_TRUE(bar.waitForOutput(listening)) << bar.err();
    test::ChildProcess demo({SKERROW_EXECUTABLE, "--headless", "--demo", "--format=waybar"},
                            environment());
    ASSERT_TRUE(demo.waitForOutput(live)) << demo.out() << demo.err();
    ASSERT_TRUE(bar.waitForOutput(live)) << bar.out() << bar.err();
    // The two processes print independently, and one may already show a newer reading than the
    // other, so their last lines are compared repeatedly until they agree.
    EXPECT_TRUE(test::eventually([&] {
        demo.waitForOutput([](const std::string&) { return false; }, 20ms);
        bar.waitForOutput([](const std::string&) { return false; }, 20ms);
        return lastText(demo.out()) == lastText(bar.out());
    }, 5s)) << demo.out() << bar.out();
    // Rules out agreement on something less than a fresh reading: a stale title ends in " ·" and
    // one without a reading is "—°".
    EXPECT_TRUE(lastText(bar.out()).ends_with("°F")) << bar.out();
}

// A station heard only through its status has no reading yet: the bar waits, it is not stale.
TEST_F(HeadlessTest, WaitsForTheSelectedStationsFirstObservation) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    test::ChildProcess app({SKERROW_EXECUTABLE, "--headless", "--format=waybar"}, environment());
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("\"waiting\"") != std::string::npos;
    })) << app.err();
    const test::UdpSender sender(50222);
    // Names the station but holds no observation, so the serial can appear in the tooltip while
    // the title still has no number.
    ASSERT_TRUE(sender.send(
        R"({"serial_number":"ST-00000001","type":"device_status","hub_sn":"HB-00000001",)"
        R"("timestamp":1642340897,"uptime":68453,"voltage":2.709,"firmware_revision":165,)"
        R"("rssi":-68,"hub_rssi":-61,"sensor_status":0,"debug":0})"));
    // Waits for the tooltip, because the class stays "waiting" and the first line would already
    // satisfy a search for that.
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("ST-00000001 · Waiting for fresh data") != std::string::npos;
    })) << app.out();
    ASSERT_TRUE(sender.send(observation("ST-00000001")));
    ASSERT_TRUE(app.waitForOutput(
        [](const std::string& out) { return out.find("\"live\"") != std::string::npos; }))
        << app.out();
    app.signal(SIGTERM);
    ASSERT_TRUE(app.waitForExit());
    const auto printed = lines(app.out());
    ASSERT_EQ(printed.size(), 3U) << app.out();
    const auto heard = nlohmann::json::parse(printed[1]);
    // The tooltip has the wording of a stale station, so the class is what keeps the two states
    // apart.
    EXPECT_EQ(heard["class"], "waiting");
    EXPECT_EQ(heard["text"], "—°");
    EXPECT_EQ(nlohmann::json::parse(printed[2])["class"], "live");
}

// A bar shows whatever comes on standard output: every message goes to standard error.
TEST_F(HeadlessTest, StandardOutputCarriesOnlyStatusLines) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    const fs::path unwritable = home / "no-such-folder" / "status.json";
    // No display, so it says so and runs headless by itself; an unknown argument; a
    // diagnostic file that cannot be written; the demo's hub.
    test::ChildProcess app({SKERROW_EXECUTABLE, "--demo", "--format=i3blocks", "-session", "1",
                            "--diagnostic-output", unwritable.string()},
                           environment());
    // The closing quote directly after °F matches a live reading only; a stale one has " ·" in
    // between.
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("°F\",\"short_text\"") != std::string::npos;
    })) << app.out() << app.err();
    // The reading and the message travel on different streams, so seeing the one does not mean
    // that the other has arrived.
    ASSERT_TRUE(test::eventually([&] {
        app.waitForOutput([](const std::string&) { return false; }, 20ms);
        return app.err().find("cannot write the diagnostic file") != std::string::npos;
    }, 5s)) << app.err();
    app.signal(SIGTERM);
    ASSERT_TRUE(app.waitForExit());
    EXPECT_NE(app.err().find("skerrow: ignoring unknown arguments: -session 1\n"), std::string::npos)
        << app.err();
    EXPECT_NE(app.err().find("running headless"), std::string::npos) << app.err();
    const auto printed = lines(app.out());
    // A lower bound and not an exact number, because the demo may bring further readings before
    // the signal. A message that strayed onto this stream would fail the JSON check below.
    ASSERT_GE(printed.size(), 2U) << app.out();
    for (const std::string& line : printed) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(nlohmann::json::accept(line));
        const auto json = nlohmann::json::parse(line);
        EXPECT_TRUE(json.contains("full_text") && json.contains("short_text"));
    }
}

// Needs no free port: the first run prints its version and ends, and the second is refused for its
// format with exit status 2.
TEST_F(HeadlessTest, IgnoresUnknownArgumentsWithAWarning) {
    test::ChildProcess app({SKERROW_EXECUTABLE, "-session", "10d3f", "--version"}, environment());
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(WEXITSTATUS(*exit), 0);
    EXPECT_TRUE(app.out().starts_with("Skerrow ")) << app.out();
    // Compared in full, so nothing else may be said. The value after -session is reported with it,
    // while --version behind them still takes effect.
    EXPECT_EQ(app.err(), "skerrow: ignoring unknown arguments: -session 10d3f\n");

    test::ChildProcess bad({SKERROW_EXECUTABLE, "--headless", "--format=json"}, environment());
    const auto refused = bad.waitForExit();
    ASSERT_TRUE(refused);
    EXPECT_EQ(WEXITSTATUS(*refused), 2);
    EXPECT_TRUE(bad.err().starts_with("skerrow: unknown format: json")) << bad.err();
}

}  // namespace
}  // namespace skerrow

namespace skerrow {
namespace {

// Fills a pipe through its write end, then makes that end blocking again, as a status bar
// hands it over. False when the descriptor cannot be switched.
bool fillPipe(int writeEnd) {
    // Non-blocking for the filling only: a full pipe then makes write() fail, where a blocking one
    // would hang the test.
    if (fcntl(writeEnd, F_SETFL, O_NONBLOCK) != 0) {
        return false;
    }
    const std::string junk = "junk\n";
    // Writes this small enter a pipe whole or not at all, so it holds complete "junk" lines that a
    // reader can filter out afterwards.
    while (write(writeEnd, junk.data(), junk.size()) == static_cast<ssize_t>(junk.size())) {
    }
    // The flag belongs to the open pipe end that the child's standard output will share, so
    // clearing it here decides that a plain write by the child would block.
    return fcntl(writeEnd, F_SETFL, 0) == 0;
}

// Sends SIGTERM and waits up to 5 s for the exit status; past that the process is killed
// and nullopt returned.
std::optional<int> terminate(pid_t pid) {
    // The child is reaped on both paths, so afterwards the process id must not be waited for or
    // signalled again. The status returned is the raw one, to be read with WIFEXITED and
    // WEXITSTATUS.
    kill(pid, SIGTERM);
    int status = -1;
    if (test::eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 5s)) {
        return status;
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

// A status bar that stops reading leaves a full pipe: the model goes on (the diagnostic
// file follows the packets), SIGTERM still ends the run, and when the reader comes back it
// gets the newest line, not the ones it missed.
TEST_F(HeadlessTest, AReaderThatStopsReadingHoldsNothingUp) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    // Filled before the child starts, so even its first line meets a full pipe. The read end stays
    // open, since closing it would count as the reader going away and end the run.
    ASSERT_TRUE(fillPipe(out[1]));
    const fs::path status = home / "status.json";
    const pid_t pid = spawnWithOutput(
        out[1], home, {"--headless", "--format=tsv", "--diagnostic-output", status.string()});
    close(out[1]);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(test::eventually([] { return test::udpPortInUse(50222); }, 5s));

    const test::UdpSender sender(50222);
    // Ten different temperatures, 10 to 19 °C, each of which would change the line: the last is 19
    // × 1.8 + 32 = 66.2, shown as 66°F.
    for (int celsius = 10; celsius < 20; ++celsius) {
        std::string packet = observation("ST-00000001");
        packet.replace(packet.find("21.6"), 4, std::to_string(celsius));
        ASSERT_TRUE(sender.send(packet));
    }
    // 19 is the last value sent, so the child has worked through the datagrams while its output
    // could not move.
    EXPECT_TRUE(test::eventually([&] {
        const auto json = readJson(status);
        return json && (*json)["temperature_c"] == 19;
    })) << "the diagnostic file stood still";

    // The reader comes back and reads until the newest line shows.
    std::string text;
    // The read end is blocking, so poll() is asked before each read. It returns once nothing has
    // come for 10 ms, or at the end of the file, and adds to what earlier calls gathered.
    const auto drain = [&] {
        char buffer[4096];
        pollfd entry{.fd = out[0], .events = POLLIN, .revents = 0};
        while (poll(&entry, 1, 10) == 1) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                return;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    };
    EXPECT_TRUE(test::eventually([&] {
        drain();
        return text.find("66°F\t") != std::string::npos;
    }, 5s));

    const std::optional<int> exitStatus = terminate(pid);
    ASSERT_TRUE(exitStatus) << "SIGTERM did not end the run";
    EXPECT_TRUE(WIFEXITED(*exitStatus) && WEXITSTATUS(*exitStatus) == 0) << *exitStatus;
    // Picks up anything written between the last look and the exit, so an extra line at shutdown
    // would be noticed.
    drain();
    close(out[0]);
    std::vector<std::string> shown;
    for (const std::string& line : lines(text)) {
        if (line != "junk") {
            shown.push_back(line);
        }
    }
    // Neither the line from the start nor one of the temperatures in between may appear, and a
    // line cut in two would show up here as well.
    EXPECT_EQ(shown, std::vector<std::string>{"66°F\tST-00000001 · Live LAN weather"});
}

// The same with the reader gone for good: SIGTERM ends the run while a line waits.
TEST_F(HeadlessTest, SigtermEndsTheRunWhileTheReaderSleeps) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_TRUE(fillPipe(out[1]));
    const fs::path status = home / "status.json";
    const pid_t pid = spawnWithOutput(
        out[1], home, {"--headless", "--format=waybar", "--diagnostic-output", status.string()});
    close(out[1]);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(test::eventually([] { return test::udpPortInUse(50222); }, 5s));
    ASSERT_TRUE(test::UdpSender(50222).send(observation("ST-00000001")));
    // Taken in, so its line has met the full pipe.
    EXPECT_TRUE(test::eventually([&] { return readJson(status).has_value(); }));
    const std::optional<int> exitStatus = terminate(pid);
    // Closed only after the child has ended: earlier, the run could end because its reader had
    // gone and the signal would prove nothing.
    close(out[0]);
    ASSERT_TRUE(exitStatus) << "SIGTERM did not end the run";
    EXPECT_TRUE(WIFEXITED(*exitStatus) && WEXITSTATUS(*exitStatus) == 0) << *exitStatus;
}

// Bars and scripts parse the numbers: they keep the C form in every locale.
TEST_F(HeadlessTest, NumbersKeepTheCFormUnderAGermanLocale) {
    SKIP_WHEN_THE_PORT_IS_SHARED();
    fs::create_directories(home / "config" / "skerrow");
    // One decimal in Celsius makes the title 21.6°C. In whole degrees there would be no separator
    // to get wrong.
    std::ofstream(home / "config" / "skerrow" / "skerrow.ini") << "[General]\nfahrenheit=false\ntrayDecimals=1\n";
    auto env = environment();
    // LC_ALL takes precedence over LANG and the single LC_ variables, so a setting inherited from
    // the test's own environment cannot win.
    env["LANG"] = env["LC_ALL"] = "de_DE.UTF-8";
    test::ChildProcess app({SKERROW_EXECUTABLE, "--headless", "--format=tsv"}, env);
    ASSERT_TRUE(test::eventually([] { return test::udpPortInUse(50222); }, 5s));
    ASSERT_TRUE(test::UdpSender(50222).send(observation("ST-00000001")));
    EXPECT_TRUE(app.waitForOutput([](const std::string& out) { return out.find("21.6°C") != std::string::npos; }))
        << app.out() << app.err();
    // Looks through everything printed so far, not just the line that matched.
    EXPECT_EQ(app.out().find("21,6"), std::string::npos) << app.out();
    app.signal(SIGTERM);
    ASSERT_TRUE(app.waitForExit());
}

}  // namespace
}  // namespace skerrow
