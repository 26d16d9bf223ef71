// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/weather_model.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <deque>
#include <iostream>
#include <atomic>
#include <cmath>
#include <mutex>
#include <span>
#include <time.h>

#include "model/translate.hpp"
#include "model/units.hpp"

namespace skerrow {

// A comparison with a view knows the literal's length and checks the lengths first.
using namespace std::string_view_literals;

namespace {

constexpr std::string_view kStationPrefix = "ST-";
constexpr const char* kStationKey = "station";
constexpr const char* kFahrenheitKey = "fahrenheit";
constexpr const char* kImperialKey = "imperial";
constexpr const char* kWindUnitKey = "windUnit";
constexpr const char* kPressureUnitKey = "pressureUnit";
constexpr const char* kRainUnitKey = "rainUnit";
constexpr const char* kDistanceUnitKey = "distanceUnit";
constexpr const char* kTrayDecimalsKey = "trayDecimals";
constexpr const char* kElevationKey = "elevation";
constexpr const char* kFeelsLikeInTitleKey = "feelsLikeInTitle";
constexpr double kLowestElevation = -500.0;
constexpr double kHighestElevation = 9000.0;

std::optional<double> elevationFrom(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    double metres = 0;
    const auto [end, failure] = std::from_chars(text->data(), text->data() + text->size(), metres);
    if (failure != std::errc() || end != text->data() + text->size() || !(metres >= kLowestElevation) ||
        !(metres <= kHighestElevation)) {
        return std::nullopt;
    }
    return metres;
}

}  // namespace

std::shared_ptr<WeatherModel> WeatherModel::create(Services services) {
    std::shared_ptr<WeatherModel> model(new WeatherModel(std::move(services)));
    model->connect();
    return model;
}

WeatherModel::WeatherModel(Services services)
    : tick_(services.clock()),
      measurementSystem_(services.measurementSystem),
      queue_(std::move(services.queue)),
      preferences_(std::move(services.preferences)),
      loginItem_(std::move(services.loginItem)),
      clock_(std::move(services.clock)),
      diagnosticPath_(diagnosticOutputPath(services.arguments)),
      // The file is a convenience for scripts: a path that cannot be written is said once,
      // on standard error, and otherwise ingest goes on as if it had been written.
      housekeeper_([reported = false](const std::filesystem::path& path, std::error_code failure) mutable {
          if (!reported) {
              reported = true;
              std::cerr << "skerrow: cannot write the diagnostic file " + path.string() + ": " +
                               failure.message() + "\n";
          }
      }),
      listener_(UDPListener::create(services.port)) {
    refresh_ = services.refresh;
    tickOrigin_ = tick_;
    selectedID_ = preferences_->text(kStationKey).value_or("");
    // A saved choice always wins; a first run takes the locale's units (the US gives °F and
    // imperial, the UK °C with miles, everywhere else metric).
    fahrenheit_ = preferences_->boolean(kFahrenheitKey).value_or(measurementSystem_ == MeasurementSystem::US);
    imperial_ = preferences_->boolean(kImperialKey).value_or(measurementSystem_ != MeasurementSystem::Metric);
    login_ = loginItem_->enabled();
    alerts_.setSettings(AlertSettings::load(*preferences_));
    readUnitPreferences();
}

void WeatherModel::readUnitPreferences() {
    const auto text = [this](const char* key) { return preferences_->text(key).value_or(""); };
    windUnit_ = windUnitNamed(text(kWindUnitKey));
    pressureUnit_ = pressureUnitNamed(text(kPressureUnitKey));
    rainUnit_ = rainUnitNamed(text(kRainUnitKey));
    distanceUnit_ = distanceUnitNamed(text(kDistanceUnitKey));
    const std::string decimals = text(kTrayDecimalsKey);
    if (decimals == "0" || decimals == "1") {
        trayDecimals_ = decimals == "1" ? 1 : 0;
    }
    elevation_ = elevationFrom(preferences_->text(kElevationKey));
    feelsLikeInTitle_ = preferences_->boolean(kFeelsLikeInTitleKey).value_or(false);
}

WeatherModel::~WeatherModel() = default;  // releasing the listener stops it

// Datagrams on their way from the listener's thread to the main thread, as read, handed over
// a whole batch at a time: the listener copies each datagram into a batch of its own while
// it reads, and after the read passes the batch on under one lock, asking for one delivery
// task unless one is already on its way. So a busy network costs one lock and one main-queue
// task per batch or fewer, not one lock per packet. Order is kept: datagrams reach decoding
// and ingest in the order they were read.
//
// Decoding happens on the main thread, where the packet is taken in and freed. Reading a
// datagram costs about as much as decoding it and taking it in; with decoding on the
// listener's thread too, a second core would have little left to take over. The listener
// allocates nothing per datagram: a batch's storage goes back to it after the main thread has
// read it, and is filled again.
class WeatherModel::Inbox {
public:
    static constexpr std::size_t kAddressCapacity = 15;  // "255.255.255.255"
    // One datagram of a batch: where its bytes are in the batch (or its own storage, for a
    // large one), and its sender. bytes() finds them.
    struct Item {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::unique_ptr<std::uint8_t[]> own;  // a large datagram's bytes
        std::array<char, kAddressCapacity> address{};  // dotted-decimal
        std::uint8_t addressSize = 0;

