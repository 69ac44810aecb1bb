#include "app/Managers/Device/camera/SKMJPEGDecoder.h"

#include "platform/JpegScans.h"
#include "platform/Log.h"

#include <jerror.h>
#include <jpeglib.h>
#include <turbojpeg.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <functional>

namespace skrim {
namespace {

constexpr int kBytesPerPixel = 3;
/// Above the largest still of any model; a damaged header must not claim gigabytes.
constexpr int kMaxSidePx = 8192;
/// The pictures whose memory is kept for the next frames: more than are ever on their way at once, from the decoder to
/// the view and the page finder.
constexpr size_t kKeptPictures = 6;
/// The rows decoded at a time where the picture is reduced as well: a row of blocks of a frame of 4:2:0, which stays in
/// the processor's cache until it is reduced.
constexpr int kBandRows = 16;
/// The marker that ends a picture, which cameras pad their frames before.
constexpr int kEndOfPicture = 0xd9;

/// Cameras pad their frames. Every other warning means that part of the picture is made up.
bool isHarmless(tjhandle session)
{
    return tjGetErrorCode(session) == TJERR_WARNING &&
           QByteArray(tjGetErrorStr2(session)).contains("extraneous bytes before marker 0xd9");
}

/// Decodes into `VideoFrame::painted` where `painted` gives a picture of the size asked, else into `VideoFrame::rgb`.
std::optional<VideoFrame> decompress(tjhandle session, const SharedBytes& jpeg, int leastWidth,
                                     const std::function<QImage(QSize)>& painted)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.view().data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(session, bytes, jpeg.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
        std::min(width, height) < 1 || std::max(width, height) > kMaxSidePx)
        return std::nullopt;
    if (width / 2 >= leastWidth) {
        constexpr tjscalingfactor kHalf{1, 2};
        width = TJSCALED(width, kHalf);
        height = TJSCALED(height, kHalf);
    }

    VideoFrame frame{{width, height}, {}, jpeg};
    unsigned char* pixels = nullptr;
    int pitch = 0;
    // The painter's 32-bit pixels lie in memory as blue, green, red and a fourth byte, which the decoder fills with
    // 255.
    if (painted) {
        frame.painted = painted({width, height});
        if (frame.painted.isNull())
            return std::nullopt;
        pixels = frame.painted.bits();
        pitch = int(frame.painted.bytesPerLine());
    } else {
        frame.rgb = QByteArray(qsizetype(width) * height * kBytesPerPixel, Qt::Uninitialized);
        pixels = reinterpret_cast<unsigned char*>(frame.rgb.data());
    }
    // A progressive frame could repeat its scans without end, each a pass over the picture; the page decoder's guard
    // stops at 500, which no camera comes near.
    if (tjDecompress2(session, bytes, jpeg.size(), pixels, width, pitch, height, painted ? TJPF_BGRX : TJPF_RGB,
                      TJFLAG_LIMITSCANS) != 0 &&
        !isHarmless(session))
        return std::nullopt;
    return frame;
}

VideoFrame scaled(const VideoFrame& frame, QSize size)
{
    if (!frame.painted.isNull())
        return {.size = size, .jpeg = frame.jpeg, .painted = frame.painted.scaled(size)};
    const QImage image = frame.image().scaled(size).convertToFormat(QImage::Format_RGB888);
    VideoFrame result{size, {}, frame.jpeg};
    for (int row = 0; row < size.height(); ++row)
        result.rgb.append(reinterpret_cast<const char*>(image.constScanLine(row)), size.width() * kBytesPerPixel);
    return result;
}

#if defined(__SSE2__)
/// `halve`'s pixels of a row of the painter's pixels (blue, green, red and a fourth byte), four at a time: the first of
/// `wholePairs` that it leaves to the rest of `halve`.
int halveFourAtATime(const uchar* top, const uchar* bottom, uchar* out, int wholePairs)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    // The means of the four pixels from `at` of each row and the four after them: two pixels of the picture's half.
    const auto means = [&](int at) {
        const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + at));
        const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + at));
        const __m128i first = _mm_add_epi16(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero));
        const __m128i second = _mm_add_epi16(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero));
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
        return _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
    };
    int x = 0;
    for (; x + 4 <= wholePairs; x += 4) {
        alignas(16) std::array<uint32_t, 4> four{};
        _mm_store_si128(reinterpret_cast<__m128i*>(four.data()), _mm_packus_epi16(means(8 * x), means(8 * x + 16)));
        for (int i = 0; i < 4; ++i) {
            uchar* pixel = out + (x + i) * kBytesPerPixel;
            pixel[0] = uchar(four[size_t(i)] >> 16);
            pixel[1] = uchar(four[size_t(i)] >> 8);
            pixel[2] = uchar(four[size_t(i)]);
        }
    }
    return x;
}

