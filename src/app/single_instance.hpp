// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

namespace skerrow {

// One running application per user. A later launch asks the running one, over a local
// socket in a folder that only the user can enter, to open its panel.
//
// The socket lives at the first of `candidates` where it can be served; a later launch
// asks each candidate in the same order, so both meet even when an earlier candidate was
// unusable. Either side talks only to a process of the same user (SO_PEERCRED).
class SingleInstance {
public:
    explicit SingleInstance(QStringList candidates = defaultCandidates(),
                            std::chrono::milliseconds lockWait = std::chrono::seconds(5));
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when an instance of this user answered and was asked to open its panel. From here
    // until serve() returns, other launches of this user wait (at most a few seconds) before
    // they ask, so that of two launches at the same moment one serves and the other asks it.
    bool askRunningToReopen();

    // Serves later launches; `reopen` runs on the main thread for each. A socket left by an
    // instance that crashed is replaced; one that an instance of this user serves (a launch
    // that waited longer than the lock lasts finds one that started meanwhile) is asked to
    // reopen instead, and then serve() returns false with handedOver() true: this launch
    // is to end. A candidate where the socket cannot be made is
    // reported on standard error and the next one is tried. False when none can be used
    // (also reported): the application then runs without answering later launches.
    bool serve(std::function<void()> reopen);

    // Whether serve() found a running instance and handed over to it.
    [[nodiscard]] bool handedOver() const { return handedOver_; }

    // Where the socket is served, empty before serve() succeeds.
    [[nodiscard]] QString servedPath() const { return served_; }

    // $XDG_RUNTIME_DIR/skerrow-<uid>.socket when that folder is the user's own with mode
    // 0700; then skerrow.socket in <temp>/skerrow-<uid> and in $XDG_CACHE_HOME/skerrow,
    // each made with mode 0700 if missing and skipped (with a message) when it belongs to
    // someone else or others may enter it.
    static QStringList defaultCandidates();

private:
    class Server;

    void lock();
    void unlock();

    QStringList candidates_;
    std::chrono::milliseconds lockWait_;
    int lock_ = -1;
    bool handedOver_ = false;
    QString served_;
    std::unique_ptr<Server> server_;
};

}  // namespace skerrow
