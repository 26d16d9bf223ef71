// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QSocketNotifier>

namespace skerrow {

namespace {

constexpr int kTimeoutMs = 1000;
const QByteArray kReopen = QByteArrayLiteral("reopen\n");

// Why `folder` is no place for the socket, or nullopt when it is a real directory of this
// user that nobody else may enter. With `create`, a missing folder is made first.
std::optional<std::string> unusableFolder(const QString& folder, bool create) {
    const QByteArray path = QFile::encodeName(folder);
    if (create && mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return std::strerror(errno);
    }
    struct stat info {};
    if (lstat(path.constData(), &info) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return "it is not a folder";
    }
    if (info.st_uid != getuid()) {
        return "it belongs to another user";
    }
    if ((info.st_mode & 0077) != 0) {
        return "other users may enter it";
    }
    return std::nullopt;
}

// True when the process at the other end of `socket` runs as this user.
bool sameUser(int socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == getuid();
}

void warn(const QString& text) {
    std::cerr << "skerrow: " << text.toStdString() << "\n";
}

// The address of the socket at `path`; nullopt when the path does not fit.
std::optional<sockaddr_un> socketAddress(const QByteArray& path) {
    sockaddr_un address{};
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// Closes a descriptor when it goes out of scope, unless released.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    int release() { return std::exchange(fd, -1); }
};

}  // namespace

// The listening socket (plain POSIX, so that no network library is loaded for it) and the
// launches connected to it, each until it said what it wants or went away.
class SingleInstance::Server {
public:
    Server(int socket, QByteArray path, std::function<void()> reopen)
        : socket_(socket), path_(std::move(path)), reopen_(std::move(reopen)),
          notifier_(socket, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this] { accept(); });
    }
    ~Server() {
        for (const auto& [fd, connection] : connections_) {
            delete connection.notifier;
            close(fd);
        }
        close(socket_);
        unlink(path_.constData());
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

private:
    struct Connection {
        QSocketNotifier* notifier;
        QByteArray received;
    };

    void accept() {
        for (;;) {
            const int fd = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                return;  // none waits (EAGAIN), or it went away meanwhile
            }
            if (!sameUser(fd)) {
                close(fd);
                continue;
            }
            auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
            connections_[fd] = {notifier, {}};
            QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, fd] { read(fd); });
        }
    }

    void read(int fd) {
        const auto found = connections_.find(fd);
        if (found == connections_.end()) {
            return;
        }
        QByteArray& received = found->second.received;
        char buffer[16];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (count > 0) {
            received.append(buffer, static_cast<qsizetype>(count));
            // Only the one request is understood; anything else is ignored.
            if (!received.contains('\n') && received.size() < kReopen.size()) {
                return;
            }
        }
        const bool asked = received.startsWith(kReopen);
        found->second.notifier->setEnabled(false);
        found->second.notifier->deleteLater();
        connections_.erase(found);
        close(fd);
        if (asked) {
            reopen_();
        }
    }

    int socket_;
    QByteArray path_;
    std::function<void()> reopen_;
    QSocketNotifier notifier_;
    std::map<int, Connection> connections_;
};

QStringList SingleInstance::defaultCandidates() {
    const QString uid = QString::number(getuid());
    QStringList candidates;
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); runtime.startsWith(u'/')) {
        if (const auto why = unusableFolder(runtime, false)) {
            warn(QStringLiteral("not using XDG_RUNTIME_DIR %1: %2")
                     .arg(runtime, QString::fromStdString(*why)));
        } else {
            candidates << runtime + QStringLiteral("/skerrow-%1.socket").arg(uid);
        }
    }
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cache.startsWith(u'/')) {
        cache = QDir::homePath() + QStringLiteral("/.cache");
    }
    QDir().mkpath(cache);
    for (const QString& folder : {QDir::tempPath() + QStringLiteral("/skerrow-") + uid,
                                  cache + QStringLiteral("/skerrow")}) {
        if (const auto why = unusableFolder(folder, true)) {
            warn(QStringLiteral("not using %1 for the single-instance socket: %2")
                     .arg(folder, QString::fromStdString(*why)));
        } else {
            candidates << folder + QStringLiteral("/skerrow.socket");
        }
    }
    return candidates;
}

