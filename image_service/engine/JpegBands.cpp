#include "image_service/engine/JpegBands.h"

#include "image_service/engine/HuffmanBand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <future>
#include <vector>

#include <jpeglib.h>

/// libjpeg's entropy coder, as its internal header has declared it since version 6: the encoder hands it the quantised
/// blocks of each MCU in turn. A band's encoder is given one that keeps them instead.
struct jpeg_entropy_encoder {
    void (*start_pass)(j_compress_ptr info, boolean gather_statistics);
    boolean (*encode_mcu)(j_compress_ptr info, JBLOCKROW* blocks);
    void (*finish_pass)(j_compress_ptr info);
};

namespace skrim::engine {
namespace {

/// Stepping over a row costs the entropy decoding of its blocks, about this share of decoding it.
constexpr double kSkippedRowCost = 0.42;

/// What `client_data` of a decoder or encoder points to.
struct Guard {
    std::jmp_buf failed{};
    bool warned = false;
};

struct Decoder : Guard {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
};

void onError(j_common_ptr common)
{
    std::longjmp(static_cast<Guard*>(common->client_data)->failed, 1);
}

void onMessage(j_common_ptr common, int level)
{
    if (level < 0)
        static_cast<Guard*>(common->client_data)->warned = true;
}

/// What the file is, before anything of the scan is decoded.
struct Layout {
    int width = 0;
    int height = 0;
    int bandRows = 0; ///< The rows of one row of blocks, at which bands start.
    bool suits = false;
};

/// Runs `body()` with `codec`'s errors and warnings caught; false if it failed or warned. `body` creates the codec's
/// `info` first; it is destroyed after. No object with a destructor may live in `body` across a call into libjpeg,
/// which leaves by a long jump when it fails.
template <class Codec, class Body>
bool guarded(Codec& codec, Body&& body)
{
    codec.info.err = jpeg_std_error(&codec.errors);
    codec.errors.error_exit = onError;
    codec.errors.emit_message = onMessage;
    codec.info.client_data = static_cast<Guard*>(&codec);
    if (setjmp(codec.failed)) {
        jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec.info));
        return false;
    }
    body();
    jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec.info));
    return !codec.warned;
}

/// Runs `body(decoder)` on a decoder of `bytes`; false if it failed or warned. No object with a destructor may live
/// in `body` across a call into the decoder, which leaves by a long jump when it fails.
template <class Body>
bool withDecoder(std::span<const unsigned char> bytes, Body&& body)
{
    Decoder decoder;
    return guarded(decoder, [&] {
        jpeg_create_decompress(&decoder.info);
        jpeg_mem_src(&decoder.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&decoder.info, TRUE);
        body(decoder.info);
    });
}

Layout layoutOf(std::span<const unsigned char> bytes, int channels)
{
    Layout layout;
    const bool read = withDecoder(bytes, [&](jpeg_decompress_struct& info) {
        const bool colour = info.jpeg_color_space == JCS_YCbCr && info.num_components == 3 && channels == 3;
        const bool grey = info.jpeg_color_space == JCS_GRAYSCALE && info.num_components == 1 && channels == 1;
        layout = {int(info.image_width), int(info.image_height), info.max_v_samp_factor * DCTSIZE,
                  (colour || grey) && !info.progressive_mode && !info.arith_code && info.data_precision == 8};
    });
    return read ? layout : Layout{};
}

