// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

// Starts a program with its standard output and error on two pipes and collects what it writes.
// The constructor spawns it with the test runner's environment plus the given changes. Output
// reaches out_ and err_ only through pump(), which runs inside the two wait methods, so the texts
// do not grow between waits. waitForExit() stores the status once the process is reaped, and the
// destructor relies on that to know whether there is still something to kill.
extern char** environ;

namespace skerrow::test {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment) {
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    // The child keeps only the copies that dup2 makes as descriptors 1 and 2, since those lose the
    // close-on-exec flag. Other programs started meanwhile do not inherit the pipes and hold them
    // open.
    if (pipe2(out.data(), O_CLOEXEC) != 0 || pipe2(err.data(), O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

    // The child starts with no blocked signals, whatever the test runner blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    // Merging by name lets a given value replace the inherited one; appending would leave two
    // entries for one variable.
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        merged[text.substr(0, equals)] = equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    for (const auto& [name, value] : environment) {
        merged[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : merged) {
        envText.push_back(name + "=" + value);
    }
    // Both arrays point into the strings of arguments and envText, which must stay unchanged until
    // posix_spawn() returns.
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (const auto& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    for (const auto& e : envText) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    // posix_spawn() does not search PATH, so the first argument must be a path to the program.
    if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // With a write end still open here, reading would never reach the end of the output.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

ChildProcess::~ChildProcess() {
    // The check for a positive id matters: kill() with -1 would signal every process the user may
    // signal.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    close(outFd_);
    close(errFd_);
}

void ChildProcess::signal(int number) const {
    if (pid_ > 0) {
        kill(pid_, number);
    }
}

// Waits up to the given time for either pipe, then reads at most 4096 bytes from each one that is
// ready.
void ChildProcess::pump(int milliseconds) {
    std::array<pollfd, 2> fds{{{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}}};
    if (poll(fds.data(), fds.size(), milliseconds) <= 0) {
        return;
    }
    std::array<char, 4096> buffer{};
    for (std::size_t i = 0; i < fds.size(); ++i) {
        // A closed write end may be reported as POLLHUP alone.
        if ((fds[i].revents & (POLLIN | POLLHUP)) != 0) {
            const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                (i == 0 ? out_ : err_).append(buffer.data(), static_cast<std::size_t>(n));
            } else {
                fds[i].fd = -1;
            }
        }
    }
}

bool ChildProcess::waitForOutput(const std::function<bool(const std::string&)>& done,
                                 std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done(out_) && std::chrono::steady_clock::now() < deadline) {
        pump(20);
    }
    return done(out_);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_ && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        } else {
            // Reading while waiting keeps the child from blocking on a full pipe, in which case it
            // would never exit.
            pump(20);
        }
    }
    pump(0);
    return status_;
}

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace skerrow::test
