#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>
#include <memory>

namespace skerrow {

// One running application per user. A later launch asks the running one, over a local
// socket in $XDG_RUNTIME_DIR that only the user can reach, to open its panel.
class SingleInstance {
public:
    explicit SingleInstance(QString socketPath = defaultPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance answered and was asked to open its panel.
    bool askRunningToReopen() const;

    // Serves later launches; `reopen` runs on the main thread for each. A socket left by an
    // instance that crashed is replaced. False when the socket cannot be made.
    bool serve(std::function<void()> reopen);

    static QString defaultPath();

private:
    QString path_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace skerrow
