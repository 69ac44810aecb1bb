#include "simulator/libusb/Context.h"

#include "platform/Socket.h"

#include <cstring>

using namespace skrim::sim;
using namespace std::chrono_literals;

namespace {

constexpr auto kHotPlugInterval = 50ms;
constexpr auto kLongestSleep = 500ms;

/// Moves the next payload into a buffer, and gives its length.
int takePayload(QList<QByteArray>& payloads, uint8_t* buffer, int room)
{
    if (payloads.isEmpty())
        return 0;
    const QByteArray payload = payloads.takeFirst().left(room);
    std::memcpy(buffer, payload.constData(), payload.size());
    return int(payload.size());
}

libusb_transfer_status fill(libusb_transfer& transfer, QList<QByteArray>& payloads)
{
    if (transfer.type == LIBUSB_TRANSFER_TYPE_BULK) {
        const bool fits = payloads.front().size() <= transfer.length;
        transfer.actual_length = takePayload(payloads, transfer.buffer, transfer.length);
        return fits ? LIBUSB_TRANSFER_COMPLETED : LIBUSB_TRANSFER_OVERFLOW;
    }
    uint8_t* buffer = transfer.buffer;
    for (int index = 0; index < transfer.num_iso_packets; ++index) {
        libusb_iso_packet_descriptor& packet = transfer.iso_packet_desc[index];
        const bool fits = payloads.isEmpty() || payloads.front().size() <= packet.length;
        packet.status = fits ? LIBUSB_TRANSFER_COMPLETED : LIBUSB_TRANSFER_OVERFLOW;
        packet.actual_length = takePayload(payloads, buffer, int(packet.length));
        buffer += packet.length;
    }
    return LIBUSB_TRANSFER_COMPLETED;
}

} // namespace

libusb_context::libusb_context(skrim::UniqueFd socket) : cable_(std::make_shared<skrim::Channel>(std::move(socket)))
{
    cable_->start();
}

std::shared_ptr<skrim::Channel> libusb_context::cable() const
{
    const std::lock_guard lock(cableMutex_);
    return cable_;
}

bool libusb_context::redial()
{
    if (cable()->isOpen())
        return false;
    skrim::UniqueFd socket = skrim::connectToSocket(qEnvironmentVariable(kFolderVariable) + kControlSocketName);
    if (!socket)
        return false;
    auto fresh = std::make_shared<skrim::Channel>(std::move(socket));
    fresh->start();
    const std::lock_guard lock(cableMutex_);
    cable_ = std::move(fresh);
    return true;
}

BusDevice libusb_context::enumerate()
{
    return cable()->call(kEnumerate).value_or(BusDevice());
}

int libusb_context::control(int address, const ControlTransfer& transfer, unsigned timeoutMs, QByteArray& read)
{
    if (callbackThread_ == std::this_thread::get_id())
        return LIBUSB_ERROR_BUSY;
    const BusReply reply = cable()->call(kControl, address, transfer).value_or(BusReply{LIBUSB_ERROR_NO_DEVICE});

    const bool timesOut = timeoutMs > 0 && unsigned(reply.waitMs) > timeoutMs;
    const auto end = Clock::now() + std::chrono::milliseconds(timesOut ? timeoutMs : reply.waitMs);
    while (Clock::now() < end) {
        std::this_thread::sleep_until(std::min(end, Clock::now() + kHotPlugInterval));
        if (enumerate().address != address)
            return LIBUSB_ERROR_NO_DEVICE;
    }
    if (timesOut)
        return LIBUSB_ERROR_TIMEOUT;
    read = reply.packets.value(0);
    return reply.status;
}

int libusb_context::changeInterface(int address, InterfaceStep step, int interface, int setting)
{
    return cable()->call(kInterface, address, step, interface, setting).value_or(LIBUSB_ERROR_NO_DEVICE);
}

int libusb_context::submit(libusb_transfer* transfer)
{
    const std::lock_guard lock(mutex_);
    Endpoint& endpoint = endpoints_[transfer->endpoint];
    const int address = transfer->dev_handle->device->description.address;
    if (endpoint.deviceGone && endpoint.deviceAddress == address)
        return LIBUSB_ERROR_NO_DEVICE;
    if (std::ranges::count(endpoint.pending, transfer, &Pending::transfer))
        return LIBUSB_ERROR_BUSY;

    // Isochronous transfers end in their time slots, with or without data, so they never time out.
    const bool canTimeOut = transfer->timeout > 0 && transfer->type == LIBUSB_TRANSFER_TYPE_BULK;
    endpoint.deviceAddress = address;
    endpoint.deviceGone = false;
    endpoint.pending.push_back({transfer, canTimeOut ? Clock::now() + std::chrono::milliseconds(transfer->timeout)
                                                     : Clock::time_point::max()});
    changed_.notify_all();
    return LIBUSB_SUCCESS;
}

