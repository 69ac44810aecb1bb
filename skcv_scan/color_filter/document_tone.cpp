#include "skcv_scan/color_filter/document_tone.h"

#include "skcv_scan/color_filter/stretch.h"

#include <numeric>

namespace skcv {
namespace {

void balance_to_channels_from(cv::Mat& page, int first_channel, double black_fraction)
{
    const auto sums = collect_strips(page.rows, [&](const cv::Range& rows) { return cv::sum(page.rowRange(rows)); });
    const cv::Scalar mean = std::accumulate(sums.begin(), sums.end(), cv::Scalar()) / static_cast<double>(page.total());
    const double target = *std::max_element(mean.val + first_channel, mean.val + 3);
    const LinearMap stretch = normalizing_map({255 * black_fraction, 255}, 255);

    std::array<cv::Mat, 3> tables;
    for (int channel = 0; channel < 3; ++channel) {
        tables[channel] = make_table([&](int value) {
            return cv::saturate_cast<uchar>(stretch(cv::saturate_cast<uchar>(value + target - mean[channel])));
        });
    }
    cv::Mat table;
    cv::merge(tables.data(), tables.size(), table);
    cv::LUT(page, table, page);
}

float darkness(const Bgr& pixel)
{
    return 255 - pixel.luma();
}

} // namespace

void balance_and_stretch(cv::Mat& page, double black_fraction)
{
    balance_to_channels_from(page, 0, black_fraction);
}

void credential_balance_and_stretch(cv::Mat& page, double black_fraction)
{
    balance_to_channels_from(page, 1, black_fraction);
}

void whiten_background_by_luma(cv::Mat& page, float strength)
{
    const ValueRange dark = measure_pixels(page, [](const Bgr& pixel) { return darkness(pixel); });
    const LinearMap squares = normalizing_map({dark.min * dark.min, dark.max * dark.max}, 255);
    const ValueRange excess =
        measure_pixels(page, [scale = float(squares.scale), offset = float(squares.offset)](const Bgr& pixel) {
            const float d = darkness(pixel);
            return d - (d * d * scale + offset);
        });
    // Equal but for the rounding of floats.
    constexpr double kFlatRange = 1e-3;
    if (excess.max - excess.min < kFlatRange)
        return;

    // The weight rises with the darkness until it is capped, so its own range follows from that of the darkness.
    const LinearMap raw = normalizing_map(excess, 255.0 * strength);
    const ValueRange capped{std::min(raw(dark.min), 255.0), std::min(raw(dark.max), 255.0)};
    const LinearMap to_unit = normalizing_map(capped, 1);
    change_pixels(page, [lightest = float(dark.min), slope = float(raw.scale * to_unit.scale)](const Bgr& pixel) {
        const float kept = std::min((darkness(pixel) - lightest) * slope, 1.0f);
        return Bgr{255 - (255 - pixel.b) * kept, 255 - (255 - pixel.g) * kept, 255 - (255 - pixel.r) * kept};
    });
}

void brighten_border_band(cv::Mat& page)
{
    constexpr int kBandDivisor = 10;
    constexpr float kEdgeLift = 0.5f;
    const int band = std::min(page.rows, page.cols) / kBandDivisor;
    if (band == 0)
        return;
    std::vector<float> factor_by_distance(band + 1, 1.0f);
    for (int distance = 0; distance < band; ++distance) {
        const auto nearness = static_cast<float>(static_cast<double>(band - distance) / band);
        factor_by_distance[distance] += nearness * nearness * nearness * kEdgeLift;
    }

    // The nearer edge has the greater factor.
    const auto factor_at = [&](int position, int length) {
        return factor_by_distance[std::min({position, length - 1 - position, band})];
    };
    const int channels = page.channels();
    std::vector<float> column_factors;
    for (int col = 0; col < page.cols; ++col)
        column_factors.insert(column_factors.end(), channels, factor_at(col, page.cols));

    // Only the band changes: whole rows at the top and bottom, and their ends in between.
    parallel_for_each(page.rows, [&](int row) {
        uchar* values = page.ptr(row);
        const float row_factor = factor_at(row, page.rows);
        const auto lift = [&](int first_col, int end_col) {
            for (int i = first_col * channels; i < end_col * channels; ++i)
                values[i] = cv::saturate_cast<uchar>(values[i] * std::max(column_factors[i], row_factor));
        };
        if (row < band || row >= page.rows - band) {
            lift(0, page.cols);
        } else {
            lift(0, band);
            lift(page.cols - band, page.cols);
        }
    });
}

} // namespace skcv
