#include "SkrimDeviceHelper/TransferRing.h"

namespace skrim::helper {

int TransferRing::start(libusb_device_handle* handle, const Shape& shape)
{
    const std::lock_guard lock(mutex_);
    running_ = true;
    const int bufferBytes = shape.packetBytes * std::max(shape.isoPackets, 1);
    for (int index = 0; index < shape.transferCount; ++index) {
        Slot slot{std::make_unique_for_overwrite<uint8_t[]>(bufferBytes)};
        slot.transfer.reset(libusb_alloc_transfer(shape.isoPackets));
        libusb_transfer* transfer = slot.transfer.get();
        if (!transfer)
            return LIBUSB_ERROR_NO_MEM;

        if (shape.isoPackets > 0) {
            libusb_fill_iso_transfer(transfer, handle, shape.endpoint, slot.buffer.get(), bufferBytes, shape.isoPackets,
                                     onTransferEnded, this, shape.timeoutMs);
            libusb_set_iso_packet_lengths(transfer, shape.packetBytes);
        } else {
            libusb_fill_bulk_transfer(transfer, handle, shape.endpoint, slot.buffer.get(), bufferBytes, onTransferEnded,
                                      this, shape.timeoutMs);
        }
        if (const int code = libusb_submit_transfer(transfer); code != LIBUSB_SUCCESS)
            return code;
        slots_.push_back(std::move(slot));
        ++inFlight_;
    }
    return LIBUSB_SUCCESS;
}

void TransferRing::stop()
{
    std::unique_lock lock(mutex_);
    running_ = false;
    // A transfer that cannot be cancelled has ended or is about to: libusb calls back for it all the same.
    for (const Slot& slot : slots_)
        libusb_cancel_transfer(slot.transfer.get());
    transferEnded_.wait(lock, [this] { return inFlight_ == 0; });
    slots_.clear();
}

void TransferRing::onTransferEnded(libusb_transfer* transfer)
{
    auto& self = *static_cast<TransferRing*>(transfer->user_data);
    const bool again = self.completion_(*transfer);

    const std::lock_guard lock(self.mutex_);
    if (again && self.running_ && libusb_submit_transfer(transfer) == LIBUSB_SUCCESS)
        return;
    --self.inFlight_;
    self.transferEnded_.notify_all();
}

std::span<const uint8_t> isoPacketData(const libusb_transfer& transfer, int index)
{
    return {transfer.buffer + size_t(index) * transfer.iso_packet_desc[0].length,
            transfer.iso_packet_desc[index].actual_length};
}

} // namespace skrim::helper