        [[nodiscard]] std::string_view sender() const { return {address.data(), addressSize}; }
    };
    // Listener thread. A datagram that finds the inbox full is dropped, as the kernel drops
    // datagrams when the socket's buffer is full: a flood faster than the main thread can
    // take in must not grow memory without end. The budget holds a few seconds of the
    // fastest flood of small datagrams that one core can read, counted until the main thread
    // has decoded them and handed their batch back. Datagrams larger than any a hub sends
    // get storage of their own, and together may hold only a small part of the budget: a
    // flood of them can neither crowd out a station's small ones nor queue up much decoding
    // ahead of them.
    void put(std::span<const std::uint8_t> datagram, std::string_view address) {
        const bool large = datagram.size() > kLargeDatagram;
        const std::size_t cost = datagram.size() + sizeof(Item);
        if (bytes_ + filling_.cost + cost > kBudget ||
            (large && largeBytes_ + filling_.largeCost + cost > kLargeBudget)) {
            return;
        }
        filling_.cost += cost;
        Item item{.size = static_cast<std::uint32_t>(datagram.size())};
        if (large) {
            filling_.largeCost += cost;
            item.own = std::make_unique_for_overwrite<std::uint8_t[]>(datagram.size());
            std::copy(datagram.begin(), datagram.end(), item.own.get());
        } else {
            item.offset = static_cast<std::uint32_t>(filling_.bytes.size());
            filling_.bytes.insert(filling_.bytes.end(), datagram.begin(), datagram.end());
        }
        item.addressSize = static_cast<std::uint8_t>(std::min(address.size(), item.address.size()));
        std::copy_n(address.begin(), item.addressSize, item.address.begin());
        filling_.items.push_back(std::move(item));
    }

    // Listener thread, after a batch; `more` when the listener reads on at once. Hands the
    // batch over; true when a delivery task must be posted: there is something to deliver,
    // no task is already on its way, and the read ended or enough was handed over since
    // the last wake-up that the main thread should start on it meanwhile. So a flood wakes
    // the main thread once per run of reads or per kWakeEvery datagrams, not after each batch
    // of 64: where the two threads share a core, each wake-up is two thread switches.
    bool schedule(bool more) {
        bool post = false;
        unwoken_ += filling_.items.size();
        unwokenCost_ += filling_.cost;
        const bool wake = !more || unwoken_ >= kWakeEvery || unwokenCost_ >= kBudget / 8;
        {
            const std::lock_guard lock(mutex_);
            if (!filling_.items.empty()) {
                bytes_ += filling_.cost;
                largeBytes_ += filling_.largeCost;
                ready_.push_back(std::move(filling_));
            }
            returning_.swap(spent_);  // each keeps its capacity: no allocation per batch
            post = wake && !ready_.empty() && !scheduled_;
            scheduled_ = scheduled_ || post;
        }
        if (wake) {
            unwoken_ = 0;
            unwokenCost_ = 0;
        }
        for (Filled& batch : returning_) {
            bytes_ -= batch.cost;
            largeBytes_ -= batch.largeCost;
            // Large datagrams are freed here, on the thread that made them; a batch's storage
            // is kept for the batches to come.
            batch.items.clear();
            batch.bytes.clear();
            batch.cost = 0;
            batch.largeCost = 0;
            if (spare_.size() < kSpareBatches) {
                spare_.push_back(std::move(batch));
            }
        }
        returning_.clear();
        filling_ = {};
        if (!spare_.empty()) {
            filling_ = std::move(spare_.back());
            spare_.pop_back();
        }
        return post;
    }

