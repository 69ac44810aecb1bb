// What the device sends on its video endpoint: UVC payloads, put together into frames, and still frames into pairs,
// both with the sizes that the device announces and by order alone.
//
// Input: eight bytes of the two announced sizes (little-endian), then steps. A step is a byte n: below 0xF0, a
// payload of the n bytes that follow; 0xF0 a payload lost on the bus; above it, that many seconds pass.

#include "SkrimDeviceHelper/FrameAssembler.h"
#include "SkrimDeviceHelper/StillPairing.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QtEndian>

namespace {

using namespace skrim::helper;

constexpr uint8_t kLostPayload = 0xF0;

/// Both stills of a delivered pair were whole frames of this stream.
void checkPair(const QByteArray& big, const QByteArray& small)
{
    FUZZ_CHECK(!big.isEmpty() && !small.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kSizesBytes = 8;
    if (size < kSizesBytes)
        return 0;
    const FileSizes announced{qFromLittleEndian<qint32>(data), qFromLittleEndian<qint32>(data + 4)};
    std::span<const uint8_t> rest(data + kSizesBytes, size - kSizesBytes);

    StillPairing bySize(1920, {.pendingSizes = [&] { return std::optional(announced); },
                               .acknowledge = [](bool) {},
                               .deliver =
                                   [&](const QByteArray& big, const QByteArray& small) {
                                       checkPair(big, small);
                                       FUZZ_CHECK(big.size() == announced.big && small.size() == announced.small);
                                   },
                               .lost = [](ShotLoss) {}});
    StillPairing byOrder(1920, {.pendingSizes = [] { return std::optional<FileSizes>(); },
                                .acknowledge = [](bool) { FUZZ_CHECK(!"acknowledged what was not announced"); },
                                .deliver = checkPair,
                                .lost = [](ShotLoss) {}});
    std::chrono::seconds passed{0};
    FrameAssembler assembler([&](const uvc_still_frame& frame) {
        FUZZ_CHECK(frame.still_image || !frame.data.isEmpty());
        FUZZ_CHECK(frame.data.size() < FrameAssembler::kBufferBytes);
        const FrameTime now = frame.startedAt + passed;
        bySize.giveUpIfOverdue(now);
        byOrder.giveUpIfOverdue(now);
        if (frame.still_image) {
            bySize.validateStillImage(frame);
            byOrder.stillImagePreview(frame);
        }
    });

    while (!rest.empty()) {
        const uint8_t step = rest[0];
        rest = rest.subspan(1);
        if (step == kLostPayload) {
            assembler.payloadLost();
        } else if (step > kLostPayload) {
            passed += std::chrono::seconds(step - kLostPayload);
        } else {
            const std::span payload = rest.first(std::min<size_t>(step, rest.size()));
            assembler.addPayload(payload);
            rest = rest.subspan(payload.size());
        }
    }
    return 0;
}
