#include "skcv_scan/img_repair_v2/BlackHoleFiller.h"

#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace skcv {
namespace {

// Grey or channel values up to which a pixel is dark.
constexpr double kCandidateLevel = 125;
constexpr double kColourHoleLevel = 145;
constexpr double kGreyHoleLevel = 75;

constexpr int kHaloElementPx = 11;
constexpr float kMaxAspect = 4;
constexpr float kMinDarkShare = 0.45f;

// A punched hole is one round, filled disc with paper around it. Its blob may hold specks of dust, but no letters.
constexpr double kMaxDiscAspect = 1.35;
constexpr double kMinDiscFill = 0.85; // Of the ellipse that fits its box: a bold letter has less, a block more.
constexpr double kMaxDiscFill = 1.1;
constexpr double kMinDiscSolidity = 0.92;
constexpr double kMaxSpeckShare = 0.1;
constexpr double kMaxInkAroundShare = 0.05;
constexpr double kMaxPaperDifference = 40;
// A letter beside a disc on its row, at least as tall as the disc, makes it a dot or a bullet of text. The row
// reaches a diameter above and below the disc, as the letters beside the dot of an i lie below it. Holes are larger
// than the body text beside them. Pictures and tables are wider than letters, rules and borders longer.
constexpr double kNeighbourReachDiscs = 4;
constexpr double kMinNeighbourHeightDiscs = 1;
constexpr double kMaxNeighbourHeightDiscs = 6;
constexpr double kMaxLetterAspect = 3;

// Over a light desk, a hole is a disc lighter than the paper around it in some channel, by several times the paper's
// own grain. The paper is found at an eighth of the size.
constexpr int kPaperScaleDown = 8;
constexpr int kMostPaperReach = 127;
constexpr double kMinLightStep = 12;
constexpr double kLightStepGrains = 4;

// A hole is filled with the paper's tone where it lies, and with the grain of the paper around it: each pixel takes
// the step from the tone of a pixel drawn at random from a ring of paper beside the hole. Smoothing it over instead
// leaves a flat spot, lighter or darker than the paper by the fringe of the hole.
constexpr int kLeastGrainRingPx = 8;
constexpr int kLeastGrainSamples = 16;

/// 255 on the pixels of at most `level`.
cv::Mat dark_of(const cv::Mat& image, double level = kCandidateLevel)
{
    cv::Mat dark;
    if (image.channels() == 3)
        cv::cvtColor(image, dark, cv::COLOR_BGR2GRAY);
    else
        dark = image.clone();
    cv::threshold(dark, dark, level, 255, cv::THRESH_BINARY_INV);
    return dark;
}

cv::Mat with_halo(const cv::Mat& mask)
{
    cv::Mat grown;
    cv::dilate(mask, grown, disc_element(kHaloElementPx));
    return grown;
}

/// The median of an 8-bit one-channel image.
int median_of(const cv::Mat& image)
{
    std::array<int, 256> counts{};
    for (int y = 0; y < image.rows; ++y)
        for (const uchar value : std::span(image.ptr(y), image.cols))
            ++counts.at(value);
    const auto half = image.total() / 2;
    std::size_t seen = 0;
    for (int value = 0; value < 256; ++value)
        if ((seen += counts.at(value)) > half)
            return value;
    return 255;
}

cv::Scalar median_colour(const cv::Mat& image)
{
    std::vector<cv::Mat> channels;
    cv::split(image, channels);
    cv::Scalar colour;
    for (std::size_t c = 0; c < channels.size(); ++c)
        colour[static_cast<int>(c)] = median_of(channels[c]);
    return colour;
}

/// Of each pixel the largest of its channels.
cv::Mat largest_channel(const cv::Mat& image)
{
    if (image.channels() == 1)
        return image;
    std::vector<cv::Mat> channels;
    cv::split(image, channels);
    cv::Mat largest = channels.front();
    for (const cv::Mat& channel : channels)
        cv::max(largest, channel, largest);
    return largest;
}

/// The paper of a strip, with its print and holes smoothed away, and its grain.
struct Paper {
    cv::Mat colour;     ///< Of the strip's size: the median over a window that no hole fills by half.
    cv::Scalar typical; ///< The median of the strip's colour.
    double grain;       ///< The median step of a pixel's largest channel from the paper's colour.
};

Paper paper_of(const cv::Mat& strip, int max_size_px)
{
    constexpr double kScale = 1.0 / kPaperScaleDown;
    cv::Mat small;
    // A strip that the reduction would leave without a row or a column keeps one.
    const cv::Size reduced(cvRound(strip.cols * kScale), cvRound(strip.rows * kScale));
    if (reduced.empty())
        cv::resize(strip, small, {std::max(reduced.width, 1), std::max(reduced.height, 1)}, 0, 0, cv::INTER_AREA);
    else
        cv::resize(strip, small, {}, kScale, kScale, cv::INTER_AREA);
    cv::Mat colour;
    // A window beyond twice the strip's length holds nothing more, but its border would cost as much as its area;
    // and OpenCV's median counts a window in 16 bits, which an aperture beyond 255 overflows.
    const int reach =
        std::min({std::max(1, max_size_px / kPaperScaleDown), std::max(small.cols, small.rows), kMostPaperReach});
    cv::medianBlur(small, colour, 2 * reach + 1);
    // The grain from a sample of single pixels, which the reduction would have averaged.
    cv::Mat sample;
    cv::resize(strip, sample, small.size(), 0, 0, cv::INTER_NEAREST);
    cv::absdiff(sample, colour, sample);
    const int grain = median_of(largest_channel(sample));
    const cv::Scalar typical = median_colour(colour);
    cv::resize(colour, colour, strip.size(), 0, 0, cv::INTER_LINEAR);
    return {colour, typical, static_cast<double>(grain)};
}

/// 255 where some channel is lighter than the paper around it, by several times the paper's grain.
cv::Mat lighter_than_paper(const cv::Mat& strip, const Paper& paper)
{
    cv::Mat step;
    cv::subtract(strip, paper.colour, step);
    cv::Mat lighter;
    const double least_step = std::max(kMinLightStep, kLightStepGrains * paper.grain);
    cv::threshold(largest_channel(step), lighter, least_step - 1, 255, cv::THRESH_BINARY);
    return lighter;
}

cv::Rect grown(const cv::Rect& box, int dx, int dy, const cv::Mat& page)
{
    return cv::Rect(box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy) & cv::Rect({}, page.size());
}

/// The largest blob of `marked` in its box, when the rest are specks and it is a round, filled disc.
std::optional<cv::Rect> lone_disc(const cv::Mat& marked)
{
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(marked, labels, stats, centres, 8, CV_32S);
    int disc = 0;
    int marked_area = 0;
    for (int label = 1; label < count; ++label) {
        marked_area += stats.at<int>(label, cv::CC_STAT_AREA);
        if (disc == 0 || stats.at<int>(label, cv::CC_STAT_AREA) > stats.at<int>(disc, cv::CC_STAT_AREA))
            disc = label;
    }
    if (disc == 0)
        return std::nullopt;
    const double area = stats.at<int>(disc, cv::CC_STAT_AREA);
    const cv::Rect box(stats.at<int>(disc, cv::CC_STAT_LEFT), stats.at<int>(disc, cv::CC_STAT_TOP),
                       stats.at<int>(disc, cv::CC_STAT_WIDTH), stats.at<int>(disc, cv::CC_STAT_HEIGHT));
    cv::Mat ellipse = cv::Mat::zeros(box.size(), CV_8UC1);
    cv::ellipse(ellipse, cv::RotatedRect(cv::Point2f(box.size() - cv::Size(1, 1)) / 2, box.size(), 0), 255, cv::FILLED);
    const double fill = area / cv::countNonZero(ellipse);
    if (marked_area - area > kMaxSpeckShare * area || fill < kMinDiscFill || fill > kMaxDiscFill ||
        std::max(box.width, box.height) > kMaxDiscAspect * std::min(box.width, box.height))
        return std::nullopt;

    const std::vector<Contour> outlines = find_contours(labels(box) == disc, cv::RETR_EXTERNAL);
    const Contour& outline = *std::ranges::max_element(outlines, {}, &Contour::size);
    Contour hull;
    cv::convexHull(outline, hull);
    if (cv::contourArea(outline) < kMinDiscSolidity * cv::contourArea(hull))
        return std::nullopt;
    return box;
}

/// Whether the disc at `disc` on `page` has paper of about the colour `paper` around it, and no print of text height
/// beside it on its row. `ink` marks the page's dark pixels.
bool stands_alone(const cv::Rect& disc, const cv::Mat& page, const cv::Mat& ink, const cv::Scalar& paper)
{
    const int diameter = std::max(disc.width, disc.height);
    const int halo = kHaloElementPx / 2;
    const cv::Rect blob = grown(disc, halo, halo, page);
    const int ring_width = std::max(3, diameter / 4);
    const cv::Rect outer = grown(disc, halo + ring_width, halo + ring_width, page);
    cv::Mat ring(outer.size(), CV_8UC1, cv::Scalar(255));
    ring(blob - outer.tl()).setTo(0);
    const double ring_area = cv::countNonZero(ring);
    cv::Mat ring_ink;
    cv::bitwise_and(ink(outer), ring, ring_ink);
    if (ring_area == 0 || cv::countNonZero(ring_ink) > kMaxInkAroundShare * ring_area)
        return false;
    const cv::Scalar around = cv::mean(page(outer), ring);
    for (int c = 0; c < page.channels(); ++c)
        if (std::abs(around[c] - paper[c]) > kMaxPaperDifference)
            return false;

    // The rectangle holds every letter that begins within reach whole.
    const auto reach = static_cast<int>(kNeighbourReachDiscs * diameter);
    const auto tallest = static_cast<int>(kMaxNeighbourHeightDiscs * diameter);
    const cv::Rect row = grown(disc, reach + static_cast<int>(kMaxLetterAspect * tallest), tallest, page);
    cv::Mat beside = ink(row).clone();
    beside(blob - row.tl()).setTo(0);
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(beside, labels, stats, centres, 8, CV_32S);
    for (int label = 1; label < count; ++label) {
        const cv::Rect mark(stats.at<int>(label, cv::CC_STAT_LEFT) + row.x,
                            stats.at<int>(label, cv::CC_STAT_TOP) + row.y, stats.at<int>(label, cv::CC_STAT_WIDTH),
                            stats.at<int>(label, cv::CC_STAT_HEIGHT));
        const bool on_the_row = mark.y < disc.br().y + diameter && mark.br().y > disc.y - diameter;
        const bool within_reach = mark.br().x > disc.x - reach && mark.x < disc.br().x + reach;
        // What reaches out of the rectangle is too long to be a letter.
        const bool whole = mark.x > row.x && mark.y > row.y && mark.br().x < row.br().x && mark.br().y < row.br().y;
        const bool letter_like = mark.height >= kMinNeighbourHeightDiscs * diameter &&
                                 mark.height <= kMaxNeighbourHeightDiscs * diameter &&
                                 mark.width <= kMaxLetterAspect * mark.height;
        if (on_the_row && within_reach && whole && letter_like)
            return false;
    }
    return true;
}

float percent_of(int extent, float percent)
{
    return static_cast<float>(extent) * percent / 100;
}

int from_far_strip(int position, int extent, float margin_percent)
{
    return static_cast<int>(static_cast<float>(position) +
                            (static_cast<float>(extent) - percent_of(extent, margin_percent)));
}

} // namespace

