#include "skcv_scan/dewarp/column_map.h"

#include "skcv_scan/dewarp/diagnostics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace skcv {
namespace {

constexpr double kStretch = 1.05f;
constexpr int kBand = 10; ///< Columns on each side of the gutter that are measured towards it.
constexpr float kEndTolerance = 3;
constexpr float kMaxWidening = 4;

/// The paper's length up to each column, in four stretches: left of the band and through its left half from the band's
/// left edge, through its right half and right of it from the band's right edge.
std::vector<float> arc_lengths(const HeightProfile& profile, int centre)
{
    const auto z = profile.heights;
    // From column k to k + 1. Lower paper is farther from the camera, so a column covers more of it.
    const auto step = [&](int k, float height) {
        const float slope = (z[k + 1] - z[k]) / profile.column_pitch;
        const double distance = profile.camera_height - (height - profile.highest);
        return static_cast<float>(distance * std::sqrt(double{slope} * slope + 1) / profile.camera_height * kStretch);
    };

    std::vector<float> arc(z.size(), 0.f);
    for (int k = centre - kBand - 1; k >= 0; --k)
        arc[k] = arc[k + 1] + step(k, z[k]);
    for (int k = centre - kBand; k < centre; ++k)
        arc[k + 1] = arc[k] + step(k, z[k + 1]);
    for (int k = centre + kBand - 1; k > centre; --k)
        arc[k] = arc[k + 1] + step(k, z[k]);
    // The right page is measured from the band's right edge as the band's right half is, so the two meet there.
    for (int k = centre + kBand + 1; k < std::ssize(z); ++k)
        arc[k] = arc[k - 1] + step(k - 1, z[k]);
    return arc;
}

/// Walks along one stretch and tells where its length reaches each of a rising series of targets.
class ArcWalk {
public:
    ArcWalk(std::span<const float> arc, int first, int last, int direction)
        : arc_(arc), column_(first), last_(last), direction_(direction)
    {
    }

    /// Past the last column, the slope of the step after it goes on.
    float column_at(float target)
    {
        while ((last_ - column_) * direction_ >= 0 && arc_[column_] < target)
            column_ += direction_;
        const int to = std::clamp(column_, 0, static_cast<int>(arc_.size()) - 1);
        const int from = to - direction_;
        return static_cast<float>(from) +
               static_cast<float>(direction_) * (target - arc_[from]) / (arc_[to] - arc_[from]);
    }

private:
    std::span<const float> arc_;
    int column_;
    int last_;
    int direction_;
};

/// Lays the four stretches side by side, and notes where the pages' ends and the gutter come to lie.
class Unroller {
public:
    Unroller(std::span<const float> arc, PageColumns pages, int flat_width)
        : arc_(arc), pages_(pages), band_start_(arc.front()), band_middle_(band_start_ + arc[pages.centre]),
          band_end_(band_middle_ + arc[pages.centre + 1]), sources_(flat_width)
    {
        for (int k = 0; k < flat_width; ++k)
            sources_[k] = static_cast<float>(k);
    }

    UnrolledColumns run() &&
    {
        lay_left_page();
        lay_band();
        lay_right_page();
        return {std::move(sources_),
                {left_.value_or(pages_.left), centre_.value_or(pages_.centre), right_.value_or(pages_.right)}};
    }

private:
    void lay_left_page()
    {
        ArcWalk walk(arc_, pages_.centre - kBand - 1, pages_.left, -1);
        for (int k = static_cast<int>(band_start_ - 1); k >= 0; --k) {
            place(k, walk.column_at(band_start_ - k), 1);
            if (!left_ && std::abs(sources_[k] - pages_.left) <= kEndTolerance)
                left_ = k;
        }
    }

    void lay_band()
    {
        ArcWalk from_left(arc_, pages_.centre - kBand + 1, pages_.centre, 1);
        for (int k = static_cast<int>(band_start_); k <= band_middle_ - 1; ++k)
            place(k, from_left.column_at(k - band_start_), 1);

        ArcWalk from_right(arc_, pages_.centre + kBand - 1, pages_.centre, -1);
        for (int k = static_cast<int>(band_end_ - 1); k > band_middle_ - 1; --k)
            place(k, from_right.column_at(band_end_ - k), 2);
    }

    void lay_right_page()
    {
        ArcWalk walk(arc_, pages_.centre + kBand + 1, pages_.right, 1);
        float nearest = INFINITY;
        for (int k = static_cast<int>(band_end_); k < std::ssize(sources_); ++k) {
            place(k, walk.column_at(k - band_end_), 2);
            const float miss = std::abs(sources_[k] - pages_.right);
            if (miss <= kEndTolerance && miss < nearest) {
                nearest = miss;
                right_ = k;
            }
        }
    }

    void place(int k, float source, float centre_tolerance)
    {
        sources_[k] = source;
        if (!centre_ && std::abs(source - pages_.centre) <= centre_tolerance)
            centre_ = k;
    }

    std::span<const float> arc_;
    PageColumns pages_;
    float band_start_; ///< These three are columns of the flat spread.
    float band_middle_;
    float band_end_;
    std::vector<float> sources_;
    std::optional<int> left_;
    std::optional<int> centre_;
    std::optional<int> right_;
};

} // namespace

UnrolledColumns unroll_columns(const HeightProfile& profile, PageColumns pages)
{
    const int width = static_cast<int>(profile.heights.size());
    const int c = pages.centre;
    require_usable_lines(c >= kBand && c + kBand + 1 < width, "the centre line lies at the border", "unroll_columns",
                         __LINE__);
    const std::vector<float> arc = arc_lengths(profile, c);
    const float flat_width = arc.front() + arc[c] + arc[c + 1] + arc.back() + 0.5f;
    require_usable_lines(flat_width <= kMaxWidening * static_cast<float>(width), "the laser lines are too steep",
                         "unroll_columns", __LINE__);

    pages.left = std::max(pages.left, 0);
    pages.right = std::min(pages.right, width - 1);
    UnrolledColumns unrolled = Unroller(arc, pages, static_cast<int>(flat_width)).run();
    unrolled.sources[c] = (unrolled.sources[c - 1] + unrolled.sources[c + 1]) * 0.5f;
    return unrolled;
}

} // namespace skcv