// The processor's byte shuffles (SSSE3) take the place of `halveFourAtATime`'s unpacking and its stores byte by byte,
// and of the packed pixels' sums one by one. Each is a function of its own: a lambda would not take their target.

/// Of the 16 bytes that `row` begins with, the channels of two pixels added, as 16 bits, as `pairing` puts each channel
/// of one beside the same of the other.
__attribute__((target("ssse3"))) __m128i pairSums(const uchar* row, __m128i pairing)
{
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
    return _mm_maddubs_epi16(_mm_shuffle_epi8(pixels, pairing), _mm_set1_epi8(1));
}

/// The means of the four pixels of each pair that `pairing` takes from both rows.
__attribute__((target("ssse3"))) __m128i shuffledMeans(const uchar* top, const uchar* bottom, __m128i pairing)
{
    const __m128i sums = _mm_add_epi16(pairSums(top, pairing), pairSums(bottom, pairing));
    return _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(2)), 2);
}

/// `halve`'s pixels of a row, four at a time, the same bytes, of the painter's pixels (`kInBytes` 4: blue, green, red
/// and a fourth byte) or of packed ones (3: red, green and blue): the first of `wholePairs` that it leaves to the rest
/// of `halve`.
template <int kInBytes>
__attribute__((target("ssse3"))) int halveFourAtATimeByShuffles(const uchar* top, const uchar* bottom, uchar* out,
                                                                int wholePairs)
{
    static_assert(kInBytes == 3 || kInBytes == 4);
    constexpr bool kPainted = kInBytes == 4;
    // Two loads of 16 bytes for four pixels of the half, each giving two of them: the second begins where it ends at
    // the last byte of the eight pixels that they cover, so that it reads nothing past them.
    constexpr int kSecondAt = kPainted ? 16 : 8;
    const __m128i first = kPainted ? _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15)
                                   : _mm_setr_epi8(0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11, -1, -1, -1, -1);
    const __m128i second = kPainted ? first : _mm_setr_epi8(4, 7, 5, 8, 6, 9, 10, 13, 11, 14, 12, 15, -1, -1, -1, -1);
    // Of the four means: red, green and blue of each.
    const __m128i toRgb = kPainted ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                                   : _mm_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1);
    int x = 0;
    for (; x + 4 <= wholePairs; x += 4) {
        const int at = 2 * x * kInBytes;
        const __m128i four = _mm_packus_epi16(shuffledMeans(top + at, bottom + at, first),
                                              shuffledMeans(top + at + kSecondAt, bottom + at + kSecondAt, second));
        const __m128i rgb = _mm_shuffle_epi8(four, toRgb);
        // Twelve bytes, none past them: the row may end there.
        uchar* pixel = out + x * kBytesPerPixel;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel), rgb);
        const int last = _mm_cvtsi128_si32(_mm_srli_si128(rgb, 8));
        std::memcpy(pixel + 8, &last, sizeof last);
    }
    return x;
}

bool shufflesBytes()
{
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    return shuffles;
}
#endif

std::atomic<SKMJPEGDecoder::HalvingSteps> halvingSteps{SKMJPEGDecoder::HalvingSteps::All};

