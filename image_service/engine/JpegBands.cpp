#include "image_service/engine/JpegBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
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

/// Runs `body(decoder)` on a decoder of `bytes`; false if it failed or warned. No object with a destructor may live
/// in `body` across a call into the decoder, which leaves by a long jump when it fails.
template <class Body>
bool withDecoder(std::span<const unsigned char> bytes, Body&& body)
{
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = onError;
    decoder.errors.emit_message = onMessage;
    decoder.info.client_data = static_cast<Guard*>(&decoder);
    if (setjmp(decoder.failed)) {
        jpeg_destroy_decompress(&decoder.info);
        return false;
    }
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder.info, TRUE);
    body(decoder.info);
    jpeg_destroy_decompress(&decoder.info);
    return !decoder.warned;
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

/// Where the blocks of a picture lie: in rows of MCUs, each MCU holding `blocksPerMcu` blocks of each component.
struct BlockLayout {
    int mcuPx = 0; ///< An MCU's width and height in pixels.
    int mcusPerRow = 0;
    int mcuRows = 0;
    int components = 0;
    std::array<cv::Size, 3> blocksPerMcu{};

    [[nodiscard]] cv::Size blocksOf(int component) const
    {
        return {mcusPerRow * blocksPerMcu[component].width, mcuRows * blocksPerMcu[component].height};
    }
};

BlockLayout blockLayoutOf(const cv::Mat& image)
{
    const bool grey = image.channels() == 1;
    BlockLayout layout;
    layout.mcuPx = grey ? DCTSIZE : 2 * DCTSIZE;
    layout.mcusPerRow = (image.cols + layout.mcuPx - 1) / layout.mcuPx;
    layout.mcuRows = (image.rows + layout.mcuPx - 1) / layout.mcuPx;
    layout.components = image.channels();
    layout.blocksPerMcu = grey ? std::array<cv::Size, 3>{cv::Size(1, 1)}
                               : std::array<cv::Size, 3>{cv::Size(2, 2), cv::Size(1, 1), cv::Size(1, 1)};
    return layout;
}

using BlockRows = std::array<JBLOCKARRAY, 3>;

/// The blocks that a band's encoder hands on, put in their places among the picture's.
struct Capture {
    const BlockLayout* layout = nullptr;
    BlockRows rows{};
    int firstMcuRow = 0;
    int lastMcuRow = 0;
    int mcus = 0;
    bool strayed = false;
};

struct Encoder : Guard {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    Capture* capture = nullptr;
};

/// Takes the headers of a band's encoder, which are written again for the whole picture.
struct Discard : jpeg_destination_mgr {
    std::array<JOCTET, 4096> buffer{};

    Discard()
    {
        init_destination = [](j_compress_ptr info) { static_cast<Discard*>(info->dest)->restart(); };
        empty_output_buffer = [](j_compress_ptr info) -> boolean {
            static_cast<Discard*>(info->dest)->restart();
            return TRUE;
        };
        term_destination = [](j_compress_ptr) {};
    }

    void restart()
    {
        next_output_byte = buffer.data();
        free_in_buffer = buffer.size();
    }
};

