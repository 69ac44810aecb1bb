#include "SkrimDeviceHelper/FrameAssembler.h"
#include "SkrimDeviceHelper/StillStream.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

namespace skrim::helper {
namespace {

/// Payloads in hexadecimal, or "lost", to the frames that come out: "v" or "s" for video or still, then the bytes.
std::string framesOf(const QByteArray& payloads)
{
    QByteArrayList frames;
    FrameAssembler assembler([&](const uvc_still_frame& frame) {
        frames += (frame.still_image ? "s" : "v") + frame.data.toHex().toUpper();
    });
    for (const QByteArray& text : payloads.split(',')) {
        const QByteArray bytes = QByteArray::fromHex(text);
        if (text.trimmed() == "lost")
            assembler.payloadLost();
        else
            assembler.addPayload(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    return frames.join(' ').toStdString();
}

TEST(FrameAssembler, FramesAreCutAndJudgedByTheirPayloadHeaders)
{
    const struct {
        const char* what;
        const char* payloads;
        const char* frames;
    } cases[] = {
        {"the still bit lasts one frame", "0220 AA, 0222 BB, 0203 CC", "sAABB vCC"},
        {"a new frame id ends a frame", "0220 AA, 0201 BB, 0203 CC", "sAA vBBCC"},
        {"an end without image bytes is none", "0200 AA, 0202, , 0202 BB", "vAABB"},
        {"time stamps are skipped", "0C0E 00000000 000000000000 AA", "vAA"},
        {"a header longer than its payload", "0200 AA, 0900 BB, 0202 CC, 0203 DD", "vDD"},
        {"a header too short for its fields", "0200 AA, 020C BB, 0202 CC, 0203 DD", "vDD"},
        {"video goes on without a payload", "0200 AA, 0240 BB, lost, 0202 CC", "vAACC"},
        {"a still does not, after an error bit", "0220 AA, 0260 BB, 0222 CC, 0223 DD", "s sDD"},
        {"nor without its end", "0220 FFD8, lost, 0203 BB", "s vBB"},
        {"nor without its beginning", "lost, 0222 BB", "s"},
        {"but a packet lost before it is harmless", "lost, 0222 FFD8", "sFFD8"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(framesOf(each.payloads), each.frames) << each.what;
}

TEST(FrameAssembler, AFrameMustStayBelowTheBufferSize)
{
    std::vector<qsizetype> sizes;
    FrameAssembler assembler([&](const uvc_still_frame& frame) { sizes.push_back(frame.data.size()); });
    for (const qsizetype size : {FrameAssembler::kBufferBytes, FrameAssembler::kBufferBytes - 1}) {
        std::vector<uint8_t> payload{2, 0x02};
        payload.resize(2 + size);
        assembler.addPayload(payload);
    }
    EXPECT_EQ(sizes, std::vector{FrameAssembler::kBufferBytes - 1});
}

TEST(FrameAssembler, FramesAreNumberedAndADamagedStillHasNoValidBytes)
{
    std::vector<std::tuple<uint32_t, bool, size_t, size_t>> frames;
    FrameAssembler assembler([&](const uvc_still_frame& frame) {
        frames.emplace_back(frame.sequence, frame.still_image, frame.data_bytes, frame.valid_bytes);
    });
    const std::vector<std::vector<uint8_t>> payloads = {{2, 0x02, 1, 2, 3}, {9, 0x00, 4}, {2, 0x02, 5},
                                                        {2, 0x22, 6, 7},    {2, 0x61},    {2, 0x23, 8}};
    for (const std::vector<uint8_t>& payload : payloads)
        assembler.addPayload(payload);
    // The second frame is damaged video, dropped but counted.
    const std::vector<std::tuple<uint32_t, bool, size_t, size_t>> expected = {
        {1, false, 3, 3}, {3, true, 2, 2}, {4, true, 0, 0}};
    EXPECT_EQ(frames, expected);
}

TEST(StillStream, TheRecordOfTheStreamKeepsItsBytesAndGrowsThemForALargerFrame)
{
    const FrameShape shape{.width = 1920, .height = 1080, .frame_format = UVC_FRAME_FORMAT_MJPEG};
    const auto held = [](QByteArray bytes, bool still) {
        const size_t size = size_t(bytes.size());
        return uvc_still_frame{
            .data = bytes, .data_bytes = size, .valid_bytes = size, .sequence = uint32_t(size), .still_image = still};
    };

    uvc_still_frame record{.library_owns_data = 1};
    ASSERT_TRUE(fillFrameRecord(record, held("ABCDE", false), shape));
    const char* const firstBytes = record.data.constData();
    ASSERT_TRUE(fillFrameRecord(record, held("xyz", true), shape));
    EXPECT_EQ(record.data.constData(), firstBytes);
    EXPECT_EQ(record.validBytes(), "xyz");
    EXPECT_EQ(record.data_bytes, 3u);
    EXPECT_TRUE(record.still_image);
    EXPECT_EQ(record.sequence, 3u);
    EXPECT_EQ(std::tie(record.width, record.height, record.frame_format, record.step),
              std::tuple(1920u, 1080u, int(UVC_FRAME_FORMAT_MJPEG), size_t(0)));

    ASSERT_TRUE(fillFrameRecord(record, held("0123456789", false), shape));
    EXPECT_EQ(record.validBytes(), "0123456789");
    EXPECT_FALSE(record.still_image);

    uvc_still_frame borrowed{.data = QByteArray(4, '-')};
    EXPECT_FALSE(fillFrameRecord(borrowed, held("0123456789", false), shape));
    EXPECT_TRUE(fillFrameRecord(borrowed, held("abcd", false), shape));
    EXPECT_EQ(borrowed.validBytes(), "abcd");
}

TEST(StillStream, StillsWaitInOrderUpToABoundAndOnlyTheNewestVideoFrameWaits)
{
    const auto frame = [](uint32_t sequence, bool still, qsizetype bytes) {
        return uvc_still_frame{.data = QByteArray(bytes, 'x'), .sequence = sequence, .still_image = still};
    };
    WaitingFrames waiting;
    EXPECT_TRUE(waiting.push(frame(1, false, 10)));
    EXPECT_TRUE(waiting.push(frame(2, true, 10)));
    EXPECT_TRUE(waiting.push(frame(3, false, 10)));
    EXPECT_TRUE(waiting.push(frame(4, true, 10)));
    std::vector<uint32_t> order;
    while (std::optional<uvc_still_frame> next = waiting.pop())
        order.push_back(next->sequence);
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 3, 4})) << "the first video frame gave way to the newer one";

    // A device that marks every frame a still while its requests are slow must not fill the memory.
    constexpr qsizetype kLargeStill = 4 << 20;
    uint32_t sequence = 0;
    while (waiting.push(frame(++sequence, true, kLargeStill)))
        ASSERT_LT(sequence, 1000u);
    EXPECT_GE(sequence - 1, 15u);
    EXPECT_LE(qsizetype(sequence - 1) * kLargeStill, WaitingFrames::kMaxStillBytes);
    EXPECT_TRUE(waiting.push(frame(++sequence, false, kLargeStill))) << "the live picture goes on";
    ASSERT_EQ(waiting.pop()->sequence, 1u);
    EXPECT_TRUE(waiting.push(frame(++sequence, true, kLargeStill))) << "a still that left makes room";

    WaitingFrames empties;
    sequence = 0;
    while (empties.push(frame(++sequence, true, 0)))
        ASSERT_LT(sequence, 1'000'000u) << "nor may many small ones";
}

TEST(StillStream, AnIsochronousTransferHoldsAWholeFrameButAtMost32Packets)
{
    const struct {
        uint32_t frameBytes;
        uint64_t capacity;
        int packets;
    } cases[] = {{4096, 1024, 4},       {4097, 1024, 5},           {1, 3072, 1},         {0, 3072, 1},
                 {32 * 3072, 3072, 32}, {32 * 3072 + 1, 3072, 32}, {4'000'000, 3072, 32}};
    for (const auto& each : cases)
        EXPECT_EQ(isoPacketsPerTransfer(each.frameBytes, each.capacity), each.packets) << each.frameBytes;
}

TEST(StillStream, TheFrameFormatComesFromTheFormatDescriptor)
{
    const struct {
        uvc_vs_desc_subtype subtype;
        const char fourcc[5];
        int frameFormat;
    } cases[] = {
        {UVC_VS_FORMAT_MJPEG, "MJPG", UVC_FRAME_FORMAT_MJPEG},
        {UVC_VS_FORMAT_UNCOMPRESSED, "YUY2", UVC_FRAME_FORMAT_YUYV},
        {UVC_VS_FORMAT_UNCOMPRESSED, "UYVY", UVC_FRAME_FORMAT_UYVY},
        {UVC_VS_FORMAT_UNCOMPRESSED, "NV12", UVC_FRAME_FORMAT_UNKNOWN},
    };
    for (const auto& each : cases) {
        uvc_format_desc_t format{};
        format.bDescriptorSubtype = each.subtype;
        std::copy_n(each.fourcc, 4, format.fourccFormat);
        EXPECT_EQ(frameFormatOf(format), each.frameFormat) << each.fourcc;
    }
}

} // namespace
} // namespace skrim::helper