/// Of a picture whose pixels are `kInBytes` long, red at `kRed` and blue at `kBlue`: `to`'s `height` rows of `width`
/// pixels, each the mean of the four that it covers, the last column and row of an odd picture twice.
template <int kInBytes, int kRed, int kBlue>
void halve(const uchar* from, qsizetype fromPitch, QSize fromSize, uchar* to, QSize size)
{
    const int wholePairs = fromSize.width() / 2;
#if defined(__SSE2__)
    const SKMJPEGDecoder::HalvingSteps steps = halvingSteps.load(std::memory_order_relaxed);
    const bool shuffles = steps == SKMJPEGDecoder::HalvingSteps::All && shufflesBytes();
#endif
    for (int y = 0; y < size.height(); ++y) {
        const uchar* top = from + fromPitch * (2 * y);
        const uchar* bottom = from + fromPitch * std::min(2 * y + 1, fromSize.height() - 1);
        uchar* out = to + qsizetype(y) * size.width() * kBytesPerPixel;
        const auto mean = [&](int x, int left, int right) {
            const auto channel = [&](int in) {
                return uchar((top[left + in] + top[right + in] + bottom[left + in] + bottom[right + in] + 2) >> 2);
            };
            uchar* pixel = out + x * kBytesPerPixel;
            pixel[0] = channel(kRed);
            pixel[1] = channel(1);
            pixel[2] = channel(kBlue);
        };
        int x = 0;
#if defined(__SSE2__)
        if (steps != SKMJPEGDecoder::HalvingSteps::None) {
            if constexpr (kInBytes == 4 && kRed == 2 && kBlue == 0)
                x = shuffles ? halveFourAtATimeByShuffles<4>(top, bottom, out, wholePairs)
                             : halveFourAtATime(top, bottom, out, wholePairs);
            else if constexpr (kInBytes == 3 && kRed == 0 && kBlue == 2)
                x = shuffles ? halveFourAtATimeByShuffles<3>(top, bottom, out, wholePairs) : 0;
        }
#endif
        for (; x < wholePairs; ++x)
            mean(x, 2 * x * kInBytes, (2 * x + 1) * kInBytes);
        if (wholePairs < size.width())
            mean(wholePairs, 2 * wholePairs * kInBytes, 2 * wholePairs * kInBytes);
    }
}

/// A decoding by libjpeg's rows, so that each band of them is reduced while it is still in the processor's cache: a
/// whole picture, decoded and then reduced, is read back from memory. It decodes as TurboJPEG does, with the same
/// pixels. No object with a destructor may live in a function between a `setjmp` and a call into libjpeg, which leaves
/// by a long jump when it fails.
struct BandDecoder {
    BandDecoder() = default;
    BandDecoder(const BandDecoder&) = delete;
    BandDecoder& operator=(const BandDecoder&) = delete;
    ~BandDecoder()
    {
        if (created)
            jpeg_destroy_decompress(&decoder);
    }

    std::jmp_buf failed{};
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    bool created = false;
    /// A warning other than that of a camera's padding: part of the picture is made up.
    bool madeUp = false;
};

BandDecoder& bandDecoderOf(j_common_ptr common)
{
    return *static_cast<BandDecoder*>(common->client_data);
}

void onBandError(j_common_ptr common)
{
    std::longjmp(bandDecoderOf(common).failed, 1);
}

void onBandMessage(j_common_ptr common, int level)
{
    const jpeg_error_mgr& errors = *common->err;
    if (level < 0 && !(errors.msg_code == JWRN_EXTRANEOUS_DATA && errors.msg_parm.i[1] == kEndOfPicture))
        bandDecoderOf(common).madeUp = true;
}

void onBandProgress(j_common_ptr common)
{
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMaxJpegScans)
        std::longjmp(bandDecoderOf(common).failed, 1);
}

/// Runs `body()`; false if libjpeg failed in it. `body` may hold no object with a destructor.
template <class Body>
bool guarded(BandDecoder& codec, Body&& body)
{
    if (setjmp(codec.failed))
        return false;
    body();
    return true;
}

} // namespace

