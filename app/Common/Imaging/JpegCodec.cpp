#include "app/Common/Imaging/JpegCodec.h"

#include "platform/JpegScans.h"
#include "platform/JpegVerdict.h"
#include "platform/SafeFile.h"

#include <QImageReader>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace skrim {
namespace {

constexpr int kRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

QSize fitted(QSize size, QSize fitting)
{
    if (fitting.isEmpty() || size.boundedTo(fitting) == size)
        return size;
    return size.scaled(fitting, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// The smallest of the decoder's quick reductions (1/2, 1/4, 1/8) that is still at least `wanted`.
QSize decodedSize(QSize full, QSize wanted)
{
    for (const int divisor : {8, 4, 2}) {
        const QSize reduced((full.width() + divisor - 1) / divisor, (full.height() + divisor - 1) / divisor);
        if (reduced.expandedTo(wanted) == reduced)
            return reduced;
    }
    return full;
}

QImage inOurFormat(QImage image, QSize size)
{
    if (image.isNull())
        return {};
    const QImage::Format format = image.format() == QImage::Format_Grayscale8 ? image.format() : QImage::Format_RGB32;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::move(image).convertToFormat(format);
}

QImage decodeWithQt(const QByteArray& bytes, QSize fitting)
{
    // Qt's own limit refuses a page of 48 megapixels.
    static std::once_flag limitRaised;
    std::call_once(limitRaised, QImageReader::setAllocationLimit, int(kMaxPixels * sizeof(QRgb) >> 20));
    QImage image = QImage::fromData(bytes);
    const QSize size = fitted(image.size(), fitting);
    return inOurFormat(std::move(image), size);
}

/// Decodes into `image`, whose buffer is kept when it is not shared and already has the decoded size and kind.
bool decodeInto(const QByteArray& jpeg, const JpegHeader& header, QSize wanted, QImage& image)
{
    const bool grey = header.componentCount == 1;
    const QSize size = decodedSize(header.size, wanted);
    const QImage::Format format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    if (!image.isDetached() || image.size() != size || image.format() != format)
        image = QImage(size, format);
    if (image.isNull())
        return false;
    const Codec codec(tjInitDecompress(), tjDestroy);
    const int status = tjDecompress2(codec.get(), reinterpret_cast<const uchar*>(jpeg.constData()), jpeg.size(),
                                     image.bits(), image.width(), int(image.bytesPerLine()), image.height(),
                                     grey ? TJPF_GRAY : kRgb32, TJFLAG_LIMITSCANS);
    return decodedWhole(codec.get(), status, jpeg.constData(), size_t(jpeg.size()));
}

/// Encodes into `*bytes` of `*size` bytes, which the codec replaces with a larger buffer when it must, unless `flags`
/// forbid it.
bool encodeInto(const QImage& pixels, double quality, uchar** bytes, unsigned long* size, int flags)
{
    const bool grey = pixels.format() == QImage::Format_Grayscale8;
    const Codec codec(tjInitCompress(), tjDestroy);
    return tjCompress2(codec.get(), pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()), pixels.height(),
                       grey ? TJPF_GRAY : kRgb32, bytes, size, grey ? TJSAMP_GRAY : TJSAMP_420, libjpegQuality(quality),
                       flags) == 0;
}

/// The rows that go from the decoder to the encoder at a time: a row of blocks of a page of 4:2:0.
constexpr int kBandRows = 16;

/// From this quality on, TurboJPEG's encoder uses the accurate transform, below it the fast one.
constexpr int kAccurateDctQuality = 96;

/// A decoder that hands its rows to an encoder. No object with a destructor may live in a function between a `setjmp`
/// and a call into libjpeg, which leaves by a long jump when it fails.
struct BandCodec {
    BandCodec() = default;
    BandCodec(const BandCodec&) = delete;
    BandCodec& operator=(const BandCodec&) = delete;
    ~BandCodec()
    {
        if (hasEncoder)
            jpeg_destroy_compress(&encoder);
        if (hasDecoder)
            jpeg_destroy_decompress(&decoder);
    }

    std::jmp_buf failed{};
    jpeg_decompress_struct decoder{};
    jpeg_compress_struct encoder{};
    jpeg_error_mgr decoderErrors{};
    jpeg_error_mgr encoderErrors{};
    jpeg_progress_mgr progress{};
    jpeg_destination_mgr destination{};
    uchar* output = nullptr;
    unsigned long outputCapacity = 0;
    bool hasDecoder = false;
    bool hasEncoder = false;
    bool endsEarly = false; ///< The decoder warned that the file ends before its picture does.
    bool encoderWarned = false;
};

BandCodec& bandCodecOf(j_common_ptr common)
{
    return *static_cast<BandCodec*>(common->client_data);
}

void onBandError(j_common_ptr common)
{
    std::longjmp(bandCodecOf(common).failed, 1);
}

/// As `decodedWhole` judges a file: by any warning that its data ran out.
void onDecoderMessage(j_common_ptr common, int level)
{
    if (level < 0 && isEarlyEndWarning(common->err->msg_code))
        bandCodecOf(common).endsEarly = true;
}

/// A warning of TurboJPEG's encoder fails it.
void onEncoderMessage(j_common_ptr common, int level)
{
    if (level < 0)
        bandCodecOf(common).encoderWarned = true;
}

void onDecoderProgress(j_common_ptr common)
{
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMaxJpegScans)
        std::longjmp(bandCodecOf(common).failed, 1);
}

void startOutput(j_compress_ptr encoder)
{
    BandCodec& codec = bandCodecOf(reinterpret_cast<j_common_ptr>(encoder));
    codec.destination.next_output_byte = codec.output;
    codec.destination.free_in_buffer = codec.outputCapacity;
}

/// The output holds the codec's bound for any content of the picture's size, so this never happens.
boolean onOutputFull(j_compress_ptr encoder)
{
    std::longjmp(bandCodecOf(reinterpret_cast<j_common_ptr>(encoder)).failed, 1);
}

void endOutput(j_compress_ptr) {}

/// Runs `body()`; false if libjpeg failed in it. `body` may hold no object with a destructor.
template <class Body>
bool guarded(BandCodec& codec, Body&& body)
{
    if (setjmp(codec.failed))
        return false;
    body();
    return true;
}

} // namespace

