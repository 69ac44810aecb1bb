#pragma once

#include "simulator/SimulatorProtocol.h"

#include <libusb-1.0/libusb.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

// The types that libusb's header leaves opaque.

struct libusb_device {
    libusb_context& context;
    const skrim::sim::BusDevice description;
    std::atomic<int> references = 1;
};

struct libusb_device_handle {
    libusb_device* device;
};

/// One connection to the simulator, with the transfers and the hot-plug callback that wait on it. As in libusb, any
/// thread may submit and cancel, and callbacks run only inside `handleEvents`, on the thread that called it.
///
/// A context that watches for hot-plug outlives its simulator as a real one outlives the devices on its bus: when the
/// simulator has gone and another answers in the folder that `kFolderVariable` names, the watch connects to that one,
/// and tells the old device as gone and the new one as arrived.
struct libusb_context {
public:
    explicit libusb_context(skrim::UniqueFd socket);

    /// With the simulator gone, these behave as if the device were unplugged.
    skrim::sim::BusDevice enumerate();
    int control(int address, const skrim::sim::ControlTransfer& transfer, unsigned timeoutMs, QByteArray& read);
    int changeInterface(int address, skrim::sim::InterfaceStep step, int interface, int setting = 0);

    int submit(libusb_transfer* transfer);
    int cancel(libusb_transfer* transfer);
    void watchHotPlug(libusb_hotplug_callback_fn callback, void* userData, bool reportPresent);

    /// Waits until there was something to do and it is done, or until interrupted.
    void handleEvents(const int* completed);
    void interrupt();

private:
    using Clock = std::chrono::steady_clock;

    struct Pending {
        libusb_transfer* transfer;
        Clock::time_point deadline;
        bool cancelled = false;
    };

    struct Endpoint {
        int deviceAddress = 0;
        std::deque<Pending> pending;
        QList<QByteArray> payloads;
        Clock::time_point nextRead;
        bool deviceGone = false;
    };

    std::vector<libusb_transfer*> takeEndedTransfers();
    std::optional<libusb_transfer_status> tryToEnd(const Pending& pending, Endpoint& endpoint);
    bool readDueEndpoint(std::unique_lock<std::mutex>& lock);
    void reportHotPlug();
    std::shared_ptr<skrim::Channel> cable() const;
    /// Connects to the simulator that answers now, when the last one has gone. True when it did.
    bool redial();
    Clock::time_point nextDueTime() const;

    mutable std::mutex cableMutex_;
    std::shared_ptr<skrim::Channel> cable_;
    std::atomic<std::thread::id> callbackThread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool interrupted_ = false;
    std::map<uint8_t, Endpoint> endpoints_;

    // Set before events are handled, then used by that thread alone.
    std::function<void(libusb_device*, libusb_hotplug_event)> hotPlugCallback_;
    skrim::sim::BusDevice lastSeen_;
    Clock::time_point nextHotPlugLook_ = Clock::time_point::max();
};