    // Main thread. Up to `limit` datagrams in arrival order, valid until the next call;
    // `more` is false when none were left. When none remain, the next batch schedules a
    // new task; otherwise the caller must post one.
    std::span<const Item> take(std::size_t limit, bool& more) {
        if (next_ == current_.items.size() && !refill()) {
            more = false;
            return {};
        }
        const std::size_t first = next_;
        next_ = std::min(current_.items.size(), next_ + limit);
        more = true;  // the rest of this batch, or a look for the next
        return std::span<const Item>(current_.items).subspan(first, next_ - first);
    }

    // Main thread. The bytes of an item that take() handed out, valid as long as it.
    [[nodiscard]] std::span<const std::uint8_t> bytes(const Item& item) const {
        if (item.own) {
            return {item.own.get(), item.size};
        }
        return std::span<const std::uint8_t>(current_.bytes).subspan(item.offset, item.size);
    }

private:
    static constexpr std::size_t kBudget = std::size_t{16} << 20U;
    // A hub's datagrams are well under 2 KiB.
    static constexpr std::size_t kLargeDatagram = 4096;
    static constexpr std::size_t kLargeBudget = kBudget / 8;
    // Emptied batches kept for reuse: a few batches are in flight at a time, and each holds
    // at most one read's datagrams (64), so what is kept stays small.
    static constexpr std::size_t kSpareBatches = 4;
    // Datagrams handed over, during a run of reads, before the main thread is woken for them.
    static constexpr std::size_t kWakeEvery = 256;

    struct Filled {
        std::vector<Item> items;
        std::vector<std::uint8_t> bytes;  // the small datagrams, one after another
        std::size_t cost = 0;
        std::size_t largeCost = 0;  // the part of `cost` that large datagrams make
    };

    // What each thread works on alone lies on cache lines of its own, so that adding a
    // datagram on the listener's core and taking one in on the main thread's never pull the
    // same line back and forth.
    static constexpr std::size_t kCacheLine = 64;

    // Both threads, under the lock.
    alignas(kCacheLine) std::mutex mutex_;
    std::deque<Filled> ready_;    // handed over, not yet taken
    std::vector<Filled> spent_;   // taken in, to go back to the listener
    bool scheduled_ = false;
    // Listener thread only.
    alignas(kCacheLine) std::size_t bytes_ = 0;  // of the batches handed over and not yet back
    std::size_t largeBytes_ = 0;                 // and of their large datagrams
    Filled filling_;
    std::vector<Filled> returning_;
    std::vector<Filled> spare_;    // emptied, with their capacity
    std::size_t unwoken_ = 0;      // datagrams handed over since the last wake-up was due
    std::size_t unwokenCost_ = 0;  // and their cost
    // Main thread only.
    alignas(kCacheLine) Filled current_;
    std::size_t next_ = 0;  // the first datagram of current_ not yet taken

