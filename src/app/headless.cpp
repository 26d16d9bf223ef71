// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.hpp"

#include <cerrno>
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "app/demo_feed.hpp"
#include "app/line_output.hpp"
#include "app/model_factory.hpp"
#include "app/signal_watcher.hpp"
#include "model/printable.hpp"
#include "model/weather_model.hpp"

#include "platform/qt/qt_main_queue.hpp"

namespace skerrow {

namespace {

constexpr int kRetryMilliseconds = 5000;

const char* stateName(BarStatus::State state) {
    switch (state) {
        case BarStatus::State::live:
            return "live";
        case BarStatus::State::stale:
            return "stale";
        case BarStatus::State::waiting:
            return "waiting";
        case BarStatus::State::error:
            return "error";
    }
    return "error";
}

// i3blocks colours for the states that need setting apart; a live reading takes the bar's
// own text colour, which suits a light bar and a dark one alike.
std::optional<const char*> stateColour(BarStatus::State state) {
    switch (state) {
        case BarStatus::State::live:
            return std::nullopt;
        case BarStatus::State::stale:
        case BarStatus::State::waiting:
            return "#8C8C8C";
        case BarStatus::State::error:
            return "#FF6B6B";
    }
    return "#FF6B6B";
}

std::string markupEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The temperature without its unit and stale mark, for narrow bars: "22°".
std::string shortTitle(const std::string& title) {
    const std::string degree = "°";
    const auto at = title.find(degree);
    return at == std::string::npos ? title : title.substr(0, at + degree.size());
}

std::string json(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool isPipeOrSocket(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

bool readerGone(int fd) {
    pollfd entry{.fd = fd, .events = POLLOUT, .revents = 0};
    return poll(&entry, 1, 0) == 1 && (entry.revents & (POLLERR | POLLHUP)) != 0;
}

}  // namespace

BarStatus BarStatus::from(const WeatherModel& model) {
    BarStatus status{.title = StatusTitle::from(model)};
    const WeatherStation* station = model.station();
    if (!model.listener().listening()) {
        status.state = State::error;
        status.error = model.error();
    } else if (station == nullptr || !station->observationTime) {
        status.state = State::waiting;
    } else {
        status.state = station->stale(model.now()) ? State::stale : State::live;
    }
    return status;
}

std::string formatLine(Options::Format format, const BarStatus& status) {
    const std::string title = printable(status.title.title);
    const bool failed = status.state == BarStatus::State::error && status.error;
    const std::string tooltip = printable(failed ? *status.error : status.title.tooltip);
    switch (format) {
        case Options::Format::plain:
            // The title alone, but a bar with one column must still say why it stays empty.
            return failed ? title + " · " + tooltip : title;
        case Options::Format::waybar:
            return json({{"text", markupEscaped(title)},
                         {"tooltip", markupEscaped(tooltip)},
                         {"class", stateName(status.state)},
                         {"alt", stateName(status.state)}});
        case Options::Format::i3blocks: {
            nlohmann::ordered_json line{{"full_text", title}, {"short_text", shortTitle(title)}};
            if (const auto colour = stateColour(status.state)) {
                line["color"] = *colour;
            }
            return json(line);
        }
        case Options::Format::tsv:
            break;
    }
    return title + '\t' + tooltip;
}

namespace {

// One headless run: the model, its lines on standard output and the listener's supervision.
class HeadlessRun {
public:
    HeadlessRun(const Options& options, const std::vector<std::string>& arguments)
        : format_(options.format)
        , model_(makeDesktopModel(std::make_shared<QtMainQueue>(), arguments))
        , output_(STDOUT_FILENO, [this] { quit(); }) {
        model_->setChanged([this] { printIfChanged(); });
        printIfChanged();
        watchReader();
        retry_.setInterval(kRetryMilliseconds);
        QObject::connect(&retry_, &QTimer::timeout, &context_, [this] { model_->start(); });
        superviseListener();
        errors_ = model_->observe([this, lastError = model_->error()]() mutable {
            // Observers run on every change; only the error and the listening state matter.
            if (model_->error() != lastError ||
                model_->listener().listening() == retry_.isActive()) {
                lastError = model_->error();
                superviseListener();
            }
        });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &context_,
                         [this] { model_->listener().stop(); });
    }

private:
    // Everything a line is made of (BarStatus::from and formatLine read nothing else): the
    // line is built only when one of these changed, not on every batch and tick.
    struct LineInputs {
        const WeatherStation* station = nullptr;  // records never move or go
        OptionalNumber temperature;
        bool stale = false;
        bool observed = false;
        bool fahrenheit = false;
        int decimals = 0;
        OptionalNumber feelsLike;  // when the title shows it
        bool listening = false;
        std::optional<std::string> error;

        bool operator==(const LineInputs&) const = default;

        static LineInputs of(const WeatherModel& model) {
            const WeatherStation* station = model.station();
            const std::optional<FeelsLike> feels = StatusTitle::titleFeelsLike(model);
            return {.station = station,
                    .temperature = station != nullptr ? station->temperature() : std::nullopt,
                    .stale = station != nullptr && station->stale(model.now()),
                    .observed = station != nullptr && station->observationTime.has_value(),
                    .fahrenheit = model.fahrenheit(),
                    .decimals = model.units().trayDecimals,
                    .feelsLike = feels ? OptionalNumber(feels->celsius) : std::nullopt,
                    .listening = model.listener().listening(),
                    .error = model.error()};
        }
    };

    void printIfChanged() {
        LineInputs inputs = LineInputs::of(*model_);
        if (shownInputs_ && inputs == *shownInputs_) {
            return;
        }
        shownInputs_ = std::move(inputs);
        std::string line = formatLine(format_, BarStatus::from(*model_));
        if (!shownLine_ || line != *shownLine_) {
            shownLine_ = line;
            output_.show(std::move(line));
        }
    }

    // Lines come only on change, so a reader that closes its end could go unnoticed for
    // long; a pipe or socket whose reader is gone reports an error when polled.
    void watchReader() {
        if (!isPipeOrSocket(STDOUT_FILENO)) {
            return;
        }
        readerWatch_ = std::make_unique<QSocketNotifier>(STDOUT_FILENO, QSocketNotifier::Read);
        QObject::connect(readerWatch_.get(), &QSocketNotifier::activated, &context_, [this] {
            if (readerGone(STDOUT_FILENO)) {
                quit();
            } else {
                readerWatch_->setEnabled(false);  // readable for another reason: rely on writes
            }
        });
    }

    // The port may be held by another program: say so once, try again every few seconds,
    // and say when listening starts.
    void superviseListener() {
        const bool listening = model_->listener().listening();
        if (listening && retry_.isActive()) {
            retry_.stop();
            std::cerr << "skerrow: listening on UDP " << model_->listener().boundPort() << "\n";
        } else if (!listening && !retry_.isActive()) {
            retry_.start();
        }
        if (model_->error() != shownError_) {
            shownError_ = model_->error();
            if (shownError_) {
                std::cerr << "skerrow: " << printable(*shownError_) << "\n";
            }
        }
        printIfChanged();
    }

    void quit() {
        if (!quitting_) {
            quitting_ = true;
            QCoreApplication::quit();
        }
    }

    Options::Format format_;
    std::shared_ptr<WeatherModel> model_;
    std::optional<std::string> shownLine_;
    std::optional<LineInputs> shownInputs_;
    LineOutput output_;  // never blocks: a reader that stops reading cannot stall the run
    std::optional<std::string> shownError_;
    std::unique_ptr<QSocketNotifier> readerWatch_;
    QTimer retry_;
    Subscription errors_;
    bool quitting_ = false;
    QObject context_;  // destroyed first, ending the connections made above
};

}  // namespace

int runHeadless(const Options& options, const std::vector<std::string>& arguments) {
    // A reader that goes away must end the run through the quit path, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    const SignalWatcher signalWatcher;
    const HeadlessRun run(options, arguments);
    std::optional<DemoFeed> demo;
    if (options.demo) {
        demo.emplace();
    }
    return QCoreApplication::exec();
}

}  // namespace skerrow
