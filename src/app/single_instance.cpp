// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <thread>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>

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
bool sameUser(qintptr socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == getuid();
}

void warn(const QString& text) {
    std::cerr << "skerrow: " << text.toStdString() << "\n";
}

}  // namespace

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
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kTimeoutMs)) {
        return Answer::nobody;
    }
    if (!sameUser(socket.socketDescriptor())) {
        warn(QStringLiteral("%1 is served by another user; not handing over to it").arg(path));
        return Answer::otherUser;
    }
    socket.write(kReopen);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return Answer::reopened;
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
        auto server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (QFile::encodeName(path).size() >=
            static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
            warn(QStringLiteral("cannot serve later launches at %1: the path is too long")
                     .arg(path));
            continue;
        }
        // Qt's listen() with access options puts its socket in place with a rename, which
        // would take the place of a live one: whatever is there is asked first. Nobody
        // answered when this launch asked, but the lock does not last for ever, and an
        // instance may have started since. Only a socket nobody serves is replaced.
        struct stat info {};
        if (lstat(QFile::encodeName(path).constData(), &info) == 0) {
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
            QLocalServer::removeServer(path);
        }
        if (!server->listen(path)) {
            warn(QStringLiteral("cannot serve later launches at %1: %2")
                     .arg(path, server->errorString()));
            continue;
        }
        server_ = std::move(server);
        served_ = path;
        break;
    }
    if (!server_) {
        warn(
            QStringLiteral("no usable place for the single-instance socket; "
                           "a later launch will start a second instance"));
        return false;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, reopen] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!sameUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, reopen] {
                // Only the one request is understood; anything else is ignored.
                if (socket->canReadLine() || socket->bytesAvailable() >= kReopen.size()) {
                    if (socket->read(kReopen.size()) == kReopen) {
                        reopen();
                    }
                    socket->disconnectFromServer();
                }
            });
        }
    });
    return true;
}

}  // namespace skerrow
