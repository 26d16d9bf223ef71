#include "model/weather_model.hpp"

#include <algorithm>
#include <iostream>
#include <mutex>

#include "model/units.hpp"
#include "platform/atomic_file.hpp"

namespace skerrow {

namespace {

constexpr std::string_view kStationPrefix = "ST-";
constexpr const char* kStationKey = "station";
constexpr const char* kFahrenheitKey = "fahrenheit";
constexpr const char* kImperialKey = "imperial";

const std::string* serialOf(const Packet& packet) {
    const Json* serial = PacketParser::member(packet, "serial_number");
    return serial != nullptr && serial->is_string() ? serial->get_ptr<const std::string*>()
                                                    : nullptr;
}

bool isHubStatus(const Packet& packet) {
    const Json* type = PacketParser::member(packet, "type");
    return type != nullptr && type->is_string() && *type == "hub_status";
}

}  // namespace

std::shared_ptr<WeatherModel> WeatherModel::create(Services services) {
    std::shared_ptr<WeatherModel> model(new WeatherModel(std::move(services)));
    model->connect();
    return model;
}

WeatherModel::WeatherModel(Services services)
    : tick_(services.clock()),
      queue_(std::move(services.queue)),
      preferences_(std::move(services.preferences)),
      loginItem_(std::move(services.loginItem)),
      clock_(std::move(services.clock)),
      diagnosticPath_(diagnosticOutputPath(services.arguments)),
      listener_(UDPListener::create(services.port)) {
    selectedID_ = preferences_->text(kStationKey).value_or("");
    fahrenheit_ = preferences_->boolean(kFahrenheitKey).value_or(true);
    imperial_ = preferences_->boolean(kImperialKey).value_or(true);
    login_ = loginItem_->enabled();
}

WeatherModel::~WeatherModel() = default;  // releasing the listener stops it

// Decoded packets on their way from the listener's thread to the main thread. The
// listener fills it during a burst and posts one task when the burst has been read (or,
// in a burst that goes on and on, once enough have gathered), so a busy network costs one
// main-queue task per burst instead of one per datagram. Order is kept: packets reach
// ingest in the order they were read.
class WeatherModel::Inbox {
public:
    // Listener thread. A packet that finds the inbox full is dropped, as the kernel drops
    // datagrams when the socket's buffer is full: a flood faster than the main thread can
    // take in must not grow memory without end.
    // True when a delivery task must be posted now.
    bool put(Packet packet, std::string address) {
        const std::lock_guard lock(mutex_);
        if (items_.size() < kCapacity) {
            items_.emplace_back(std::move(packet), std::move(address));
        }
        return items_.size() >= kEnough && claim();
    }

    // Listener thread, after a burst. True when a delivery task must be posted: there is
    // something to deliver and no task is already on its way.
    bool schedule() {
        const std::lock_guard lock(mutex_);
        return !items_.empty() && claim();
    }

    // Main thread. Up to `limit` packets in arrival order. When none remain, the next
    // burst schedules a new task; otherwise the caller must post one.
    std::vector<std::pair<Packet, std::string>> take(std::size_t limit, bool& more) {
        std::vector<std::pair<Packet, std::string>> batch;
        const std::lock_guard lock(mutex_);
        if (items_.size() <= limit) {
            batch.swap(items_);
        } else {
            const auto end = items_.begin() + static_cast<std::ptrdiff_t>(limit);
            batch.assign(std::make_move_iterator(items_.begin()), std::make_move_iterator(end));
            items_.erase(items_.begin(), end);
        }
        more = !items_.empty();
        scheduled_ = more;
        return batch;
    }

private:
    static constexpr std::size_t kCapacity = 8192;
    static constexpr std::size_t kEnough = 2048;

    bool claim() {
        if (scheduled_) {
            return false;
        }
        scheduled_ = true;
        return true;
    }

