#include "app/single_instance.hpp"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace skerrow {

namespace {
constexpr int kTimeoutMs = 1000;
const QByteArray kReopen = QByteArrayLiteral("reopen\n");
}  // namespace

QString SingleInstance::defaultPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QStringLiteral("/skerrow-%1.socket").arg(getuid());
}

SingleInstance::SingleInstance(QString socketPath) : path_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::askRunningToReopen() const {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(kTimeoutMs)) {
        return false;
    }
    socket.write(kReopen);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::serve(std::function<void()> reopen) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path_)) {
        // Nobody answered on it a moment ago: it is left over from a crash.
        QLocalServer::removeServer(path_);
        if (!server_->listen(path_)) {
            return false;
        }
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, reopen] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