    // Main thread: hands the batch taken in back and takes the next one, if any.
    bool refill() {
        const std::lock_guard lock(mutex_);
        if (!current_.items.empty()) {
            spent_.push_back(std::move(current_));
        }
        current_ = {};
        next_ = 0;
        if (!ready_.empty()) {
            current_ = std::move(ready_.front());
            ready_.pop_front();
        }
        scheduled_ = !current_.items.empty();
        return scheduled_;
    }
};

// The steps that need the model's own weak reference: the receive path, the first start
// and the refresh timer.
void WeatherModel::connect() {
    const std::weak_ptr<WeatherModel> weak = weak_from_this();
    auto inbox = std::make_shared<Inbox>();
    listener_->setReceive([inbox](std::span<const std::uint8_t> datagram, std::string_view address) {
        inbox->put(datagram, address);  // on the listener's thread
    });
    listener_->setDrained([weak, inbox, weakQueue = std::weak_ptr(queue_)](bool more) {
        if (!inbox->schedule(more)) {
            return;
        }
        if (const auto queue = weakQueue.lock()) {
            queue->post([weak, inbox, weakQueue] { deliver(weak, inbox, weakQueue); });
        }
    });
    start();
    suspendedAtLastTick_ = suspendedSeconds();
    scheduleTick();
}

void WeatherModel::deliver(const std::weak_ptr<WeatherModel>& weak,
                           const std::shared_ptr<Inbox>& inbox,
                           const std::weak_ptr<MainQueue>& weakQueue) {
    // A task ends after a few milliseconds, whatever waits, so the tray and the panel stay
    // responsive during a flood; the rest follows in the next task, behind the events that
    // came in meanwhile.
    constexpr auto kTimeBudget = std::chrono::milliseconds(4);
    constexpr std::size_t kChunk = 32;
    const auto model = weak.lock();
    if (!model) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const WeatherStation* latest = nullptr;
    bool changedHubs = false;
    bool more = true;
    while (more && std::chrono::steady_clock::now() - start < kTimeBudget) {
        for (const Inbox::Item& item : inbox->take(kChunk, more)) {
            auto packet = PacketParser::read(inbox->bytes(item));
            if (!packet) {
                continue;
            }
            const WeatherStation* station = nullptr;
            const Admitted admitted = model->take(*packet, item.sender(), &station);
            changedHubs = changedHubs || admitted == Admitted::Hub;
            latest = station != nullptr ? station : latest;
        }
    }
    if (const auto queue = weakQueue.lock(); more && queue) {
        queue->post([weak, inbox, weakQueue] { deliver(weak, inbox, weakQueue); });
    }
    // One announcement for the whole batch: observers and the title see its end state.
    if (latest != nullptr || changedHubs) {
        model->published();
    }
    if (latest != nullptr) {
        model->callChanged();
        model->writeDiagnostics(*latest);
    }
}

void WeatherModel::start() {
    const std::error_code failure = listener_->start();
    setError(failure ? std::optional(fillArgs(trText("Messages", "Can’t listen on UDP 50222: %1",
                                                     "%1 is the system’s reason"),
                                              {failure.message()}))
                     : std::nullopt);
}

void WeatherModel::setError(std::optional<std::string> error) {
    error_ = std::move(error);
    published();
}

void WeatherModel::refreshTick() {
    tick_ = now();
    suspendedAtLastTick_ = suspendedSeconds();
    alerts_.tick(stations_, alertContext());
    releaseFreedMemory();
    published();
    callChanged();
    // An observer may have brought the tick back already.
    if (!tickScheduled_) {
        scheduleTick();
    }
}

TimePoint WeatherModel::beat(std::int64_t index) const {
    return tickOrigin_ + kRefreshInterval * static_cast<double>(index);
}

double WeatherModel::suspendedSeconds() {
    // The boot-time clock goes on while the computer sleeps, the monotonic one does not.
    timespec boot{};
    timespec monotonic{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    return static_cast<double>(boot.tv_sec - monotonic.tv_sec) +
           static_cast<double>(boot.tv_nsec - monotonic.tv_nsec) / 1e9;
}

bool WeatherModel::tickWantedAt(TimePoint at) const {
    if (refresh_ == Services::Refresh::Every || tickHolds_ > 0 || trimPending_ ||
        packetsTaken_ != packetsAtLastTick_) {
        return true;  // a packet since the last tick: memory may be given back after a burst
    }
    // What the title, the headless line and a hidden panel show changes with time only
    // when a reading turns stale; a panel on screen holds the tick.
    for (const auto& [id, station] : stations_) {
        if (station.observationTime && station.stale(at) != station.stale(tick_)) {
            return true;
        }
    }
    return !stations_.empty() && alerts_.tickDue(stations_, at);
}

void WeatherModel::scheduleTick() {
    const TimePoint current = now();
    std::int64_t next = lastTickIndex_ + 1;
    if (beat(next) < current) {
        // More than a beat late (the computer slept, or its clock was set forward): the beat
        // goes on from now.
        next = static_cast<std::int64_t>(std::floor((current - tickOrigin_) / kRefreshInterval)) + 1;
    } else if (beat(next) - current > kRefreshInterval) {
        // The clock was set back: the next tick comes one beat from now, and the beat with it.
        tickOrigin_ = current + kRefreshInterval - kRefreshInterval * static_cast<double>(next);
    }
    // The first beat with something to do. Until then, nothing a tick looks at changes
    // but at these moments: a reading turning stale, the end of the alerts' quiet spell.
    std::optional<std::int64_t> chosen;
    if (tickWantedAt(beat(next))) {
        chosen = next;
    } else {
        std::vector<TimePoint> moments{alerts_.graceEnd()};
        for (const auto& [id, station] : stations_) {
            if (station.observationTime) {
                moments.push_back(*station.observationTime + station.staleThreshold());
            }
        }
        std::sort(moments.begin(), moments.end());
        for (const TimePoint moment : moments) {
            if (moment < beat(next) || chosen) {
                continue;
            }
            const auto from = std::max(next, static_cast<std::int64_t>(std::floor((moment - tickOrigin_) / kRefreshInterval)));
            for (std::int64_t index = from; index <= from + 2 && !chosen; ++index) {
                if (tickWantedAt(beat(index))) {
                    chosen = index;
                }
            }
        }
    }
    const std::uint64_t generation = ++tickGeneration_;  // a tick scheduled before is dropped
    tickScheduled_ = chosen.has_value();
    if (!chosen) {
        return;  // until a packet comes or a view holds the tick
    }
    scheduledIndex_ = *chosen;
    queue_->after(beat(*chosen) - current, [weak = weak_from_this(), index = *chosen, generation] {
        const auto model = weak.lock();
        if (!model || model->tickGeneration_ != generation) {
            return;
        }
        model->tickScheduled_ = false;
        model->skipTicks(index - 1, model->now() - model->beat(index) > AlertEngine::kWakeGap);
        model->lastTickIndex_ = index;
        model->refreshTick();
    });
}

void WeatherModel::skipTicks(std::int64_t last, bool late) {
    if (last <= lastTickIndex_) {
        return;
    }
    // The ticks left out had nothing to do; they count as come and keep their books, unless
    // the computer slept meanwhile (or its clock leapt forward, and the scheduled tick came
    // late): then the gap is there to be seen.
    if (!late && suspendedSeconds() - suspendedAtLastTick_ <= AlertEngine::kWakeGap) {
        alerts_.ticksSkipped(beat(lastTickIndex_ + 1), beat(last));
    }
    lastTickIndex_ = last;
}

void WeatherModel::resumeTicking() {
    const auto passed = static_cast<std::int64_t>(std::floor((now() - tickOrigin_) / kRefreshInterval));
    if ((tickScheduled_ && scheduledIndex_ <= passed + 1) || !tickWantedAt(beat(passed + 1))) {
        return;  // the next beat comes already, or has nothing to do
    }
    skipTicks(passed, tickScheduled_ && now() - beat(scheduledIndex_) > AlertEngine::kWakeGap);
    scheduleTick();
}

Subscription WeatherModel::keepTicking() {
    ++tickHolds_;
    resumeTicking();
    return Subscription([weak = weak_from_this()] {
        if (const auto model = weak.lock()) {
            --model->tickHolds_;
        }
    });
}

void WeatherModel::releaseFreedMemory() {
    // After a burst, the decoded packets and the inbox's batches have been freed, but the
    // allocator keeps the pages (the batches' in the listener thread's arena) until told
    // otherwise.
    // Trimming takes long and holds the arenas' locks, so it waits until the burst is over
    // (a quiet tick after a busy one) and runs on the housekeeper's thread.
    constexpr std::uint64_t kBurst = 1000;
    const std::uint64_t sinceLastTick = packetsTaken_ - packetsAtLastTick_;
    packetsAtLastTick_ = packetsTaken_;
    if (sinceLastTick >= kBurst) {
        trimPending_ = true;
    } else if (trimPending_) {
        trimPending_ = false;
        housekeeper_.releaseMemory();
    }
}

void WeatherModel::callChanged() const {
    // A copy, so the callback may replace itself.
    if (const auto changed = changed_) {
        changed();
    }
}

WeatherModel::Admitted WeatherModel::take(DecodedPacket& packet, std::string_view address,
                                           const WeatherStation** station) {
    ++packetsTaken_;
    if (!tickScheduled_ || scheduledIndex_ > lastTickIndex_ + 1) {
        resumeTicking();  // the next beat is to come, for the memory after a burst
    }
    if (!packet.serial) {
        return Admitted::None;
    }
    const std::string& serial = *packet.serial;
    if (packet.type == "hub_status"sv) {
        // Hubs are capped like stations, so a flood of made-up serials cannot grow memory.
        if (hubs_.size() < kMaxHubs || hubs_.contains(serial)) {
            std::swap(hubs_[serial], packet.text);
            return Admitted::Hub;
        }
        return Admitted::None;
    }
    if (!serial.starts_with(kStationPrefix)) {
        return Admitted::None;
    }
    auto found = stations_.find(serial);
    if (found == stations_.end()) {
        // The station the user chose always gets in, even when made-up serials took every
        // other place first; it makes the table one larger at most.
        const std::size_t limit = serial == selectedID_ ? kMaxStations + 1 : kMaxStations;
        if (stations_.size() >= limit) {
            return Admitted::None;
        }
        found = stations_.emplace(serial, WeatherStation{.id = serial}).first;
    }
    const std::optional<TimePoint> observationBefore = found->second.observationTime;
    const std::optional<TimePoint> strikeBefore = found->second.lightningTime;
    PacketParser::applyTaking(packet, found->second, address, now());
    record(packet, found->second, observationBefore, strikeBefore);
    alerts_.packet(found->second, packet.type, alertContext());
    *station = &found->second;
    return Admitted::Station;
}

void WeatherModel::ingest(const DecodedPacket& packet, const std::string& address) {
    const WeatherStation* station = nullptr;
    DecodedPacket taken = packet;
    const Admitted admitted = take(taken, address, &station);
    if (admitted == Admitted::None) {
        return;
    }
    published();
    if (admitted == Admitted::Station) {
        callChanged();
        writeDiagnostics(*station);
    }
}

void WeatherModel::ingest(const Packet& packet, const std::string& address) {
    ingest(PacketParser::reduce(packet), address);
}

void WeatherModel::writeDiagnostics(const WeatherStation& station) {
    if (diagnosticPath_) {
        housekeeper_.write(*diagnosticPath_, diagnosticText(station));
    }
}

void WeatherModel::waitForDiagnostics() {
    housekeeper_.wait();
}

std::size_t WeatherModel::storedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, station] : stations_) {
        for (const auto& [type, text] : station.packets) {
            bytes += text.size();
        }
        const auto device = station.packets.find("device_status");
        if (device == station.packets.end() || device->second.bytes().data() != station.device.bytes().data()) {
            bytes += station.device.size();
        }
    }
    for (const auto& [serial, text] : hubs_) {
        bytes += text.size();
    }
    return bytes;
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
        setError(fillArgs(trText("Messages", "Login setting: %1", "%1 is the system’s reason"),
                          {failure.message()}));
    }
    login_ = loginItem_->enabled();
    published();
}

