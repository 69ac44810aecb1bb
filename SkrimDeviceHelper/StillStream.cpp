#include "SkrimDeviceHelper/StillStream.h"

#include "platform/Log.h"

#include <cstring>

namespace skrim::helper {
namespace {

constexpr int kTransferCount = 100;
constexpr uint64_t kMaxIsoPackets = 32;
constexpr unsigned kTransferTimeoutMs = 5000;

/// At frame rate 0 libuvc takes the first listed interval, and divides by zero where a range stands for the list.
bool hasIntervalRange(uvc_device_handle_t* handle, QSize frameSize)
{
    for (const uvc_format_desc_t* format = uvc_get_format_descs(handle); format; format = format->next) {
        if (format->bDescriptorSubtype != UVC_VS_FORMAT_MJPEG)
            continue;
        for (const uvc_frame_desc_t* frame = format->frame_descs; frame; frame = frame->next) {
            if (QSize(frame->wWidth, frame->wHeight) == frameSize && !frame->intervals)
                return true;
        }
    }
    return false;
}

/// From the input header of a streaming interface's first setting.
std::optional<uint8_t> videoEndpointAddress(const libusb_interface_descriptor& setting)
{
    constexpr size_t kSubtypeOffset = 2;
    constexpr size_t kEndpointOffset = 6;
    for (const std::span<const uint8_t> descriptor : classDescriptors(setting)) {
        if (descriptor.size() > kEndpointOffset && descriptor[kSubtypeOffset] == UVC_VS_INPUT_HEADER)
            return descriptor[kEndpointOffset];
    }
    return std::nullopt;
}

int capacityOfSetting(const libusb_interface_descriptor& setting, uint8_t endpointAddress)
{
    for (const libusb_endpoint_descriptor& endpoint : std::span(setting.endpoint, setting.bNumEndpoints)) {
        if (endpoint.bEndpointAddress == endpointAddress)
            return packetCapacity(endpoint);
    }
    return 0;
}

} // namespace

int isoPacketsPerTransfer(uint32_t maxVideoFrameBytes, uint64_t packetCapacity)
{
    const uint64_t packetsPerFrame = (maxVideoFrameBytes + packetCapacity - 1) / packetCapacity;
    return int(std::clamp<uint64_t>(packetsPerFrame, 1, kMaxIsoPackets));
}

int frameFormatOf(const uvc_format_desc_t& format)
{
    const struct {
        const char fourcc[5];
        uvc_frame_format code;
    } known[] = {{"MJPG", UVC_FRAME_FORMAT_MJPEG}, {"YUY2", UVC_FRAME_FORMAT_YUYV}, {"UYVY", UVC_FRAME_FORMAT_UYVY}};
    if (format.bDescriptorSubtype == UVC_VS_FORMAT_MJPEG)
        return UVC_FRAME_FORMAT_MJPEG;
    for (const auto& each : known) {
        if (std::equal(each.fourcc, each.fourcc + 4, format.fourccFormat))
            return each.code;
    }
    return UVC_FRAME_FORMAT_UNKNOWN;
}

int frameShapeOf(uvc_device_handle_t* handle, const uvc_stream_ctrl_t& control, FrameShape& shape)
{
    for (const uvc_format_desc_t* format = uvc_get_format_descs(handle); format; format = format->next) {
        if (format->bFormatIndex != control.bFormatIndex)
            continue;
        for (const uvc_frame_desc_t* frame = format->frame_descs; frame; frame = frame->next) {
            if (frame->bFrameIndex != control.bFrameIndex)
                continue;
            shape = {.width = frame->wWidth, .height = frame->wHeight, .frame_format = frameFormatOf(*format)};
            if (shape.frame_format == UVC_FRAME_FORMAT_UNKNOWN)
                return UVC_ERROR_NOT_SUPPORTED;
            shape.step = shape.frame_format == UVC_FRAME_FORMAT_YUYV ? size_t(shape.width) * 2 : 0;
            return UVC_SUCCESS;
        }
    }
    return UVC_ERROR_INVALID_PARAM;
}

bool fillFrameRecord(uvc_still_frame& record, const uvc_still_frame& held, const FrameShape& shape)
{
    const qsizetype bytes = qsizetype(held.data_bytes);
    if (record.data.size() < bytes) {
        if (!record.library_owns_data)
            return false;
        record.data.resize(bytes);
    }
    if (bytes > 0)
        std::memcpy(record.data.data(), held.data.constData(), size_t(bytes));
    record.data_bytes = held.data_bytes;
    record.valid_bytes = held.valid_bytes;
    record.width = shape.width;
    record.height = shape.height;
    record.frame_format = shape.frame_format;
    record.step = shape.step;
    record.sequence = held.sequence;
    record.startedAt = held.startedAt;
    record.capture_time = held.capture_time;
    record.still_image = held.still_image;
    return true;
}

int negotiateMjpeg(uvc_device_handle_t* handle, QSize frameSize, uvc_stream_ctrl_t& control)
{
    if (hasIntervalRange(handle, frameSize))
        return UVC_ERROR_INVALID_MODE;
    return uvc_get_stream_ctrl_format_size(handle, &control, UVC_FRAME_FORMAT_MJPEG, frameSize.width(),
                                           frameSize.height(), /*fps=*/0);
}

uvc_still_stream::uvc_still_stream(uvc_device_handle_t* handle, const libusb_config_descriptor& configuration,
                                   FrameCallback callback)
    : handle_(handle), configuration_(configuration), callback_(std::move(callback)),
      assembler_([this](uvc_still_frame frame) { publish(std::move(frame)); }, [this] { return clock_.now(); }),
      transfers_([this](const libusb_transfer& transfer) { return transferEnded(transfer); })
{
    deliveryThread_ = std::thread(&uvc_still_stream::deliverFrames, this);
}

uvc_still_stream::~uvc_still_stream()
{
    uvc_still_stop_streaming();
}

void uvc_still_stream::uvc_still_stop_streaming()
{
    transfers_.stop();
    {
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    published_.notify_all();
    if (deliveryThread_.joinable())
        deliveryThread_.join();
}

int uvc_still_stream::uvc_still_start_streaming(uvc_stream_ctrl_t control)
{
    FrameShape shape;
    int code = frameShapeOf(handle_, control, shape);
    if (code != UVC_SUCCESS)
        return code;
    {
        const std::lock_guard lock(mutex_);
        shape_ = shape;
    }
    code = acquire(committed_, [&](auto** out) { return uvc_stream_open_ctrl(handle_, out, &control); });
    if (code != UVC_SUCCESS)
        return code;

    TransferRing::Shape transfers{.transferCount = kTransferCount, .timeoutMs = kTransferTimeoutMs};
    code = chooseTransfers(control, transfers);
    if (code != UVC_SUCCESS)
        return code;

    // Fewer transfers than planned still make a stream.
    code = transfers_.start(uvc_get_libusb_handle(handle_), transfers);
    return transfers_.anySubmitted() ? UVC_SUCCESS : code;
}

int uvc_still_stream::chooseTransfers(const uvc_stream_ctrl_t& control, TransferRing::Shape& shape) const
{
    std::vector settings = alternateSettings(configuration_);
    std::erase_if(settings, [&](const auto* setting) { return setting->bInterfaceNumber != control.bInterfaceNumber; });
    const std::optional<uint8_t> endpoint = settings.empty() ? std::nullopt : videoEndpointAddress(*settings.front());
    const uint32_t payloadBytes = control.dwMaxPayloadTransferSize;
    if (!endpoint || payloadBytes == 0 || payloadBytes > FrameAssembler::kBufferBytes)
        return UVC_ERROR_INVALID_PARAM;
    shape.endpoint = *endpoint;

    const bool isBulk = settings.size() == 1;
    if (isBulk) {
        shape.packetBytes = int(payloadBytes);
        return UVC_SUCCESS;
    }
    for (const libusb_interface_descriptor* setting : settings) {
        const uint64_t capacity = capacityOfSetting(*setting, *endpoint);
        if (capacity < payloadBytes)
            continue;
        shape.packetBytes = int(capacity);
        shape.isoPackets = isoPacketsPerTransfer(control.dwMaxVideoFrameSize, capacity);
        return libusb_set_interface_alt_setting(uvc_get_libusb_handle(handle_), setting->bInterfaceNumber,
                                                setting->bAlternateSetting);
    }
    return UVC_ERROR_INVALID_MODE;
}

bool uvc_still_stream::transferEnded(const libusb_transfer& transfer)
{
    if (transfer.status != LIBUSB_TRANSFER_COMPLETED) {
        const bool wasIdle = transfer.status == LIBUSB_TRANSFER_TIMED_OUT && transfer.actual_length == 0 &&
                             transfer.num_iso_packets == 0;
        if (!wasIdle)
            assembler_.payloadLost();
        return transfer.status == LIBUSB_TRANSFER_TIMED_OUT || transfer.status == LIBUSB_TRANSFER_STALL ||
               transfer.status == LIBUSB_TRANSFER_OVERFLOW;
    }

    if (transfer.num_iso_packets == 0)
        assembler_.addPayload({transfer.buffer, size_t(transfer.actual_length)});
    for (int index = 0; index < transfer.num_iso_packets; ++index) {
        if (transfer.iso_packet_desc[index].status == LIBUSB_TRANSFER_COMPLETED)
            assembler_.addPayload(isoPacketData(transfer, index));
        else
            assembler_.payloadLost();
    }
    return true;
}

bool WaitingFrames::push(uvc_still_frame frame)
{
    if (!frame.still_image) {
        std::erase_if(frames_, [](const uvc_still_frame& older) { return !older.still_image; });
    } else {
        if (stillBytes_ + bytesOf(frame) > kMaxStillBytes)
            return false;
        stillBytes_ += bytesOf(frame);
    }
    frames_.push_back(std::move(frame));
    return true;
}

std::optional<uvc_still_frame> WaitingFrames::pop()
{
    if (frames_.empty())
        return std::nullopt;
    uvc_still_frame frame = std::move(frames_.front());
    frames_.pop_front();
    if (frame.still_image)
        stillBytes_ -= bytesOf(frame);
    return frame;
}

qsizetype WaitingFrames::bytesOf(const uvc_still_frame& still)
{
    constexpr qsizetype kRecordBytes = 1024;
    return still.data.size() + kRecordBytes;
}

void uvc_still_stream::publish(uvc_still_frame frame)
{
    const std::lock_guard lock(mutex_);
    // An overflow lasts until the stills that wait have all been handled, and is logged once.
    if (!waiting_.holdsStills())
        stillsTurnedAway_ = false;
    if (waiting_.push(std::move(frame))) {
        published_.notify_all();
    } else if (!std::exchange(stillsTurnedAway_, true)) {
        logWarning("still images come faster than they can be handled: those without room are lost");
    }
}

void uvc_still_stream::deliverFrames()
{
    std::unique_lock lock(mutex_);
    while (true) {
        std::optional<uvc_still_frame> next;
        published_.wait(lock, [&] { return (next = waiting_.pop()) || !running_; });
        if (!next)
            return;
        const uvc_still_frame held = std::move(*next);
        const bool filled = fillFrameRecord(frame_, held, shape_);
        lock.unlock();
        if (filled)
            callback_(frame_);
        lock.lock();
    }
}

} // namespace skrim::helper