BlackHoleFiller::BlackHoleFiller(float height_percent, float width_percent)
    : margin_of_height(height_percent), margin_of_width(width_percent)
{
}

int BlackHoleFiller::run(cv::Mat& src, cv::Mat& dst, int min_size_px, int max_size_px)
{
    CV_Assert(!src.empty());
    min_size = min_size_px;
    max_size = max_size_px;
    image = src;

    const auto width = static_cast<int>(percent_of(src.cols, margin_of_width));
    const auto height = static_cast<int>(percent_of(src.rows, margin_of_height));
    ink = dark_of(src);
    std::vector<Hole> holes;
    find_holes_in_strip(src.colRange(0, width), holes, Side::Left);
    find_holes_in_strip(src.colRange(src.cols - width, src.cols), holes, Side::Right);
    find_holes_in_strip(src.rowRange(0, height), holes, Side::Top);
    find_holes_in_strip(src.rowRange(src.rows - height, src.rows), holes, Side::Bottom);

    fill_holes(holes, build_hole_mask(holes));
    dst = image;
    return 0;
}

void BlackHoleFiller::find_holes_in_strip(const cv::Mat& strip, std::vector<Hole>& holes, Side side) const
{
    if (strip.empty())
        return;
    const Paper paper = paper_of(strip, max_size);
    add_holes(strip, dark_of(strip), paper.colour, paper.typical, true, side, holes);
    add_holes(strip, lighter_than_paper(strip, paper), paper.colour, paper.typical, false, side, holes);
}

