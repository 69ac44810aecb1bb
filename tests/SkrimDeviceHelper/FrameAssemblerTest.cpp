#include "SkrimDeviceHelper/FrameAssembler.h"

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

} // namespace
} // namespace skrim::helper