/// Runs `body(encoder)` on a new encoder; false if it failed or warned. No object with a destructor may live in `body`
/// across a call into the encoder, which leaves by a long jump when it fails.
template <class Body>
bool withEncoder(Body&& body)
{
    Encoder encoder;
    encoder.info.err = jpeg_std_error(&encoder.errors);
    encoder.errors.error_exit = onError;
    encoder.errors.emit_message = onMessage;
    encoder.info.client_data = static_cast<Guard*>(&encoder);
    if (setjmp(encoder.failed)) {
        jpeg_destroy_compress(&encoder.info);
        return false;
    }
    jpeg_create_compress(&encoder.info);
    body(encoder);
    jpeg_destroy_compress(&encoder.info);
    return !encoder.warned;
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

boolean keepMcu(j_compress_ptr info, JBLOCKROW* blocks)
{
    Capture& capture = *static_cast<Encoder*>(static_cast<Guard*>(info->client_data))->capture;
    const BlockLayout& layout = *capture.layout;
    const int row = capture.firstMcuRow + capture.mcus / layout.mcusPerRow;
    const int column = capture.mcus % layout.mcusPerRow;
    ++capture.mcus;
    if (row >= capture.lastMcuRow) {
        capture.strayed = true;
        return TRUE;
    }
    int block = 0;
    for (int component = 0; component < layout.components; ++component) {
        const cv::Size per = layout.blocksPerMcu[component];
        for (int y = 0; y < per.height; ++y) {
            for (int x = 0; x < per.width; ++x)
                std::copy_n(blocks[block++][0], DCTSIZE2,
                            capture.rows[component][row * per.height + y][column * per.width + x]);
        }
    }
    return TRUE;
}

/// Whether the encoder cuts its scan into MCUs as `layout` says.
bool cutsAsLaidOut(const jpeg_compress_struct& info, const BlockLayout& layout)
{
    if (int(info.MCUs_per_row) != layout.mcusPerRow || info.comps_in_scan != layout.components)
        return false;
    for (int component = 0; component < layout.components; ++component) {
        const jpeg_component_info& each = *info.cur_comp_info[component];
        if (each.component_index != component || each.MCU_width != layout.blocksPerMcu[component].width ||
            each.MCU_height != layout.blocksPerMcu[component].height)
            return false;
    }
    return true;
}

/// Transforms and quantises the MCU rows [first, last) of `image` into `rows`.
bool encodeBand(const cv::Mat& image, int quality, const BlockLayout& layout, const BlockRows& rows, int first,
                int last)
{
    const int top = first * layout.mcuPx;
    const int bottom = std::min(last * layout.mcuPx, image.rows);
    std::vector<JSAMPROW> pixels(size_t(bottom - top));
    for (int y = top; y < bottom; ++y)
        pixels[size_t(y - top)] = const_cast<JSAMPROW>(image.ptr(y));
    Capture capture{&layout, rows, first, last};
    Discard discard;
    bool cuts = false;
    const bool encoded = withEncoder([&](Encoder& encoder) {
        jpeg_compress_struct& info = encoder.info;
        setParameters(info, image.cols, bottom - top, image.channels(), quality);
        info.dest = &discard;
        encoder.capture = &capture;
        jpeg_start_compress(&info, TRUE);
        cuts = cutsAsLaidOut(info, layout);
        if (!cuts)
            return;
        info.entropy->encode_mcu = keepMcu;
        info.entropy->finish_pass = [](j_compress_ptr) {};
        while (info.next_scanline < info.image_height)
            jpeg_write_scanlines(&info, pixels.data() + info.next_scanline, info.image_height - info.next_scanline);
        jpeg_finish_compress(&info);
    });
    return encoded && cuts && !capture.strayed && capture.mcus == (last - first) * layout.mcusPerRow;
}

bool encodeBands(const cv::Mat& image, int quality, const BlockLayout& layout, const BlockRows& rows, int bands)
{
    bands = std::clamp(bands, 1, layout.mcuRows);
    const auto start = [&](int band) { return band * layout.mcuRows / bands; };
    std::vector<std::future<bool>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, encodeBand, std::cref(image), quality, std::cref(layout),
                                    std::cref(rows), start(band), start(band + 1)));
    }
    bool encoded = encodeBand(image, quality, layout, rows, start(0), start(1));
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
    if (image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3) || image.empty())
        return std::nullopt;
    const BlockLayout layout = blockLayoutOf(image);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    bool banded = false;
    const bool written = withEncoder([&](Encoder& encoder) {
        jpeg_compress_struct& info = encoder.info;
        auto* const common = reinterpret_cast<j_common_ptr>(&info);
        setParameters(info, image.cols, image.rows, image.channels(), quality);
        jpeg_mem_dest(&info, &bytes, &size);
        std::array<jvirt_barray_ptr, 3> arrays{};
        for (int component = 0; component < layout.components; ++component) {
            const cv::Size blocks = layout.blocksOf(component);
            arrays[component] = info.mem->request_virt_barray(common, JPOOL_IMAGE, FALSE, JDIMENSION(blocks.width),
                                                              JDIMENSION(blocks.height), JDIMENSION(blocks.height));
        }
        info.mem->realize_virt_arrays(common);
        BlockRows rows{};
        for (int component = 0; component < layout.components; ++component) {
            const auto height = JDIMENSION(layout.blocksOf(component).height);
            rows[component] = info.mem->access_virt_barray(common, arrays[component], 0, height, TRUE);
        }
        banded = encodeBands(image, quality, layout, rows, bands);
        if (!banded)
            return;
        jpeg_write_coefficients(&info, arrays.data());
        jpeg_finish_compress(&info);
    });
    std::optional<std::vector<unsigned char>> result;
    if (written && banded)
        result.emplace(bytes, bytes + size);
    std::free(bytes);
    return result;
}

} // namespace skrim::engine
