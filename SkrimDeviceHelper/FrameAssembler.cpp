#include "SkrimDeviceHelper/FrameAssembler.h"

namespace skrim::helper {
namespace {

constexpr uint8_t kFrameIdBit = 0x01;
constexpr uint8_t kEndOfFrameBit = 0x02;
constexpr uint8_t kTimeStampBit = 0x04;
constexpr uint8_t kClockReferenceBit = 0x08;
constexpr uint8_t kStillImageBit = 0x20;
constexpr uint8_t kErrorBit = 0x40;

constexpr size_t kShortestHeaderBytes = 2;
constexpr char kJpegStart[] = "\xFF\xD8";

/// The least that a header must hold for the fields that it announces. Of the clock reference, four bytes will do.
size_t announcedHeaderBytes(uint8_t info)
{
    constexpr size_t kFieldBytes = 4;
    return kShortestHeaderBytes + (info & kTimeStampBit ? kFieldBytes : 0) +
           (info & kClockReferenceBit ? kFieldBytes : 0);
}

} // namespace

void FrameAssembler::addPayload(std::span<const uint8_t> payload)
{
    if (payload.empty())
        return;
    const size_t headerBytes = payload[0];
    if (headerBytes > payload.size()) {
        errorMark_ = true;
        return;
    }

    uint8_t info = 0;
    if (headerBytes >= kShortestHeaderBytes) {
        info = payload[1];
        if (info & kErrorBit)
            return payloadLost();
        if (bool(info & kFrameIdBit) != frameId_ && !collected_.isEmpty())
            publishFrame();
        frameId_ = info & kFrameIdBit;
        stillBit_ = info & kStillImageBit;
        errorMark_ |= headerBytes < announcedHeaderBytes(info);
    }

    const std::span imageBytes = payload.subspan(headerBytes);
    if (imageBytes.empty())
        return;
    append(imageBytes);
    if (info & kEndOfFrameBit)
        publishFrame();
}

void FrameAssembler::payloadLost()
{
    (collected_.isEmpty() ? lostAtStart_ : lostInside_) = true;
}

void FrameAssembler::append(std::span<const uint8_t> imageBytes)
{
    if (collected_.isEmpty())
        startedAt_ = clock_();
    if (collected_.size() + std::ssize(imageBytes) < kBufferBytes)
        collected_.append(QByteArrayView(imageBytes));
    else
        errorMark_ = true;
}

bool FrameAssembler::isDamaged() const
{
    // What is lost between two frames is mostly an idle packet; if it was the frame's beginning, that shows.
    const bool incomplete = lostInside_ || (lostAtStart_ && !collected_.startsWith(kJpegStart));
    return errorMark_ || (stillBit_ && incomplete);
}

void FrameAssembler::publishFrame()
{
    // The frame gets a copy of its exact size, and the buffer keeps its room for the next.
    const bool damaged = isDamaged();
    if (!damaged || stillBit_) {
        uvc_still_frame frame{
            .sequence = sequence_, .startedAt = startedAt_, .capture_time = clock_(), .still_image = stillBit_};
        if (!damaged)
            frame.data = QByteArray(collected_.constData(), collected_.size());
        frame.data_bytes = frame.valid_bytes = size_t(frame.data.size());
        publish_(std::move(frame));
    }
    ++sequence_;
    collected_.resize(0);
    errorMark_ = lostAtStart_ = lostInside_ = false;
}

} // namespace skrim::helper