void SKMJPEGDecoder::SessionCloser::operator()(void* session) const
{
    tjDestroy(session);
}

SKMJPEGDecoder::SKMJPEGDecoder(QSize videoSize, bool painted)
    : videoSize_(videoSize), painted_(painted), session_(tjInitDecompress())
{
    if (!session_)
        logInfo("Init decoder session failed status= %d", -1);
}

std::optional<VideoFrame> SKMJPEGDecoder::decode(const SharedBytes& jpeg)
{
    const std::optional<VideoFrame> frame = decodeReduced(jpeg, kMaxSidePx);
    return !frame || frame->size == videoSize_ || videoSize_.isEmpty() ? frame : scaled(*frame, videoSize_);
}

SKMJPEGDecoder::Both SKMJPEGDecoder::decodeBoth(const SharedBytes& jpeg, int leastWidth)
{
    BandDecoder codec;
    codec.decoder.err = jpeg_std_error(&codec.errors);
    codec.errors.error_exit = onBandError;
    codec.errors.emit_message = onBandMessage;
    codec.decoder.client_data = &codec;
    codec.progress.progress_monitor = onBandProgress;
    const auto failed = [&] {
        char message[JMSG_LENGTH_MAX] = {};
        if (codec.created)
            (*codec.errors.format_message)(reinterpret_cast<j_common_ptr>(&codec.decoder), message);
        logInfo("Decode failed status=%d(Bad data): %@", -1, message);
        return Both();
    };
    const bool headerRead = guarded(codec, [&] {
        codec.created = true;
        jpeg_create_decompress(&codec.decoder);
        codec.decoder.progress = &codec.progress;
        jpeg_mem_src(&codec.decoder, reinterpret_cast<const uchar*>(jpeg.view().data()), (unsigned long)(jpeg.size()));
        jpeg_read_header(&codec.decoder, TRUE);
    });
    if (!headerRead || std::min(codec.decoder.image_width, codec.decoder.image_height) < 1 ||
        std::max(codec.decoder.image_width, codec.decoder.image_height) > JDIMENSION(kMaxSidePx))
        return failed();
    const bool started = guarded(codec, [&] {
        codec.decoder.out_color_space = painted_ ? JCS_EXT_BGRX : JCS_RGB;
        jpeg_start_decompress(&codec.decoder);
    });
    if (!started)
        return failed();

    const QSize size(int(codec.decoder.output_width), int(codec.decoder.output_height));
    VideoFrame picture{size, {}, jpeg};
    uchar* pixels = nullptr;
    qsizetype pitch = qsizetype(size.width()) * kBytesPerPixel;
    if (painted_) {
        picture.painted = pictureOf(size);
        if (picture.painted.isNull())
            return failed();
        pixels = picture.painted.bits();
        pitch = picture.painted.bytesPerLine();
    } else {
        picture.rgb = QByteArray(pitch * size.height(), Qt::Uninitialized);
        pixels = reinterpret_cast<uchar*>(picture.rgb.data());
    }
    const bool halves = size.width() / 2 >= leastWidth;
    const QSize halfSize((size.width() + 1) / 2, (size.height() + 1) / 2);
    VideoFrame half{halfSize, {}, jpeg};
    uchar* halfPixels = nullptr;
    if (halves) {
        std::tie(halfPixels, half.rgb) =
            reducedMemoryOf(qsizetype(halfSize.width()) * halfSize.height() * kBytesPerPixel);
        if (!halfPixels)
            return failed();
    }
    const bool read = guarded(codec, [&] {
        JSAMPROW rows[kBandRows];
        while (codec.decoder.output_scanline < codec.decoder.output_height) {
            const int first = int(codec.decoder.output_scanline);
            const int bandRows = std::min(kBandRows, size.height() - first);
            for (int row = 0; row < bandRows; ++row)
                rows[row] = pixels + pitch * (first + row);
            for (int done = 0; done < bandRows;) {
                const JDIMENSION got = jpeg_read_scanlines(&codec.decoder, rows + done, JDIMENSION(bandRows - done));
                if (got == 0)
                    std::longjmp(codec.failed, 1);
                done += int(got);
            }
            // Each band begins on an even row, so that its rows pair as the whole picture's do.
            if (halves) {
                uchar* to = halfPixels + qsizetype(first / 2) * halfSize.width() * kBytesPerPixel;
                const QSize band(size.width(), bandRows), reducedBand(halfSize.width(), (bandRows + 1) / 2);
                if (painted_)
                    halve<4, 2, 0>(rows[0], pitch, band, to, reducedBand);
                else
                    halve<3, 0, 2>(rows[0], pitch, band, to, reducedBand);
            }
        }
        jpeg_finish_decompress(&codec.decoder);
    });
    if (!read || codec.madeUp)
        return failed();
    return {size == videoSize_ || videoSize_.isEmpty() ? picture : scaled(picture, videoSize_),
            halves ? std::move(half) : picture};
}