int libusb_context::cancel(libusb_transfer* transfer)
{
    const std::lock_guard lock(mutex_);
    Endpoint& endpoint = endpoints_[transfer->endpoint];
    const auto pending = std::ranges::find(endpoint.pending, transfer, &Pending::transfer);
    if (pending == endpoint.pending.end() || pending->cancelled)
        return LIBUSB_ERROR_NOT_FOUND;
    pending->cancelled = true;
    endpoint.payloads.clear();
    changed_.notify_all();
    return LIBUSB_SUCCESS;
}

void libusb_context::watchHotPlug(libusb_hotplug_callback_fn callback, void* userData, bool reportPresent)
{
    hotPlugCallback_ = [=, this](libusb_device* device, libusb_hotplug_event event) {
        callback(this, device, event, userData);
    };
    lastSeen_ = reportPresent ? BusDevice() : enumerate();
    nextHotPlugLook_ = Clock::now();
}

void libusb_context::interrupt()
{
    const std::lock_guard lock(mutex_);
    interrupted_ = true;
    changed_.notify_all();
}

void libusb_context::handleEvents(const int* completed)
{
    std::unique_lock lock(mutex_);
    while (!std::exchange(interrupted_, false) && !(completed && *completed)) {
        const std::vector<libusb_transfer*> ended = takeEndedTransfers();
        const bool hotPlugDue = Clock::now() >= nextHotPlugLook_;
        if (ended.empty() && !hotPlugDue) {
            if (!readDueEndpoint(lock))
                changed_.wait_until(lock, nextDueTime());
            continue;
        }

        lock.unlock();
        callbackThread_ = std::this_thread::get_id();
        for (libusb_transfer* transfer : ended)
            transfer->callback(transfer);
        if (hotPlugDue)
            reportHotPlug();
        callbackThread_ = std::thread::id();
        return;
    }
}

std::vector<libusb_transfer*> libusb_context::takeEndedTransfers()
{
    std::vector<libusb_transfer*> ended;
    for (auto& [address, endpoint] : endpoints_) {
        std::deque<Pending> waiting;
        for (const Pending& pending : endpoint.pending) {
            pending.transfer->actual_length = 0;
            if (const auto status = tryToEnd(pending, endpoint)) {
                pending.transfer->status = *status;
                ended.push_back(pending.transfer);
            } else {
                waiting.push_back(pending);
            }
        }
        endpoint.pending = std::move(waiting);
    }
    return ended;
}

std::optional<libusb_transfer_status> libusb_context::tryToEnd(const Pending& pending, Endpoint& endpoint)
{
    if (pending.cancelled)
        return LIBUSB_TRANSFER_CANCELLED;
    if (!endpoint.payloads.isEmpty())
        return fill(*pending.transfer, endpoint.payloads);
    if (endpoint.deviceGone)
        return LIBUSB_TRANSFER_NO_DEVICE;
    if (Clock::now() >= pending.deadline)
        return LIBUSB_TRANSFER_TIMED_OUT;
    return std::nullopt;
}

bool libusb_context::readDueEndpoint(std::unique_lock<std::mutex>& lock)
{
    for (auto& [address, endpoint] : endpoints_) {
        if (endpoint.pending.empty() || Clock::now() < endpoint.nextRead)
            continue;
        const int deviceAddress = endpoint.deviceAddress;
        lock.unlock();
        const BusReply reply =
            cable()->call(kReadEndpoint, deviceAddress, address).value_or(BusReply{LIBUSB_ERROR_NO_DEVICE});
        lock.lock();
        if (!std::ranges::all_of(endpoint.pending, &Pending::cancelled))
            endpoint.payloads = reply.packets;
        endpoint.deviceGone = reply.status == LIBUSB_ERROR_NO_DEVICE;
        endpoint.nextRead = Clock::now() + std::chrono::milliseconds(reply.waitMs);
        return true;
    }
    return false;
}

void libusb_context::reportHotPlug()
{
    nextHotPlugLook_ = Clock::now() + kHotPlugInterval;
    if (redial() && lastSeen_.address) {
        // Another simulator: its device is another, whatever its address.
        libusb_device gone{*this, std::exchange(lastSeen_, BusDevice())};
        hotPlugCallback_(&gone, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT);
    }
    libusb_device now{*this, enumerate()};
    libusb_device before{*this, std::exchange(lastSeen_, now.description)};
    if (now.description.address == before.description.address)
        return;
    if (before.description.address)
        hotPlugCallback_(&before, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT);
    if (now.description.address)
        hotPlugCallback_(&now, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
}

libusb_context::Clock::time_point libusb_context::nextDueTime() const
{
    Clock::time_point due = std::min(nextHotPlugLook_, Clock::now() + kLongestSleep);
    for (const auto& [address, endpoint] : endpoints_) {
        if (!endpoint.pending.empty())
            due = std::min(due, endpoint.nextRead);
    }
    return due;
}
