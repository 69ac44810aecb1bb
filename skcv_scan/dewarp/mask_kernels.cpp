#include "skcv_scan/dewarp/mask_kernels.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <span>

namespace skcv {
namespace {

using Pixels = std::vector<cv::Point>;

Pixels set_pixels_within(const cv::Mat& mask, const cv::Rect& area)
{
    Pixels pixels = set_pixels(mask);
    std::erase_if(pixels, [&](cv::Point pixel) { return !area.contains(pixel); });
    return pixels;
}

Pixels thinnable_pixels(const cv::Mat& mask)
{
    return set_pixels_within(mask, {1, 1, mask.cols - 2, mask.rows - 2});
}

bool is_removable(const cv::Mat1b& mask, cv::Point pixel, int sub_iteration)
{
    const uchar* above = &mask(pixel.y - 1, pixel.x);
    const uchar* level = &mask(pixel.y, pixel.x);
    const uchar* below = &mask(pixel.y + 1, pixel.x);
    const std::array<int, 8> ring{above[0], above[1], level[1], below[1], below[0], below[-1], level[-1], above[-1]};

    int neighbours = 0;
    int rises = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        neighbours += ring[i];
        rises += ring[i] == 0 && ring[(i + 1) % ring.size()] == 1;
    }
    const bool north = ring[0], east = ring[2], south = ring[4], west = ring[6];
    const bool is_covered = sub_iteration == 0 ? east && south && (north || west) : north && west && (east || south);
    return rises == 1 && neighbours >= 2 && neighbours <= 6 && !is_covered;
}

/// Clears the removable ones of `pixels` and drops them from the list. Returns whether there were any.
bool peel(cv::Mat1b mask, Pixels& pixels, int sub_iteration)
{
    const auto removable = std::partition(pixels.begin(), pixels.end(),
                                          [&](cv::Point pixel) { return !is_removable(mask, pixel, sub_iteration); });
    for (const cv::Point pixel : std::span(removable, pixels.end()))
        mask(pixel) = 0;
    const bool changed = removable != pixels.end();
    pixels.erase(removable, pixels.end());
    return changed;
}

/// `seed` and all that can be reached from it in `grow`, which is cleared there, as `seeds` is.
Pixels flood(cv::Point seed, cv::Mat1b seeds, cv::Mat1b grow)
{
    static const std::array<cv::Point, 8> kNeighbours{
        {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}};
    const cv::Rect frame({}, grow.size());
    Pixels entries{seed};
    for (std::size_t visited = 0; visited < entries.size(); ++visited) {
        for (const cv::Point offset : kNeighbours) {
            const cv::Point next = entries[visited] + offset;
            if (frame.contains(next) && grow(next)) {
                grow(next) = seeds(next) = 0;
                entries.push_back(next);
            }
        }
    }
    return entries;
}

} // namespace

Pixels set_pixels(const cv::Mat& mask)
{
    CV_Assert(mask.type() == CV_8UC1);
    Pixels pixels;
    for (int y = 0; y < mask.rows; ++y) {
        if (cv::countNonZero(mask.row(y)) == 0)
            continue;
        const uchar* row = mask.ptr(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (row[x])
                pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

RowsByColumn rows_by_column(const cv::Mat& mask)
{
    RowsByColumn columns(mask.cols);
    for (const cv::Point pixel : set_pixels(mask))
        columns[pixel.x].push_back(pixel.y);
    return columns;
}

void zhang_suen_iteration(cv::Mat& mask, int sub_iteration)
{
    Pixels pixels = thinnable_pixels(mask);
    peel(mask, pixels, sub_iteration);
}

void zhang_suen_thinning(cv::Mat& mask)
{
    Pixels pixels = thinnable_pixels(mask);
    for (bool changed = true; changed;) {
        changed = peel(mask, pixels, 0);
        changed |= peel(mask, pixels, 1);
    }
}

void thinningIteration(cv::Mat& mask, int sub_iteration)
{
    zhang_suen_iteration(mask, sub_iteration);
    mask &= cv::Scalar(1);
}

void column_run_centres(cv::Mat& mask)
{
    cv::Mat1b runs = mask;
    Pixels centres;
    for (const cv::Point top : set_pixels(mask)) {
        int end = top.y;
        while (end < runs.rows && runs(end, top.x))
            runs(end++, top.x) = 0;
        if (end > top.y)
            centres.emplace_back(top.x, top.y + (end - 1 - top.y) / 2);
    }
    for (const cv::Point centre : centres)
        runs(centre) = 1;
}

void grow_mask_from_seeds(const cv::Mat& seeds, cv::Mat& grow, int min_size, cv::Mat& regions)
{
    CV_Assert(seeds.size() == grow.size() && grow.type() == CV_8UC1);
    Pixels starts = set_pixels_within(seeds, {1, 1, seeds.cols - 3, seeds.rows - 3});
    std::ranges::stable_sort(starts, {}, &cv::Point::x);

    cv::Mat1b unvisited = seeds.clone();
    cv::Mat1b kept = cv::Mat1b::zeros(seeds.size());
    for (const cv::Point start : starts) {
        if (!unvisited(start))
            continue;
        const Pixels entries = flood(start, unvisited, grow);
        if (std::ssize(entries) < min_size)
            continue;
        for (const cv::Point entry : entries)
            kept(entry) = 255;
    }
    regions = kept;
}

} // namespace skcv