int libjpegQuality(double quality)
{
    return quality > 0 ? std::max(1, qRound(100 * std::sqrt(std::min(quality, 1.0)))) : 1;
}

QImage decodeJpeg(const QByteArray& jpeg, QSize fitting)
{
    const std::optional<JpegHeader> header = parseJpegHeader(jpeg);
    if (!header || qint64(header->size.width()) * header->size.height() > kMaxPixels)
        return {};
    // Inks, which only Qt turns into RGB; its reader has no guard against scans without end, as the codec has.
    if (header->componentCount == 4)
        return hasTooManyJpegScans(jpeg) ? QImage() : decodeWithQt(jpeg, fitting);

    const QSize wanted = fitted(header->size, fitting);
    QImage image;
    return decodeInto(jpeg, *header, wanted, image) ? inOurFormat(std::move(image), wanted) : QImage();
}

QImage decodeImage(const QByteArray& bytes, QSize fitting)
{
    return bytes.startsWith("\xFF\xD8") ? decodeJpeg(bytes, fitting) : decodeWithQt(bytes, fitting);
}

QImage loadImage(const QString& path, QSize fitting)
{
    return decodeImage(readFile(path).value_or(QByteArray()), fitting);
}

QByteArray encodeJpeg(const QImage& image, double quality, const JpegMetadata& metadata)
{
    const QImage pixels = inOurFormat(image, image.size());
    if (pixels.isNull())
        return {};
    uchar* bytes = nullptr;
    unsigned long size = 0;
    const bool encoded = encodeInto(pixels, quality, &bytes, &size, 0);
    const std::unique_ptr<uchar, decltype(&tjFree)> owner(bytes, tjFree);
    if (!encoded)
        return {};
    return withJpegMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size)), metadata);
}

bool reencodesInBands(const JpegHeader& header)
{
    // Inks go through Qt, which alone turns them into RGB.
    return header.componentCount != 4 && qint64(header.size.width()) * header.size.height() <= kMaxPixels;
}