void SKMJPEGDecoder::setHalvingSteps(HalvingSteps steps)
{
    halvingSteps.store(steps, std::memory_order_relaxed);
}

std::optional<VideoFrame> SKMJPEGDecoder::decodeReduced(const SharedBytes& jpeg, int leastWidth)
{
    const auto picture = [this](QSize size) { return pictureOf(size); };
    std::optional<VideoFrame> frame =
        session_ ? decompress(session_.get(), jpeg, leastWidth, painted_ ? picture : std::function<QImage(QSize)>())
                 : std::nullopt;
    if (!frame)
        logInfo("Decode failed status=%d(Bad data): %@", -1, tjGetErrorStr2(session_.get()));
    return frame;
}

QImage SKMJPEGDecoder::pictureOf(QSize size)
{
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    std::shared_ptr<QByteArray> memory;
    // A picture that no frame holds any more stays free: only this thread hands it out again.
    const auto kept = std::ranges::find_if(pictureMemory_, [bytes](const std::shared_ptr<QByteArray>& picture) {
        return picture.use_count() == 1 && picture->size() == bytes;
    });
    if (kept != pictureMemory_.end()) {
        // What the last holder did with it comes before what is written now.
        std::atomic_thread_fence(std::memory_order_acquire);
        memory = *kept;
    } else {
        memory = std::make_shared<QByteArray>(bytes, Qt::Uninitialized);
        if (memory->size() != bytes)
            return {};
        std::erase_if(pictureMemory_,
                      [](const std::shared_ptr<QByteArray>& picture) { return picture.use_count() == 1; });
        if (pictureMemory_.size() < kKeptPictures)
            pictureMemory_.push_back(memory);
    }
    const auto release = [](void* holder) { delete static_cast<std::shared_ptr<QByteArray>*>(holder); };
    return QImage(reinterpret_cast<uchar*>(memory->data()), size.width(), size.height(), qsizetype(size.width()) * 4,
                  QImage::Format_RGB32, release, new std::shared_ptr<QByteArray>(memory));
}

std::pair<uchar*, QByteArray> SKMJPEGDecoder::reducedMemoryOf(qsizetype bytes)
{
    // An array that no frame shares any more stays so: only this thread hands it out again.
    const auto kept = std::ranges::find_if(
        reducedMemory_, [bytes](const QByteArray& memory) { return memory.isDetached() && memory.size() == bytes; });
    if (kept != reducedMemory_.end()) {
        std::atomic_thread_fence(std::memory_order_acquire);
        return {reinterpret_cast<uchar*>(kept->data()), *kept};
    }
    QByteArray memory(bytes, Qt::Uninitialized);
    if (memory.size() != bytes)
        return {};
    // Before the array is shared, which would make it copy itself for a writer.
    auto* pixels = reinterpret_cast<uchar*>(memory.data());
    std::erase_if(reducedMemory_, [](const QByteArray& held) { return held.isDetached(); });
    if (reducedMemory_.size() < kKeptPictures)
        reducedMemory_.push_back(memory);
    return {pixels, memory};
}

} // namespace skrim