void WeatherModel::setWindUnit(WindUnit unit) {
    windUnit_ = unit;
    published();
    preferences_->setText(kWindUnitKey, std::string(unitName(unit)));
}

void WeatherModel::setPressureUnit(PressureUnit unit) {
    pressureUnit_ = unit;
    published();
    preferences_->setText(kPressureUnitKey, std::string(unitName(unit)));
}

void WeatherModel::setRainUnit(RainUnit unit) {
    rainUnit_ = unit;
    published();
    preferences_->setText(kRainUnitKey, std::string(unitName(unit)));
}

void WeatherModel::setDistanceUnit(DistanceUnit unit) {
    distanceUnit_ = unit;
    published();
    preferences_->setText(kDistanceUnitKey, std::string(unitName(unit)));
}

void WeatherModel::setTrayDecimals(int decimals) {
    trayDecimals_ = std::clamp(decimals, 0, 1);
    published();
    preferences_->setText(kTrayDecimalsKey, std::to_string(*trayDecimals_));
    callChanged();
}

void WeatherModel::setElevation(std::optional<double> metres) {
    if (metres && !(*metres >= kLowestElevation && *metres <= kHighestElevation)) {
        metres.reset();
    }
    elevation_ = metres;
    published();
    preferences_->setText(kElevationKey, metres ? units::fixed(*metres, 1) : std::string());
}