void BlackHoleFiller::add_holes(const cv::Mat& strip, const cv::Mat& marked, const cv::Mat& paper_colour,
                                const cv::Scalar& paper, bool dark, Side side, std::vector<Hole>& holes) const
{
    cv::Size page_size;
    cv::Point origin;
    strip.locateROI(page_size, origin);
    for (const Contour& contour : find_contours(with_halo(marked), cv::RETR_EXTERNAL)) {
        const cv::Rect in_strip = cv::boundingRect(contour);
        if (!has_hole_size(in_strip))
            continue;
        const std::optional<cv::Rect> disc = lone_disc(marked(in_strip));
        if (!disc || !stands_alone(*disc + in_strip.tl() + origin, image, ink, paper))
            continue;
        cv::Rect box = in_strip;
        if (side == Side::Bottom)
            box.y = from_far_strip(box.y, image.rows, margin_of_height);
        if (side == Side::Right)
            box.x = from_far_strip(box.x, image.cols, margin_of_width);
        if (dark && !is_dark_hole(box, image))
            continue;
        const int ring_px = std::max(kLeastGrainRingPx, std::min(box.width, box.height) / 2);
        const cv::Rect around = grown(in_strip, ring_px, ring_px, strip);
        holes.push_back({box, around + (box.tl() - in_strip.tl()), paper_colour(around).clone()});
    }
}

