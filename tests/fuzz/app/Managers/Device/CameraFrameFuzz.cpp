// A frame of the system camera's stream, as the driver hands it in a buffer, read as the stream's thread reads it.
//
// Byte 0 sets the format: bits 0-1 MJPEG told with its own length, MJPEG told with the whole buffer's, YUYV or NV12;
// bits 2-3 the stream's size, 64x48, 66x50, 160x120 or 2x2; bits 4-7 the bytes after each line of an uncompressed
// frame, in fours. The rest is the buffer. An MJPEG frame told with its own length is read past the pictures cut short
// before the one that it holds whole, as a buffer that a camera's unchanged frame id left two pictures in.

#include "app/Managers/Device/camera/CaptureSession.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QSize>

#include <linux/videodev2.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace skrim;
    if (size < 1)
        return 0;
    static constexpr QSize kSizes[] = {{64, 48}, {66, 50}, {160, 120}, {2, 2}};
    const int format = data[0] & 3;
    const QSize streamSize = kSizes[(data[0] >> 2) & 3];
    const uint8_t* bytes = data + 1;
    const size_t count = size - 1;
    QSize sentSize;
    SampleBuffer sample;
    if (format < 2) {
        const uint8_t* from = format == 0 ? pastPicturesCutShort(bytes, count) : bytes;
        FUZZ_CHECK(from >= bytes && from <= bytes + count);
        sample = sampleBufferOf(V4L2_PIX_FMT_MJPEG, streamSize, from, count - size_t(from - bytes), &sentSize);
    } else {
        const size_t bytesPerLine = size_t(streamSize.width()) * (format == 2 ? 2 : 1) + size_t(data[0] >> 4) * 4;
        sample = sampleBufferOf(format == 2 ? V4L2_PIX_FMT_YUYV : V4L2_PIX_FMT_NV12, streamSize, bytes, count,
                                &sentSize, bytesPerLine);
    }
    if (sample.isValid())
        FUZZ_CHECK(!sample.image().isNull());
    return 0;
}