void WeatherModel::setFeelsLikeInTitle(bool on) {
    feelsLikeInTitle_ = on;
    published();
    preferences_->setBoolean(kFeelsLikeInTitleKey, on);
    callChanged();
}

UnitChoices WeatherModel::units() const {
    UnitChoices choices = UnitChoices::implied(fahrenheit_, imperial_, measurementSystem_);
    choices.wind = windUnit_.value_or(choices.wind);
    choices.pressure = pressureUnit_.value_or(choices.pressure);
    choices.rain = rainUnit_.value_or(choices.rain);
    choices.distance = distanceUnit_.value_or(choices.distance);
    choices.trayDecimals = trayDecimals_.value_or(choices.trayDecimals);
    return choices;
}

// ---- history --------------------------------------------------------------------------

void WeatherModel::record(const DecodedPacket& packet, const WeatherStation& station,
                          std::optional<TimePoint> observationBefore, std::optional<TimePoint> strikeBefore) {
    if (packet.type == "obs_st"sv && station.observationTime != observationBefore) {
        histories_[station.id].recordObservation(now(), station.observation);
    } else if (packet.type == "evt_strike"sv && station.lightningTime &&
               station.lightningTime != strikeBefore) {
        histories_[station.id].recordStrike(now(), station.lightningDistance.value_or(std::nan("")));
    }
}