QByteArray JpegReencoder::reencode(const QByteArray& jpeg, double quality, const JpegMetadata& metadata)
{
    const std::optional<JpegHeader> header = parseJpegHeader(jpeg);
    if (!header || !reencodesInBands(*header))
        return encodeJpeg(decodeJpeg(jpeg), quality, metadata);

    // As `decodeJpeg` reads the file and `encodeJpeg` writes the picture, with TurboJPEG's settings for them.
    const bool grey = header->componentCount == 1;
    BandCodec codec;
    codec.decoder.err = jpeg_std_error(&codec.decoderErrors);
    codec.decoderErrors.error_exit = onBandError;
    codec.decoderErrors.emit_message = onDecoderMessage;
    codec.decoder.client_data = &codec;
    codec.progress.progress_monitor = onDecoderProgress;
    const bool started = guarded(codec, [&] {
        codec.hasDecoder = true;
        jpeg_create_decompress(&codec.decoder);
        codec.decoder.progress = &codec.progress;
        jpeg_mem_src(&codec.decoder, reinterpret_cast<const uchar*>(jpeg.constData()), (unsigned long)(jpeg.size()));
        jpeg_read_header(&codec.decoder, TRUE);
        codec.decoder.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_start_decompress(&codec.decoder);
    });
    if (!started)
        return {};

    const JDIMENSION width = codec.decoder.output_width;
    const int components = codec.decoder.output_components;
    band_.resize(size_t(width) * size_t(components) * kBandRows);
    JSAMPROW rows[kBandRows];
    for (int row = 0; row < kBandRows; ++row)
        rows[row] = band_.data() + size_t(row) * width * size_t(components);
    // The codec's bound for any content of this size, so that the output never has to grow while it is written.
    const unsigned long bound =
        tjBufSize(int(width), int(codec.decoder.output_height), grey ? TJSAMP_GRAY : TJSAMP_420);
    if (bound == static_cast<unsigned long>(-1))
        return {};
    if (capacity_ < bound) {
        encoded_ = {tjAlloc(int(bound)), tjFree};
        capacity_ = encoded_ ? bound : 0;
    }
    if (!encoded_)
        return {};

    const int libjpeg = libjpegQuality(quality);
    codec.encoder.err = jpeg_std_error(&codec.encoderErrors);
    codec.encoderErrors.error_exit = onBandError;
    codec.encoderErrors.emit_message = onEncoderMessage;
    codec.encoder.client_data = &codec;
    codec.destination.init_destination = startOutput;
    codec.destination.empty_output_buffer = onOutputFull;
    codec.destination.term_destination = endOutput;
    codec.output = encoded_.get();
    codec.outputCapacity = capacity_;
    const bool encoded = guarded(codec, [&] {
        codec.hasEncoder = true;
        jpeg_create_compress(&codec.encoder);
        jpeg_compress_struct& encoder = codec.encoder;
        encoder.dest = &codec.destination;
        encoder.image_width = width;
        encoder.image_height = codec.decoder.output_height;
        encoder.input_components = components;
        encoder.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, libjpeg, TRUE);
        encoder.dct_method = libjpeg >= kAccurateDctQuality ? JDCT_ISLOW : JDCT_FASTEST;
        jpeg_set_colorspace(&encoder, grey ? JCS_GRAYSCALE : JCS_YCbCr);
        // 4:2:0, or grey.
        encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = grey ? 1 : 2;
        for (int component = 1; component < encoder.num_components; ++component)
            encoder.comp_info[component].h_samp_factor = encoder.comp_info[component].v_samp_factor = 1;
        jpeg_start_compress(&encoder, TRUE);
        jpeg_decompress_struct& decoder = codec.decoder;
        while (decoder.output_scanline < decoder.output_height) {
            JDIMENSION read = 0;
            while (read < JDIMENSION(kBandRows) && decoder.output_scanline < decoder.output_height)
                read += jpeg_read_scanlines(&decoder, rows + read, kBandRows - read);
            jpeg_write_scanlines(&encoder, rows, read);
        }
        jpeg_finish_decompress(&decoder);
        jpeg_finish_compress(&encoder);
    });
    if (!encoded || codec.endsEarly || codec.encoderWarned)
        return {};
    const auto size = qsizetype(capacity_ - codec.destination.free_in_buffer);
    return withJpegMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(encoded_.get()), size), metadata);
}

} // namespace skrim
