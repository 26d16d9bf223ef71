#include "app/headless.hpp"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <iostream>

#include "app/demo_feed.hpp"
#include "app/model_factory.hpp"
#include "app/signal_watcher.hpp"
#include "model/status_title.hpp"
#include "platform/qt/qt_main_queue.hpp"

namespace skerrow {

int runHeadless(const Options& options, const std::vector<std::string>& arguments) {
    const SignalWatcher signalWatcher;
    const auto queue = std::make_shared<QtMainQueue>();
    const auto model = makeDesktopModel(queue, arguments);

    // Lines are written as they come and flushed when the event loop is about to wait, so
    // a burst of packets costs one write, and a quiet tick no extra wake-up.
    const auto refresh = [&] {
        const StatusTitle title = StatusTitle::from(*model);
        std::cout << title.title << '\t' << title.tooltip << '\n';
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [] { std::cout.flush(); });
    model->setChanged(refresh);
    refresh();
    std::optional<std::string> shownError;
    const auto reportError = [&] {
        if (model->error() != shownError) {
            shownError = model->error();
            if (shownError) {
                std::cerr << *shownError << "\n";
            }
        }
    };
    reportError();
    const Subscription errors = model->observe(reportError);

    std::optional<DemoFeed> demo;
    if (options.demo) {
        demo.emplace();
    }
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [&] { model->listener().stop(); });
    const int code = QCoreApplication::exec();
    std::cout.flush();
    return code;
}

}  // namespace skerrow
