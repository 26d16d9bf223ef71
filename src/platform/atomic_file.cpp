// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <set>
#include <signal.h>
#include <unistd.h>

namespace skerrow {

namespace {

// Fills a temporary file in the target's folder, syncs it and renames it over the target, keeping
// the first error met on the way. The first call for a folder and name prefix also sweeps that
// folder for temporaries of dead processes. The sweep reads the process id back out of the file
// names, so the name built in writeFileAtomically and the parsing in removeLeftovers must change
// together.
constexpr std::size_t kNameBytes = 24;

std::error_code lastError() {
    return {errno, std::system_category()};
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        // write() may take fewer bytes than asked: of 10 bytes with 4 taken, the other 6 go round
        // again.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// ".<name, cut>~" : what every temporary file for `path` begins with.
std::string temporaryPrefix(const std::filesystem::path& path) {
    // With the cut, a 7-digit process id gives a temporary name of at most 54 bytes, however long
    // the target's name is.
    return "." + path.filename().string().substr(0, kNameBytes) + "~";
}

bool processRuns(pid_t pid) {
    // Signal 0 is not delivered, it only tests the id; EPERM means the process exists but belongs
    // to another user.
    return kill(pid, 0) == 0 || errno == EPERM;
}

// Removes ".<name>~<pid>-<random>.tmp" files in `folder` whose process no longer runs.
void removeLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, so the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) {
            continue;
        }
        pid_t pid = 0;
        const char* first = name.data() + prefix.size();
        const auto [end, failure] = std::from_chars(first, name.data() + name.size(), pid);
        // Reading *end stays inside the name, because it ends in ".tmp" and the digits must stop
        // before that.
        if (failure != std::errc() || end == first || *end != '-' || pid <= 0 ||
            (pid != getpid() && processRuns(pid))) {
            continue;
        }
        std::filesystem::remove(entry.path(), error);
    }
}

// True the first time this process asks for `folder` and `prefix`.
bool firstVisit(const std::filesystem::path& folder, const std::string& prefix) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::string>> visited;
    const std::lock_guard lock(mutex);
    return visited.emplace(folder.string(), prefix).second;
}

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = temporaryPrefix(path);
    if (firstVisit(folder, prefix)) {
        removeLeftovers(folder, prefix);
    }
    // A random part after the process id, so that in a shared folder no other user can take
    // the names this process will try next.
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        temporary = folder / (prefix + std::to_string(getpid()) + "-" + suffix + ".tmp");
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another random number; other errors would come again.
        if (fd < 0 && errno != EEXIST) {
            return lastError();
        }
    }
    if (fd < 0) {
        return lastError();
    }
    std::error_code error = writeAll(fd, bytes);
    // The data must be on disk before the rename, or a power loss could leave the new name on an
    // empty file.
    if (!error && fdatasync(fd) != 0) {
        error = lastError();
    }
    // The descriptor is closed after a failed write too, and an earlier error is not overwritten.
    if (close(fd) != 0 && !error) {
        error = lastError();
    }
    if (!error && rename(temporary.c_str(), path.c_str()) != 0) {
        error = lastError();
    }
    if (error) {
        unlink(temporary.c_str());
    }
    return error;
}

}  // namespace skerrow