/// Decodes rows [first, last) of the file into `image`.
bool decodeRows(std::span<const unsigned char> bytes, cv::Mat& image, int first, int last)
{
    return withDecoder(bytes, [&](jpeg_decompress_struct& info) {
        info.out_color_space = image.channels() == 3 ? JCS_EXT_BGR : JCS_GRAYSCALE;
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&info);
        if (first > 0)
            jpeg_skip_scanlines(&info, JDIMENSION(first));
        while (int(info.output_scanline) < last) {
            JSAMPROW row = image.ptr(int(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_abort_decompress(&info);
    });
}

/// Where each band starts, so that all end together: a band pays for stepping over the rows above it.
std::vector<int> bandStarts(const Layout& layout, int bands)
{
    const double keep = 1 - kSkippedRowCost;
    const double rowsPerBand = layout.height * kSkippedRowCost / (1 - std::pow(keep, bands));
    std::vector<int> starts{0};
    double start = 0;
    for (int band = 1; band < bands; ++band) {
        start = start * keep + rowsPerBand;
        starts.push_back(int(start) / layout.bandRows * layout.bandRows);
    }
    starts.push_back(layout.height);
    return starts;
}

/// An MCU's blocks of each component, as the encoder lays them out: `blocksPerMcu[c]` blocks of component c in turn.
struct BlockLayout {
    int mcuPx = 0; ///< An MCU's width and height in pixels.
    int mcusPerRow = 0;
    int mcuRows = 0;
    int components = 0;
    std::array<int, 3> blocksPerMcu{};
};

BlockLayout blockLayoutOf(const cv::Mat& image)
{
    const bool grey = image.channels() == 1;
    BlockLayout layout;
    layout.mcuPx = grey ? DCTSIZE : 2 * DCTSIZE;
    layout.mcusPerRow = (image.cols + layout.mcuPx - 1) / layout.mcuPx;
    layout.mcuRows = (image.rows + layout.mcuPx - 1) / layout.mcuPx;
    layout.components = image.channels();
    layout.blocksPerMcu = grey ? std::array{1, 0, 0} : std::array{4, 1, 1};
    return layout;
}

struct Encoder : Guard {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    HuffmanBand* coder = nullptr;
};

/// Keeps what the encoder writes before its end marker, which with `codeMcu` in place of its coder is its headers: the
/// picture's too, but for its height.
struct Headers : jpeg_destination_mgr {
    std::array<JOCTET, 4096> buffer{};
    std::vector<JOCTET>* kept = nullptr; ///< Null to keep nothing.

    Headers()
    {
        init_destination = [](j_compress_ptr info) { static_cast<Headers*>(info->dest)->restart(); };
        empty_output_buffer = [](j_compress_ptr info) -> boolean {
            auto& self = *static_cast<Headers*>(info->dest);
            self.keep(self.buffer.size());
            self.restart();
            return TRUE;
        };
        term_destination = [](j_compress_ptr) {};
    }

    void restart()
    {
        next_output_byte = buffer.data();
        free_in_buffer = buffer.size();
    }

    void keep(size_t count) const
    {
        if (kept)
            kept->insert(kept->end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(count));
    }
};

/// Runs `body(encoder)` on a new encoder; false if it failed or warned. No object with a destructor may live in `body`
/// across a call into the encoder, which leaves by a long jump when it fails.
template <class Body>
bool withEncoder(Body&& body)
{
    Encoder encoder;
    return guarded(encoder, [&] {
        jpeg_create_compress(&encoder.info);
        body(encoder);
    });
}

/// The settings of TurboJPEG's encoder for BGR at 4:2:0 or grey, with the accurate transform.
void setParameters(jpeg_compress_struct& info, int width, int height, int channels, int quality)
{
    const bool grey = channels == 1;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = channels;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    jpeg_set_colorspace(&info, grey ? JCS_GRAYSCALE : JCS_YCbCr);
    if (!grey) {
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 2;
        for (int component : {1, 2})
            info.comp_info[component].h_samp_factor = info.comp_info[component].v_samp_factor = 1;
    }
}

boolean codeMcu(j_compress_ptr info, JBLOCKROW* blocks)
{
    static_cast<Encoder*>(static_cast<Guard*>(info->client_data))->coder->code(blocks);
    return TRUE;
}

/// Whether the encoder cuts its scan into MCUs as `layout` says, with the standard tables of a baseline file.
bool cutsAsLaidOut(const jpeg_compress_struct& info, const BlockLayout& layout)
{
    if (int(info.MCUs_per_row) != layout.mcusPerRow || info.comps_in_scan != layout.components ||
        info.blocks_in_MCU != layout.blocksPerMcu[0] + layout.blocksPerMcu[1] + layout.blocksPerMcu[2] ||
        info.restart_interval != 0 || info.optimize_coding || info.arith_code || info.progressive_mode)
        return false;
    for (int component = 0; component < layout.components; ++component) {
        const jpeg_component_info& each = *info.cur_comp_info[component];
        if (each.component_index != component || each.MCU_width * each.MCU_height != layout.blocksPerMcu[component] ||
            each.dc_tbl_no > 1 || each.ac_tbl_no > 1 || !info.dc_huff_tbl_ptrs[each.dc_tbl_no] ||
            !info.ac_huff_tbl_ptrs[each.ac_tbl_no])
            return false;
    }
    return true;
}

/// Transforms, quantises and codes the MCU rows [first, last) of `image`; `headers`, if given, receives what the
/// encoder writes before the scan.
bool encodeBand(const cv::Mat& image, int quality, const BlockLayout& layout, HuffmanBand& coder, int first, int last,
                std::vector<JOCTET>* headers)
{
    const int top = first * layout.mcuPx;
    const int bottom = std::min(last * layout.mcuPx, image.rows);
    std::vector<JSAMPROW> pixels(size_t(bottom - top));
    for (int y = top; y < bottom; ++y)
        pixels[size_t(y - top)] = const_cast<JSAMPROW>(image.ptr(y));
    coder.reserve(size_t(bottom - top) * size_t(image.cols) * size_t(image.channels()) / 8);
    Headers destination;
    destination.kept = headers;
    bool cuts = false;
    const bool encoded = withEncoder([&](Encoder& encoder) {
        jpeg_compress_struct& info = encoder.info;
        setParameters(info, image.cols, bottom - top, image.channels(), quality);
        info.dest = &destination;
        encoder.coder = &coder;
        jpeg_start_compress(&info, TRUE);
        cuts = cutsAsLaidOut(info, layout);
        if (!cuts)
            return;
        coder.takeTables(info);
        info.entropy->encode_mcu = codeMcu;
        info.entropy->finish_pass = [](j_compress_ptr) {};
        while (info.next_scanline < info.image_height)
            jpeg_write_scanlines(&info, pixels.data() + info.next_scanline, info.image_height - info.next_scanline);
        // The frame and scan headers are written with the first rows; nothing else has been written since.
        destination.keep(destination.buffer.size() - destination.free_in_buffer);
        destination.kept = nullptr;
        jpeg_finish_compress(&info);
    });
    return encoded && cuts && coder.mcus() == (last - first) * layout.mcusPerRow;
}

/// Sets the picture's height in the frame header that `headers` hold; false if they hold none.
bool setHeight(std::vector<JOCTET>& headers, int height)
{
    constexpr JOCTET kStartOfBaselineFrame = 0xC0;
    for (size_t at = 2; at + 9 <= headers.size() && headers[at] == 0xFF;) {
        if (headers[at + 1] == kStartOfBaselineFrame) {
            headers[at + 5] = JOCTET(height >> 8);
            headers[at + 6] = JOCTET(height & 0xFF);
            return true;
        }
        at += 2 + (size_t(headers[at + 2]) << 8 | headers[at + 3]);
    }
    return false;
}

bool encodeBands(const cv::Mat& image, int quality, const BlockLayout& layout, std::vector<HuffmanBand>& coders,
                 std::vector<JOCTET>& headers)
{
    const int bands = int(coders.size());
    const int rows = layout.mcuRows;
    const auto start = [&](int band) { return band * rows / bands; };
    std::vector<std::future<bool>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, encodeBand, std::cref(image), quality, std::cref(layout),
                                    std::ref(coders[band]), start(band), start(band + 1), nullptr));
    }
    bool encoded = encodeBand(image, quality, layout, coders.front(), start(0), start(1), &headers);
    for (std::future<bool>& other : others)
        encoded = other.get() && encoded;
    return encoded;
}

} // namespace