const StationHistory* WeatherModel::history(const std::string& id) const {
    const auto found = histories_.find(id);
    return found == histories_.end() ? nullptr : &found->second;
}

std::size_t WeatherModel::historyBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, history] : histories_) {
        bytes += history.footprint();
    }
    return bytes;
}

// ---- alerts ---------------------------------------------------------------------------

void WeatherModel::setAlertSettings(AlertSettings settings) {
    settings.save(*preferences_, alerts_.settings());
    alerts_.setSettings(std::move(settings));
    published();
}

AlertContext WeatherModel::alertContext() const {
    const WeatherStation* selected = station();
    return {.selected = selected != nullptr ? std::string_view(selected->id) : std::string_view(),
            .fahrenheit = fahrenheit_,
            .miles = units().distance == DistanceUnit::Miles};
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
    return units::wind(metresPerSecond, units().wind);
}

std::string WeatherModel::distance(OptionalNumber kilometres) const {
    return units::distance(kilometres, units().distance);
}

std::string WeatherModel::rain(OptionalNumber millimetres) const {
    return units::rain(millimetres, units().rain);
}

std::string WeatherModel::pressure(OptionalNumber hectopascals) const {
    return units::pressure(hectopascals, units().pressure);
}

std::string WeatherModel::direction(OptionalNumber degrees) {
    return units::direction(degrees);
}

}  // namespace skerrow