SingleInstance::SingleInstance(QStringList candidates, std::chrono::milliseconds lockWait)
    : candidates_(std::move(candidates)), lockWait_(lockWait) {}

SingleInstance::~SingleInstance() {
    unlock();
}

void SingleInstance::lock() {
    if (candidates_.isEmpty() || lock_ >= 0) {
        return;
    }
    // Beside the first socket, in a folder only this user may enter.
    const QByteArray path = QFile::encodeName(candidates_.first() + QStringLiteral(".lock"));
    lock_ = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock_ < 0) {
        return;
    }
    // A launch that hangs before it serves must not hold up the next one for ever.
    const auto deadline = std::chrono::steady_clock::now() + lockWait_;
    while (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            unlock();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SingleInstance::unlock() {
    if (lock_ >= 0) {
        close(lock_);
        lock_ = -1;
    }
}

namespace {

enum class Answer { nobody, otherUser, reopened };

// Asks the instance serving at `path` to reopen.
Answer askToReopen(const QString& path) {
    const auto address = socketAddress(QFile::encodeName(path));
    if (!address) {
        return Answer::nobody;
    }
    const Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (socket.fd < 0) {
        return Answer::nobody;
    }
    // An instance that hangs with a full queue of launches must not hang this one.
    const timeval timeout{.tv_sec = kTimeoutMs / 1000, .tv_usec = (kTimeoutMs % 1000) * 1000};
    setsockopt(socket.fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (connect(socket.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        return Answer::nobody;
    }
    if (!sameUser(socket.fd)) {
        warn(QStringLiteral("%1 is served by another user; not handing over to it").arg(path));
        return Answer::otherUser;
    }
    (void)!send(socket.fd, kReopen.constData(), static_cast<std::size_t>(kReopen.size()), MSG_NOSIGNAL);
    return Answer::reopened;
}

// Listens at `path`, reachable by this user only. Returns the socket, or -1 with errno set.
int listenAt(const sockaddr_un& address) {
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (socket.fd < 0 || bind(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return -1;
    }
    // Closed to others before anyone can connect; a peer of another user is refused as well.
    if (chmod(address.sun_path, 0600) != 0 || ::listen(socket.fd, SOMAXCONN) != 0) {
        const int failure = errno;
        unlink(address.sun_path);
        errno = failure;
        return -1;
    }
    return socket.release();
}

}  // namespace

bool SingleInstance::askRunningToReopen() {
    // Held until serve() listens: two launches at the same moment cannot both find nobody
    // and both serve.
    lock();
    for (const QString& path : candidates_) {
        if (askToReopen(path) == Answer::reopened) {
            return true;
        }
    }
    return false;
}

bool SingleInstance::serve(std::function<void()> reopen) {
    struct Unlock {
        SingleInstance* self;
        ~Unlock() { self->unlock(); }
    } unlockAfterwards{this};
    for (const QString& path : candidates_) {
        const QByteArray name = QFile::encodeName(path);
        const auto address = socketAddress(name);
        if (!address) {
            warn(QStringLiteral("cannot serve later launches at %1: the path is too long")
                     .arg(path));
            continue;
        }
        // Whatever is in the socket's place is asked first. Nobody answered when this
        // launch asked, but the lock does not last for ever, and an instance may have
        // started since. Only a socket nobody serves is replaced.
        struct stat info {};
        if (lstat(name.constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) {
                warn(QStringLiteral("cannot serve later launches at %1: a folder is in its place")
                         .arg(path));
                continue;
            }
            const Answer answer = S_ISSOCK(info.st_mode) ? askToReopen(path) : Answer::nobody;
            if (answer == Answer::reopened) {
                handedOver_ = true;
                return false;
            }
            if (answer == Answer::otherUser) {
                continue;
            }
            unlink(name.constData());
        }
        const int socket = listenAt(*address);
        if (socket < 0) {
            warn(QStringLiteral("cannot serve later launches at %1: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
            continue;
        }
        server_ = std::make_unique<Server>(socket, name, std::move(reopen));
        served_ = path;
        break;
    }
    if (!server_) {
        warn(
            QStringLiteral("no usable place for the single-instance socket; "
                           "a later launch will start a second instance"));
        return false;
    }
    return true;
}

}  // namespace skerrow
