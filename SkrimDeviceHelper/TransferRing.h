#pragma once

#include "SkrimDeviceHelper/Owned.h"

#include <libusb-1.0/libusb.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace skrim::helper {

/// Keeps a number of like transfers in flight on one IN endpoint. Start and stop it off the USB event thread.
class TransferRing {
public:
    struct Shape {
        uint8_t endpoint = 0;
        int transferCount = 0;
        /// 0 for bulk transfers, which are one packet each.
        int isoPackets = 0;
        int packetBytes = 0;
        unsigned timeoutMs = 0;
    };

    /// Runs on the USB event thread for each transfer that ends, and answers whether to submit it again.
    using Completion = std::function<bool(const libusb_transfer&)>;

    explicit TransferRing(Completion completion) : completion_(std::move(completion)) {}
    ~TransferRing() { stop(); }

    /// Submits the transfers in order, up to the first that fails, and gives that one's error.
    [[nodiscard]] int start(libusb_device_handle* handle, const Shape& shape);
    [[nodiscard]] bool anySubmitted() const { return !slots_.empty(); }

    /// Returns once every transfer has ended; no completion runs after that.
    void stop();

private:
    struct Slot {
        std::unique_ptr<uint8_t[]> buffer;
        Owned<libusb_transfer, libusb_free_transfer> transfer;
    };

    static void onTransferEnded(libusb_transfer* transfer);

    Completion completion_;
    std::vector<Slot> slots_;

    std::mutex mutex_;
    std::condition_variable transferEnded_;
    bool running_ = false;
    int inFlight_ = 0;
};

/// The bytes that one packet of a finished isochronous transfer brought.
std::span<const uint8_t> isoPacketData(const libusb_transfer& transfer, int index);

} // namespace skrim::helper