bool BlackHoleFiller::has_hole_size(const cv::Rect& box) const
{
    const float size = std::sqrt(static_cast<float>(box.area()));
    return box.size().aspectRatio() <= kMaxAspect && size >= static_cast<float>(min_size) &&
           size <= static_cast<float>(max_size);
}

bool BlackHoleFiller::is_dark_hole(const cv::Rect& box, const cv::Mat& page)
{
    const bool colour = page.channels() == 3;
    cv::Mat light;
    cv::threshold(page(box), light, colour ? kColourHoleLevel : kGreyHoleLevel, 255, cv::THRESH_BINARY);
    cv::Mat disc;
    if (colour) {
        disc = cv::Mat::zeros(box.size(), CV_8UC1);
        cv::ellipse(disc, cv::Point(box.size() / 2), box.size() / 2, 360, 0, 360, 1, cv::FILLED);
    }
    const cv::Scalar means = cv::mean(light, disc);
    const auto lightest = static_cast<float>(std::max({means[0], means[1], means[2]}));
    return 1 - lightest / 255 >= kMinDarkShare;
}

cv::Mat BlackHoleFiller::build_hole_mask(const std::vector<Hole>& holes) const
{
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    for (const Hole& hole : holes)
        mask(hole.box).setTo(255);
    return mask;
}

void BlackHoleFiller::fill_holes(const std::vector<Hole>& holes, const cv::Mat& hole_mask)
{
    for (const Hole& hole : holes)
        fill_hole(hole, grain_around(hole, hole_mask));
}

cv::Mat BlackHoleFiller::grain_around(const Hole& hole, const cv::Mat& hole_mask) const
{
    const cv::Rect area = hole.around;
    cv::Mat paper = (with_halo(ink(area)) == 0) & (hole_mask(area) == 0);
    std::vector<cv::Point> places;
    cv::findNonZero(paper, places);
    if (places.size() < kLeastGrainSamples)
        return {};
    cv::Mat grain(static_cast<int>(places.size()), 1, CV_16SC(image.channels()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const uchar* pixel = image.ptr(places[i].y + area.y, places[i].x + area.x);
        const uchar* tone = hole.tone.ptr(places[i].y, places[i].x);
        auto* step = grain.ptr<short>(static_cast<int>(i));
        for (int c = 0; c < image.channels(); ++c)
            step[c] = static_cast<short>(pixel[c] - tone[c]);
    }
    return grain;
}

const short* BlackHoleFiller::sample_box_edge(const cv::Mat& grain)
{
    return grain.empty() ? nullptr : grain.ptr<short>(random.uniform(0, grain.rows));
}

void BlackHoleFiller::fill_hole(const Hole& hole, const cv::Mat& grain)
{
    const cv::Point offset = hole.box.tl() - hole.around.tl();
    for (int y = 0; y < hole.box.height; ++y) {
        uchar* pixel = image.ptr(hole.box.y + y, hole.box.x);
        const uchar* tone = hole.tone.ptr(offset.y + y, offset.x);
        for (int x = 0; x < hole.box.width * image.channels(); x += image.channels()) {
            const short* step = sample_box_edge(grain);
            for (int c = 0; c < image.channels(); ++c)
                pixel[x + c] = cv::saturate_cast<uchar>(tone[x + c] + (step ? step[c] : 0));
        }
    }
}

} // namespace skcv
