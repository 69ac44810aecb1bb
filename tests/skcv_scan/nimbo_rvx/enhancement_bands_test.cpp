#include "skcv_scan/nimbo_rvx/rvx_bands.h"
#include "skcv_scan/nimbo_rvx/rvx_module.h"
#include "skcv_scan/nimbo_rvx/rvx_networks.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <random>

namespace skcv::rvx {
namespace {

Planes random_planes(int count, cv::Size size, unsigned seed, float low, float high)
{
    cv::RNG random(seed);
    Planes planes(count);
    for (auto& plane : planes) {
        plane.create(size);
        random.fill(plane, cv::RNG::UNIFORM, low, high);
    }
    return planes;
}

std::vector<const cv::Mat1f*> pointers(const Planes& planes)
{
    std::vector<const cv::Mat1f*> out;
    for (const auto& plane : planes)
        out.push_back(&plane);
    return out;
}

/// Every row of `band` against the same rows of `planes`, and zeros outside the page.
void expect_band_holds(const Band& band, const Planes& planes, float tolerance)
{
    for (int c = 0; c < band.channels(); ++c)
        for (int y = band.top(); y < band.end(); ++y)
            for (int x = -1; x <= band.width(); ++x) {
                const bool inside = y >= 0 && y < planes[c].rows && x >= 0 && x < band.width();
                ASSERT_NEAR(band.row(c, y)[x], inside ? planes[c](y, x) : 0.f, tolerance)
                    << "channel " << c << ", row " << y << ", column " << x;
            }
}

TEST(EnhancementBands, LayersAgreeWithTheirWholePageForms)
{
    std::vector<float> weights(4 * 3 * 9 + 4 + 2 * 4 + 2);
    cv::RNG(4).fill(weights, cv::RNG::UNIFORM, -1, 1);
    WeightReader reader(weights);
    const Conv wide = Conv::read(reader, 3, 4, 3, 1, 1, 1, true);
    const Conv narrow = Conv::read(reader, 4, 2, 1, 1, 0, 1, true);
    const PReLU slopes{{0.f, 0.3f, -0.5f, 1.f}};
    // A width that is not a whole number of the columns summed at a time.
    const cv::Size size(45, 11);
    const Planes x = random_planes(3, size, 7, -1, 1);
    Planes hidden = convolve(x, wide);
    slopes.apply(hidden);
    const Planes y = convolve(hidden, narrow);
    const cv::Mat1f nodes = (cv::Mat1f(2, 4) << 0.1f, 0.5f, 0.2f, 0.9f, 1, 0, 1, 0);
    const Planes curved = piecewise(nodes, y);
    const Planes small = random_planes(2, {6, 4}, 9, -1, 1);
    const Planes enlarged = interp(small, size);

    // Bands that begin above the page, lie inside it and end below it.
    for (const auto& [top, rows] : {std::pair{-2, 5}, std::pair{3, 4}, std::pair{8, 6}, std::pair{0, 11}}) {
        SCOPED_TRACE(testing::Message() << "rows " << top << " to " << top + rows - 1);
        Band in(3, size.width), middle(4, size.width), out(2, size.width);
        in.place(top - 1, rows + 2);
        fill_band(pointers(x), in);
        expect_band_holds(in, x, 0);
        middle.place(top, rows);
        convolve_band(wide, in, middle, size.height, slopes.slopes);
        expect_band_holds(middle, hidden, 1e-5f);
        out.place(top, rows);
        convolve_band(narrow, middle, out, size.height);
        expect_band_holds(out, y, 1e-5f);
        // The curves take every row, the page's padding too: only rows inside the page are compared.
        piecewise_band(nodes, out);
        for (int c = 0; c < 2; ++c)
            for (int row = std::max(top, 0); row < std::min(top + rows, size.height); ++row)
                for (int column = 0; column < size.width; ++column)
                    ASSERT_NEAR(out.row(c, row)[column], curved[c](row, column), 1e-5f);
    }

    // Too few rows around the band for a 3 × 3 kernel.
    Band in(3, size.width), out(4, size.width);
    in.place(0, 4);
    out.place(0, 4);
    EXPECT_THROW(convolve_band(wide, in, out, size.height), cv::Exception);

    // Rows down the page and back up again, through the cache of widened rows.
    const RowInterp rows(small, size);
    RowInterp::Cache cache = rows.cache();
    std::vector<float> row(size.width);
    for (int c = 0; c < 2; ++c)
        for (int step = 0; step < 2 * size.height; ++step) {
            const int y = step < size.height ? step : 2 * size.height - 1 - step;
            rows.row(c, y, row.data(), cache);
            for (int x = 0; x < size.width; ++x)
                ASSERT_NEAR(row[x], enlarged[c](y, x), 1e-5f) << c << ", " << y << ", " << x;
        }
}

std::vector<float> random_weights(EnhanceNet::Kind kind)
{
    std::mt19937 random(2);
    std::normal_distribution<float> draw(0, 0.05f);
    std::vector<float> weights(EnhanceNet::weight_count(kind));
    for (float& weight : weights)
        weight = draw(random);
    return weights;
}

TEST(EnhancementBands, GiveTheSameResultWhateverTheirHeight)
{
    cv::Mat page(61, 203, CV_8UC3, cv::Scalar(200, 215, 225));
    cv::putText(page, "Lorem ipsum", {5, 40}, cv::FONT_HERSHEY_SIMPLEX, 1, {40, 30, 20}, 2);
    cv::circle(page, {180, 30}, 12, {20, 40, 200}, cv::FILLED);
    for (const auto kind : {EnhanceNet::Kind::Colour, EnhanceNet::Kind::BlackWhite}) {
        const bool colour = kind == EnhanceNet::Kind::Colour;
        EnhanceNet net(kind, random_weights(kind));
        for (const char* name : colour ? std::array{"214", "225"} : std::array{"209", "220"})
            ASSERT_TRUE(net.set_interp_size(name, page.size()));
        Planes rgb, maps;
        if (colour)
            rvx_auto_make_inputs(page, rgb, maps);
        else
            rvx_image_to_rgb_blob(page, rgb);
        // One band for the whole page has no seams between bands to get wrong.
        const Planes whole = net.run(rgb, maps, page.rows);
        ASSERT_EQ(whole.size(), colour ? 3u : 1u);
        double spread = 0;
        cv::meanStdDev(whole[0], cv::noArray(), cv::Mat(1, 1, CV_64F, &spread));
        EXPECT_GT(spread, 1e-3) << "the page must not come out flat";
        for (const int band_rows : {1, 2, 7, EnhanceNet::kBandRows}) {
            const Planes banded = net.run(rgb, maps, band_rows);
            for (std::size_t c = 0; c < whole.size(); ++c)
                EXPECT_EQ(cv::norm(banded[c], whole[c], cv::NORM_INF), 0)
                    << (colour ? "colour" : "black and white") << ", bands of " << band_rows;
        }

        // From 8 bits to 8 bits: the same, rounded.
        cv::Mat expected;
        if (colour)
            rvx_blob_to_bgr(whole, expected, 255);
        else
            rvx_blob_channel_to_gray(whole, expected, 0, 255);
        const cv::Mat eight_bits = net.enhance(page, maps, 7);
        ASSERT_EQ(eight_bits.type(), expected.type());
        EXPECT_EQ(cv::norm(eight_bits, expected, cv::NORM_INF), 0);
    }
}

} // namespace
} // namespace skcv::rvx
