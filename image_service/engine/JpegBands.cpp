#include "image_service/engine/JpegBands.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <future>
#include <vector>

#include <jpeglib.h>

namespace skrim::engine {
namespace {

/// Stepping over a row costs the entropy decoding of its blocks, about this share of decoding it.
constexpr double kSkippedRowCost = 0.42;

/// `info.client_data` points back to it.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    bool warned = false;
};

void onError(j_common_ptr common)
{
    std::longjmp(static_cast<Decoder*>(common->client_data)->failed, 1);
}

void onMessage(j_common_ptr common, int level)
{
    if (level < 0)
        static_cast<Decoder*>(common->client_data)->warned = true;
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
    decoder.info.client_data = &decoder;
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

} // namespace skrim::engine