    std::mutex mutex_;
    std::vector<std::pair<Packet, std::string>> items_;
    bool scheduled_ = false;
};

// The steps that need the model's own weak reference: the receive path, the first start
// and the refresh timer.
void WeatherModel::connect() {
    const std::weak_ptr<WeatherModel> weak = weak_from_this();
    auto inbox = std::make_shared<Inbox>();
    const auto post = [weak, inbox, weakQueue = std::weak_ptr(queue_)] {
        if (const auto queue = weakQueue.lock()) {
            queue->post([weak, inbox, weakQueue] { deliver(weak, inbox, weakQueue); });
        }
    };
    listener_->setReceive([inbox, post](std::vector<std::uint8_t> datagram, std::string address) {
        auto packet = PacketParser::decode(datagram);  // on the listener's thread
        if (packet && inbox->put(std::move(*packet), std::move(address))) {
            post();
        }
    });
    listener_->setDrained([inbox, post] {
        if (inbox->schedule()) {
            post();
        }
    });
    start();
    queue_->every(kRefreshInterval, [weak] {
        if (const auto model = weak.lock()) {
            model->refreshTick();
        }
    });
}

void WeatherModel::deliver(const std::weak_ptr<WeatherModel>& weak,
                           const std::shared_ptr<Inbox>& inbox,
                           const std::weak_ptr<MainQueue>& weakQueue) {
    // A bounded batch per task keeps the main thread responsive during a flood.
    constexpr std::size_t kBatch = 512;
    bool more = false;
    auto batch = inbox->take(kBatch, more);
    if (const auto queue = weakQueue.lock(); more && queue) {
        queue->post([weak, inbox, weakQueue] { deliver(weak, inbox, weakQueue); });
    }
    const auto model = weak.lock();
    if (!model) {
        return;
    }
    for (auto& [packet, address] : batch) {
        model->ingest(packet, address);
    }
}

void WeatherModel::start() {
    const std::error_code failure = listener_->start();
    setError(failure ? std::optional("Can’t listen on UDP 50222: " + failure.message())
                     : std::nullopt);
}

void WeatherModel::setError(std::optional<std::string> error) {
    error_ = std::move(error);
    published();
}

void WeatherModel::refreshTick() {
    tick_ = now();
    published();
    callChanged();
}

void WeatherModel::callChanged() const {
    // A copy, so the callback may replace itself.
    if (const auto changed = changed_) {
        changed();
    }
}

void WeatherModel::ingest(const Packet& packet, const std::string& address) {
    const std::string* serial = serialOf(packet);
    if (serial == nullptr) {
        return;
    }
    if (isHubStatus(packet)) {
        // Hubs are capped like stations, so a flood of made-up serials cannot grow memory.
        if (hubs_.size() < kMaxHubs || hubs_.contains(*serial)) {
            hubs_[*serial] = packet;
            published();
        }
        return;
    }
    if (!serial->starts_with(kStationPrefix)) {
        return;
    }
    auto found = stations_.find(*serial);
    if (found == stations_.end()) {
        if (stations_.size() >= kMaxStations) {
            return;
        }
        found = stations_.emplace(*serial, WeatherStation{.id = *serial}).first;
    }
    PacketParser::apply(packet, found->second, address, now());
    published();
    callChanged();
    if (diagnosticPath_) {
        // The file is a convenience for scripts: a path that cannot be written is said once,
        // on standard error, and otherwise ingest goes on as if it had been written.
        const std::error_code failure = writeFileAtomically(*diagnosticPath_, diagnosticText(found->second));
        if (failure && !diagnosticFailureReported_) {
            diagnosticFailureReported_ = true;
            std::cerr << "skerrow: cannot write the diagnostic file " << diagnosticPath_->string()
                      << ": " << failure.message() << "\n";
        }
    }
}

std::optional<std::filesystem::path> WeatherModel::diagnosticOutputPath(
    const std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "--diagnostic-output");
    if (option == arguments.end() || std::next(option) == arguments.end()) {
        return std::nullopt;
    }
    return std::filesystem::path(*std::next(option));
}

std::string WeatherModel::diagnosticText(const WeatherStation& station) {
    Json types = Json::array();
    for (const auto& [type, text] : station.packets) {  // a std::map: already sorted
        types.push_back(type);
    }
    const OptionalNumber temperature = station.temperature();
    const Json document = {
        {"station", station.id},
        {"packet_types", std::move(types)},
        {"temperature_c", temperature ? Json(*temperature) : Json(nullptr)},
        {"observation_received", station.observationTime.has_value()},
        {"last_seen", station.lastSeen},
    };
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// ---- preferences --------------------------------------------------------------------

void WeatherModel::setSelectedID(std::string id) {
    selectedID_ = std::move(id);
    published();
    preferences_->setText(kStationKey, selectedID_);
    callChanged();
}

void WeatherModel::setFahrenheit(bool on) {
    fahrenheit_ = on;
    published();
    preferences_->setBoolean(kFahrenheitKey, on);
    callChanged();
}

void WeatherModel::setImperial(bool on) {
    imperial_ = on;
    published();
    preferences_->setBoolean(kImperialKey, on);
}

void WeatherModel::setShowSettings(bool on) {
    showSettings_ = on;
    published();
}

void WeatherModel::setLogin(bool on) {
    const std::error_code failure = on ? loginItem_->enable() : loginItem_->disable();
    if (failure) {
        setError("Login setting: " + failure.message());
    }
    login_ = loginItem_->enabled();
    published();
}

// ---- selection ------------------------------------------------------------------------

const WeatherStation* WeatherModel::station() const {
    if (!selectedID_.empty()) {
        const auto found = stations_.find(selectedID_);
        return found == stations_.end() ? nullptr : &found->second;
    }
    return stations_.empty() ? nullptr : &stations_.begin()->second;
}

std::vector<const WeatherStation*> WeatherModel::sortedStations() const {
    // std::map<std::string, ...> iterates in byte order of the serial numbers.
    std::vector<const WeatherStation*> sorted;
    sorted.reserve(stations_.size());
    for (const auto& [id, station] : stations_) {
        sorted.push_back(&station);
    }
    return sorted;
}

// ---- display texts ----------------------------------------------------------------------

std::string WeatherModel::temp(OptionalNumber celsius, int decimals) const {
    return units::temperature(celsius, decimals, fahrenheit_);
}

std::string WeatherModel::n(OptionalNumber value, std::string_view unit, int decimals,
                            double factor) {
    return units::number(value, unit, decimals, factor);
}

std::string WeatherModel::wind(OptionalNumber metresPerSecond) const {
    return units::wind(metresPerSecond, imperial_);
}

std::string WeatherModel::distance(OptionalNumber kilometres) const {
    return units::distance(kilometres, imperial_);
}

std::string WeatherModel::rain(OptionalNumber millimetres) const {
    return units::rain(millimetres, imperial_);
}

std::string WeatherModel::direction(OptionalNumber degrees) {
    return units::direction(degrees);
}

}  // namespace skerrow
