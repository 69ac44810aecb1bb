#include "skcv_scan/base/area_shrink.h"

#include "skcv_scan/base/parallel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

// OpenCV 4.6 shrinks by area with tables of (destination, source, weight), one for the columns and one for the rows,
// and adds in floats: along each source row, each destination element sums its source elements in the table's order;
// down the rows, each sums the weighted row sums of its source rows in order. Here the same tables are made and the
// same additions done in the same order, so every float comes out the same.

namespace skcv {
namespace {

struct Share {
    int destination;
    int source;
    float weight;
};

/// The shares of `source_size` elements in `destination_size`, as OpenCV makes them.
std::vector<Share> shares_of(int source_size, int destination_size, int channels, double scale)
{
    std::vector<Share> shares;
    for (int d = 0; d < destination_size; ++d) {
        const double first = d * scale;
        const double last = first + scale;
        const double cell = std::min(scale, source_size - first);
        int whole_first = cvCeil(first);
        int whole_last = cvFloor(last);
        whole_last = std::min(whole_last, source_size - 1);
        whole_first = std::min(whole_first, whole_last);
        if (whole_first - first > 1e-3)
            shares.push_back(
                {d * channels, (whole_first - 1) * channels, static_cast<float>((whole_first - first) / cell)});
        for (int s = whole_first; s < whole_last; ++s)
            shares.push_back({d * channels, s * channels, static_cast<float>(1.0 / cell)});
        if (last - whole_last > 1e-3) {
            shares.push_back({d * channels, whole_last * channels,
                              static_cast<float>(std::min(std::min(last - whole_last, 1.), cell) / cell)});
        }
    }
    return shares;
}

/// Where each destination element's shares begin, and where the last one's end.
std::vector<int> firsts_of(const std::vector<Share>& shares, int destinations, int channels)
{
    std::vector<int> firsts(destinations + 1);
    std::size_t k = 0;
    for (int d = 0; d <= destinations; ++d) {
        while (k < shares.size() && shares[k].destination < d * channels)
            ++k;
        firsts[d] = static_cast<int>(k);
    }
    return firsts;
}

template <int Channels>
void add_along_row(const uchar* row, const std::vector<Share>& shares, const std::vector<int>& firsts, float* sums)
{
    const Share* share = shares.data();
    const int destinations = static_cast<int>(firsts.size()) - 1;
    for (int d = 0; d < destinations; ++d, sums += Channels) {
        const Share* const end = shares.data() + firsts[d + 1];
        if constexpr (Channels == 1) {
            float sum = 0;
            for (; share != end; ++share)
                sum = sum + static_cast<float>(row[share->source]) * share->weight;
            sums[0] = sum;
        } else {
            float blue = 0;
            float green = 0;
            float red = 0;
            for (; share != end; ++share) {
                const uchar* pixel = row + share->source;
                blue = blue + static_cast<float>(pixel[0]) * share->weight;
                green = green + static_cast<float>(pixel[1]) * share->weight;
                red = red + static_cast<float>(pixel[2]) * share->weight;
            }
            sums[0] = blue;
            sums[1] = green;
            sums[2] = red;
        }
    }
}

struct Plan {
    std::vector<Share> columns;
    std::vector<int> column_firsts;
    std::vector<Share> rows;
    std::vector<int> row_firsts; ///< each destination row's first share, and one past the last
};

template <int Channels>
void shrink_rows(const cv::Mat& src, cv::Mat& dst, const Plan& plan, const cv::Range& destination_rows)
{
    const int elements = dst.cols * Channels;
    std::vector<float> along(elements);
    std::vector<float> down(elements);
    // A source row that ends one destination row begins the next: its sums along the row are the same for both.
    int summed_row = -1;
    for (int y = destination_rows.start; y < destination_rows.end; ++y) {
        const int first = plan.row_firsts[y];
        for (int k = first; k < plan.row_firsts[y + 1]; ++k) {
            if (plan.rows[k].source != summed_row) {
                summed_row = plan.rows[k].source;
                add_along_row<Channels>(src.ptr<uchar>(summed_row), plan.columns, plan.column_firsts, along.data());
            }
            const float weight = plan.rows[k].weight;
            if (k == first) {
                for (int i = 0; i < elements; ++i)
                    down[i] = weight * along[i];
            } else {
                for (int i = 0; i < elements; ++i)
                    down[i] = down[i] + weight * along[i];
            }
        }
        uchar* out = dst.ptr<uchar>(y);
        for (int i = 0; i < elements; ++i)
            out[i] = cv::saturate_cast<uchar>(down[i]);
    }
}

} // namespace

void shrink_by_area(const cv::Mat& src, cv::Mat& dst, cv::Size size)
{
    const int channels = src.channels();
    const double inverse_x = static_cast<double>(size.width) / src.cols;
    const double inverse_y = static_cast<double>(size.height) / src.rows;
    const double scale_x = 1. / inverse_x;
    const double scale_y = 1. / inverse_y;
    const bool whole = std::abs(scale_x - cv::saturate_cast<int>(scale_x)) < DBL_EPSILON &&
                       std::abs(scale_y - cv::saturate_cast<int>(scale_y)) < DBL_EPSILON;
    // OpenCV works out the size again from the factors.
    const cv::Size worked(cv::saturate_cast<int>(src.cols * inverse_x), cv::saturate_cast<int>(src.rows * inverse_y));
    if (src.depth() != CV_8U || (channels != 1 && channels != 3) || src.dims != 2 || size.empty() ||
        size == src.size() || worked != size || scale_x < 1 || scale_y < 1 || whole) {
        cv::resize(src, dst, size, 0, 0, cv::INTER_AREA);
        return;
    }

    Plan plan;
    plan.columns = shares_of(src.cols, size.width, channels, scale_x);
    plan.column_firsts = firsts_of(plan.columns, size.width, channels);
    plan.rows = shares_of(src.rows, size.height, 1, scale_y);
    plan.row_firsts = firsts_of(plan.rows, size.height, 1);

    const cv::Mat source = src;
    dst.create(size, src.type());
    const cv::Mat kept = dst.data == source.data ? source.clone() : source;
    parallel_for(
        cv::Range(0, size.height),
        [&](const cv::Range& rows) {
            if (channels == 1)
                shrink_rows<1>(kept, dst, plan, rows);
            else
                shrink_rows<3>(kept, dst, plan, rows);
        },
        static_cast<double>(dst.total()) / (1 << 16));
}

} // namespace skcv