cv::Mat decodedJpegInBands(std::span<const unsigned char> bytes, int channels, int bands)
{
    const Layout layout = layoutOf(bytes, channels);
    if (!layout.suits)
        return {};
    cv::Mat image(layout.height, layout.width, channels == 3 ? CV_8UC3 : CV_8UC1);
    const std::vector<int> starts = bandStarts(layout, std::max(bands, 1));
    std::vector<std::future<bool>> others;
    for (size_t band = 1; band + 1 < starts.size(); ++band) {
        others.push_back(
            std::async(std::launch::async, decodeRows, bytes, std::ref(image), starts[band], starts[band + 1]));
    }
    bool decoded = decodeRows(bytes, image, starts[0], starts[1]);
    for (std::future<bool>& other : others)
        decoded = other.get() && decoded;
    return decoded ? image : cv::Mat();
}

std::optional<std::vector<unsigned char>> encodedJpegInBands(const cv::Mat& image, int quality, int bands)
{
    // Each band's encoder sees only its own height, which the frame header of the picture cannot exceed.
    constexpr int kMostSidePx = JPEG_MAX_DIMENSION;
    if (image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3) || image.empty() ||
        image.rows > kMostSidePx || image.cols > kMostSidePx)
        return std::nullopt;
    const BlockLayout layout = blockLayoutOf(image);
    std::vector<HuffmanBand> coders(size_t(std::clamp(bands, 1, layout.mcuRows)));
    std::vector<JOCTET> headers;
    if (!encodeBands(image, quality, layout, coders, headers) || !setHeight(headers, image.rows))
        return std::nullopt;

    std::vector<unsigned char> bytes = std::move(headers);
    if (!HuffmanBand::appendScan(coders, bytes))
        return std::nullopt;
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

} // namespace skrim::engine
