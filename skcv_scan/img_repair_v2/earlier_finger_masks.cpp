#include "skcv_scan/img_repair_v2/earlier_finger_masks.h"

#include "skcv_scan/img_repair_v2/column_fill.h"
#include "skcv_scan/img_repair_v2/finger_grouping.h"
#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <iostream>
#include <limits>

namespace ov::core {
namespace {

constexpr int kEdgeBandRows = 40;

/// The grouping of a nail's row: nearer ends, no bound on the dot's distance or size.
constexpr skcv::FingerGroupingLimits kNailGrouping{
    .max_near_end_px = 45,
    .max_tip_distance_bars = std::numeric_limits<double>::infinity(),
    .min_tip_size_bars = 0,
    .reject_bars_across_tip = false,
    .turn_equidistant_bars = false,
};

cv::Mat rect_element(int width, int height)
{
    return cv::getStructuringElement(cv::MORPH_RECT, {width, height});
}

std::vector<skcv::Contour> contours_of(const cv::Mat& mask, int retrieval, int approximation)
{
    std::vector<skcv::Contour> contours;
    cv::findContours(mask, contours, retrieval, approximation);
    return contours;
}

/// Fills, on `mask`, the polygon of each contour that reaches within 10 columns of the right edge.
void fill_contours_at_right_edge(const cv::Mat& marks, cv::Mat& mask)
{
    constexpr int kReach = 10;
    for (const skcv::Contour& contour : contours_of(marks, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE)) {
        if (std::ranges::none_of(contour, [&](const cv::Point& p) { return p.x > marks.cols - kReach; }))
            continue;
        skcv::Contour polygon;
        cv::approxPolyDP(contour, polygon, 0, true);
        cv::fillConvexPoly(mask, polygon, 255, cv::LINE_8);
    }
}

/// The edges of `colour` inside `zone` that touch `mask` are added to it.
void add_edges_touching(const cv::Mat& colour, const cv::Mat& zone, cv::Mat& mask)
{
    cv::Mat smooth;
    cv::medianBlur(colour, smooth, 13);
    cv::Mat edges;
    cv::Canny(smooth, edges, 150, 50);
    edges &= zone;
    for (const skcv::Contour& contour : contours_of(edges, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE)) {
        cv::Mat drawn = cv::Mat::zeros(mask.size(), CV_8UC1);
        cv::drawContours(drawn, std::vector<skcv::Contour>{contour}, 0, 255, 5);
        if (cv::countNonZero(drawn & mask) > 0)
            mask |= drawn;
    }
}

/// Everything right of the first hand pixel of each row becomes hand.
void extend_rows_to_right_edge(cv::Mat& mask)
{
    constexpr uchar kHand = 100;
    if (mask.cols < 2)
        return;
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr(y);
        int first = -1;
        for (int x = 1; x <= mask.cols - 2 && first < 0; ++x) {
            if (row[x] > kHand)
                first = x;
        }
        if (first < 0 && row[0] > kHand)
            first = 0;
        if (first >= 0)
            cv::line(mask, {first, y}, {mask.cols, y}, 255, 1, cv::LINE_8);
    }
}

/// Where the pixels of `image` lie in CMYK from `reference`: 255 at equal colours, falling by 1 for each 0.01.
cv::Mat cmyk_closeness(const cv::Mat& image, const std::array<float, 4>& reference)
{
    std::vector<cv::Mat> planes;
    image_to_cmyk(image, planes);
    cv::Mat closeness(image.size(), CV_8UC1);
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            double squares = 0;
            for (int i = 0; i < 4; ++i) {
                const double d = planes[i].at<float>(y, x) - reference[i];
                squares += d * d;
            }
            const int distance = static_cast<int>(std::sqrt(squares) * 100) & 0xff;
            closeness.at<uchar>(y, x) = static_cast<uchar>(255 - distance);
        }
    }
    return closeness;
}

int rightmost_edge(const cv::Mat& edges, int row)
{
    if (row < 0 || row >= edges.rows)
        return -1;
    for (int x = edges.cols - 1; x >= 0; --x) {
        if (edges.at<uchar>(row, x) > 100)
            return x;
    }
    return -1;
}

/// 0 outside the mask's neighbourhood, 1 in the free band around it, 2 on it.
cv::Mat band_labels(const cv::Mat& window, const cv::Mat& mask_window)
{
    cv::Mat smooth;
    cv::medianBlur(window, smooth, 5);
    cv::Mat grey;
    cv::cvtColor(smooth, grey, cv::COLOR_BGR2GRAY);
    cv::Mat edges;
    cv::Canny(grey, edges, 50, 100);
    edges /= 255;
    cv::dilate(edges, edges, skcv::disc_element(5));
    cv::Mat near;
    cv::dilate(mask_window, near, rect_element(95, 95));
    cv::Mat labels = (near != 0) & (edges == 0);
    labels /= 255;
    labels.setTo(2, mask_window != 0);
    return labels;
}

/// The rows d and L of a column between which it is painted: the outer rows of the free band above and below.
std::pair<int, int> band_ends(const cv::Mat& labels, int column)
{
    int d = 0;
    int last = labels.rows - 1;
    int top_state = 0;
    int bottom_state = 0;
    bool top_stopped = false;
    bool bottom_stopped = false;
    const auto step = [](int v, int& state, bool& stopped, bool before_other, int row, int& end) {
        if (stopped)
            return;
        if (state == 0 && before_other) {
            end = row;
            state = v;
        } else if (state == 1 && before_other && v == 0) {
            state = 0;
            end = row;
        } else if (state == 2 || v == 2) {
            stopped = true;
        }
    };
    for (int j = 0; j < labels.rows; ++j) {
        const int k = labels.rows - 1 - j;
        step(labels.at<uchar>(j, column), top_state, top_stopped, j < last, j, d);
        step(labels.at<uchar>(k, column), bottom_state, bottom_stopped, k > d, k, last);
    }
    return {d, last};
}

void ramp_between_bands(cv::Mat& box, const cv::Mat& labels, const cv::Mat& reference)
{
    for (int x = 0; x < box.cols; ++x) {
        const auto [d, last] = band_ends(labels, x);
        if (d + 1 >= last)
            continue;
        const cv::Vec3b top = reference.at<cv::Vec3b>(d, x);
        const cv::Vec3b bottom = reference.at<cv::Vec3b>(last, x);
        for (int i = 1; i < last - d; ++i) {
            const double t = static_cast<double>(i) / (last - d);
            for (int c = 0; c < 3; ++c)
                box.at<cv::Vec3b>(d + i, x)[c] = cv::saturate_cast<uchar>(top[c] + (bottom[c] - top[c]) * t * t);
        }
    }
}

/// The reach is taken from the point before truncating, so a fractional reach widens the window as it should.
cv::Rect window_around(float x, float y, cv::Size size, float reach)
{
    const int x0 = static_cast<int>(std::max(0.0f, x - reach));
    const int x1 = static_cast<int>(std::min(x + reach, size.width - 1.0f));
    const int y0 = static_cast<int>(std::max(0.0f, y - reach));
    const int y1 = static_cast<int>(std::min(y + reach, size.height - 1.0f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// The nails in the crop: dark ellipses of 200 to 1500 px² apart from the border, in image coordinates.
std::vector<cv::RotatedRect> nails_in(const cv::Mat& image, const cv::Rect& crop)
{
    constexpr double kMinArea = 200;
    constexpr double kMaxArea = 1500;
    constexpr double kEllipseTolerance = 10;
    cv::Mat grey;
    cv::cvtColor(image(crop), grey, cv::COLOR_RGB2GRAY);
    cv::Mat light;
    cv::threshold(grey, light, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    skcv::fill_border_regions(light, 1);
    std::vector<cv::RotatedRect> nails;
    for (const skcv::Contour& contour : contours_of(light, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE)) {
        const double area = cv::contourArea(contour);
        if (area < kMinArea || area > kMaxArea || contour.size() < 5)
            continue;
        cv::RotatedRect ellipse = cv::fitEllipse(contour);
        if (std::abs(area - CV_PI * ellipse.size.area() / 4) > kEllipseTolerance)
            continue;
        ellipse.center += cv::Point2f(crop.tl());
        nails.push_back(ellipse);
    }
    return nails;
}

} // namespace

int hand_mask_by_saturation(const cv::Mat& image, cv::Mat& mask)
{
    constexpr int kMinSaturation = 60;
    const cv::Size work = image.rows >= 5 ? cv::Size(image.cols / 4, image.rows / 4) : image.size();
    cv::Mat small;
    cv::resize(image, small, work);
    cv::Mat hsv;
    cv::cvtColor(small, hsv, cv::COLOR_RGB2HSV);
    std::vector<cv::Mat> channels;
    cv::split(hsv, channels);
    cv::medianBlur(channels[1], channels[1], 9);
    cv::Mat marks;
    cv::inRange(channels[1], kMinSaturation, 255, marks);

    cv::Mat hand = cv::Mat::zeros(work, CV_8UC1);
    fill_contours_at_right_edge(marks, hand);
    cv::floodFill(hand, {0, 0}, 150, nullptr, 0, 0, 4);
    cv::Mat outside;
    cv::inRange(hand, 149, 151, outside);
    hand = 255 - outside;
    cv::dilate(hand, hand, rect_element(33, 33), {-1, -1}, 1, cv::BORDER_CONSTANT);
    cv::resize(hand, mask, image.size());
    return 0;
}

void fill_finger_columns(const cv::Mat& image, const cv::Mat& mask, cv::Mat& result)
{
    result = image.clone();
    for (const skcv::Contour& contour : skcv::find_contours(mask, cv::RETR_EXTERNAL)) {
        const cv::Rect box = cv::boundingRect(contour);
        const bool by_edge = box.y < kEdgeBandRows || box.y + box.height > result.rows - kEdgeBandRows;
        const bool nearer_top = box.y < result.rows - (box.y + box.height);
        const skcv::SpanPaint paint = !by_edge     ? skcv::SpanPaint::FromLower
                                      : nearer_top ? skcv::SpanPaint::LowerColour
                                                   : skcv::SpanPaint::UpperColour;
        cv::Mat region = result(box);
        skcv::fill_columns_in_box(region, mask(box), paint);
    }
}

double count_mask_pixels(const cv::Mat& mask)
{
    return cv::sum(mask)[0] / 255;
}

int hand_mask_by_skin_hue(const cv::Mat& image, cv::Mat& mask)
{
    constexpr int kMaxGapToEdge = 31;
    cv::Mat half;
    cv::pyrDown(image, half);
    cv::Mat hsv;
    cv::cvtColor(half, hsv, cv::COLOR_BGR2HSV);
    cv::Mat skin;
    cv::Mat reddish;
    cv::inRange(hsv, cv::Scalar(0, 60, 30), cv::Scalar(18, 255, 256), skin);
    cv::inRange(hsv, cv::Scalar(160, 30, 30), cv::Scalar(180, 170, 256), reddish);
    skin |= reddish;
    const cv::Mat small_square = rect_element(3, 3);
    cv::morphologyEx(skin, skin, cv::MORPH_OPEN, small_square);
    cv::dilate(skin, skin, small_square);
    cv::morphologyEx(skin, skin, cv::MORPH_CLOSE, small_square);

    cv::Mat hand = cv::Mat::zeros(half.size(), CV_8UC1);
    for (const skcv::Contour& contour : contours_of(skin, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE)) {
        const cv::Rect box = cv::boundingRect(contour);
        if (half.cols - box.x - box.width >= kMaxGapToEdge)
            continue;
        skcv::Contour hull;
        cv::convexHull(contour, hull);
        cv::fillConvexPoly(hand, hull, 255);
    }
    cv::Mat zone;
    cv::dilate(hand, zone, rect_element(120, 200));
    add_edges_touching(half, zone, hand);
    cv::GaussianBlur(hand, hand, {25, 41}, 25, 41);
    cv::threshold(hand, hand, 1, 255, cv::THRESH_BINARY);
    extend_rows_to_right_edge(hand);
    cv::pyrUp(hand, mask, half.size() * 2);
    return 0;
}

int hand_mask(const cv::Mat& image, cv::Mat& mask)
{
    cv::Mat half_scale;
    hand_mask_by_skin_hue(image, half_scale);
    cv::resize(half_scale, mask, image.size());
    return 0;
}

int remove_fingers_two_pages(const cv::Mat& image, cv::Mat& result, float split_x)
{
    const int split = static_cast<int>(split_x);
    if (split < 0 || split > image.cols)
        return 104;
    cv::Mat joined(image.size(), CV_8UC3);
    cv::Mat masks(image.size(), CV_8UC1, cv::Scalar(255));
    const cv::Rect left(0, 0, split, image.rows);
    const cv::Rect right(split, 0, image.cols - split, image.rows);
    // A page of no columns has no hand; a mask of it would be a mask of nothing.
    if (!left.empty()) {
        cv::Mat page;
        cv::flip(image(left), page, 1);
        cv::Mat mask;
        hand_mask(page, mask);
        cv::flip(mask, masks(left), 1);
        cv::flip(page, joined(left), 1);
    }
    if (!right.empty()) {
        cv::Mat mask;
        hand_mask(image(right), mask);
        mask.copyTo(masks(right));
        image(right).copyTo(joined(right));
    }
    fill_finger_columns(joined, masks, result);
    return 0;
}

std::array<float, 4> rgb_to_cmyk(float red, float green, float blue)
{
    red = std::min(red, 1.0f);
    green = std::min(green, 1.0f);
    blue = std::min(blue, 1.0f);
    const float black = std::min({1 - red, 1 - green, 1 - blue});
    // Pure black has no colour to divide by.
    if (black >= 1)
        return {0, 0, 0, black};
    return {(1 - red - black) / (1 - black), (1 - green - black) / (1 - black), (1 - blue - black) / (1 - black),
            black};
}

void image_to_cmyk(const cv::Mat& image, std::vector<cv::Mat>& planes)
{
    CV_Assert(image.type() == CV_8UC3);
    planes.assign(4, cv::Mat());
    for (cv::Mat& plane : planes)
        plane.create(image.size(), CV_32FC1);
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            const cv::Vec3b& bgr = image.at<cv::Vec3b>(y, x);
            const std::array<float, 4> cmyk = rgb_to_cmyk(bgr[2] / 255.0f, bgr[1] / 255.0f, bgr[0] / 255.0f);
            for (int i = 0; i < 4; ++i)
                planes[i].at<float>(y, x) = cmyk[i];
        }
    }
}

void cover_mask_by_cmyk_distance(const cv::Mat& image, cv::Mat& mask, const cv::Mat& guide,
                                 const std::array<float, 4>& reference)
{
    constexpr double kMinArea = 100;
    constexpr double kMaxArea = 3000;
    constexpr uchar kGuided = 101;
    CV_Assert(guide.type() == CV_8UC1 && guide.size() == image.size());
    cv::Mat closeness = cmyk_closeness(image, reference);
    double best = 0;
    cv::minMaxLoc(closeness, nullptr, &best);
    closeness.convertTo(closeness, CV_8UC1, 100, -0.85 * best * 100);

    skcv::Contour winner;
    int winner_right = std::numeric_limits<int>::min();
    for (const skcv::Contour& contour : contours_of(closeness, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE)) {
        const double area = cv::contourArea(contour);
        if (area < kMinArea || area > kMaxArea)
            continue;
        std::cout << area << std::endl;
        if (std::ranges::none_of(contour, [&](const cv::Point& p) { return guide.at<uchar>(p) >= kGuided; }))
            continue;
        const cv::Rect box = cv::boundingRect(contour);
        if (box.x + box.width > winner_right) {
            winner_right = box.x + box.width;
            winner = contour;
        }
    }
    mask = cv::Mat::zeros(image.size(), CV_8UC1);
    if (winner.empty())
        return;
    skcv::Contour polygon;
    cv::approxPolyDP(winner, polygon, 0, true);
    cv::fillPoly(mask, std::vector<skcv::Contour>{polygon}, 255);
    cv::dilate(mask, mask, rect_element(3, 3));
}

void finger_axis_line(const cv::Mat& image, cv::Mat& line_mask)
{
    cv::Mat smooth;
    cv::medianBlur(image, smooth, 15);
    cv::Mat edges;
    cv::Canny(smooth, edges, 130, 150);

    long nearest = std::numeric_limits<long>::max();
    int b = 0;
    for (int x = 0; x < edges.cols; ++x) {
        for (int y = 0; y < edges.rows; ++y) {
            if (edges.at<uchar>(y, x) == 0)
                continue;
            const long distance = static_cast<long>(edges.cols - x) * (edges.cols - x) + static_cast<long>(y) * y;
            if (distance < nearest) {
                nearest = distance;
                b = y;
            }
        }
    }
    // Rows below the image hold no edge.
    const int a = rightmost_edge(edges, b + 50);
    const int c = rightmost_edge(edges, b + 100);
    line_mask = cv::Mat::zeros(image.size(), CV_8UC1);
    cv::line(line_mask, {a, b + 50}, {100 * c - 99 * a, b + 5050}, 255, 5, cv::LINE_8);
    std::cout << std::atan2(50.0, c - a) << std::endl;
}

int yellow_cover_mask(const cv::Mat& image, cv::Mat& mask)
{
    constexpr int kWork = 500;
    constexpr float kOtherInks = 0.1f;
    cv::Mat small;
    cv::resize(image, small, {kWork, kWork});
    cv::Mat guide;
    finger_axis_line(small, guide);
    cv::Mat first;
    cover_mask_by_cmyk_distance(small, first, guide, {0, 0, 1, 0});

    const cv::Mat cover = first >= 100;
    if (cv::countNonZero(cover) == 0) {
        mask = cv::Mat::zeros(image.size(), CV_8UC1);
        return 0;
    }
    const cv::Scalar mean = cv::mean(small, cover) / 255;
    const std::array<float, 4> cmyk =
        rgb_to_cmyk(static_cast<float>(mean[2]), static_cast<float>(mean[1]), static_cast<float>(mean[0]));
    cv::Mat second;
    cover_mask_by_cmyk_distance(small, second, guide,
                                {cmyk[0] * kOtherInks, cmyk[1] * kOtherInks, 1, cmyk[3] * kOtherInks});
    cv::boxFilter(second, second, -1, {5, 12});
    second *= 10;
    cv::resize(second, mask, image.size());
    return 0;
}

void fill_finger_columns_near_points(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask,
                                     const std::vector<cv::Vec4f>& points)
{
    constexpr float kReach = 1000;
    result = image.clone();
    for (const cv::Vec4f& point : points) {
        const cv::Rect window_box = window_around(point[2], point[3], image.size(), kReach);
        if (window_box.empty())
            continue;
        cv::Mat window = result(window_box);
        const cv::Mat labels = band_labels(window, mask(window_box));
        cv::Mat regions;
        cv::morphologyEx(labels, regions, cv::MORPH_CLOSE, skcv::disc_element(3));
        for (const skcv::Contour& contour : contours_of(regions, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE)) {
            const cv::Rect box = cv::boundingRect(contour);
            cv::Mat reference;
            cv::medianBlur(window(box), reference, 11);
            cv::Mat painted = window(box);
            ramp_between_bands(painted, labels(box), reference);
        }
    }
}

void find_finger_nails(const cv::Mat& image, const std::vector<FingertipRecord>& tips,
                       const skcv::FingerSegments& segments, std::vector<cv::RotatedRect>& nails,
                       skcv::FingerGroups& groups)
{
    nails.clear();
    for (const FingertipRecord& tip : tips) {
        const cv::RotatedRect circle({tip.x, tip.y}, {2 * tip.radius, 2 * tip.radius}, 0);
        const skcv::FingerSegments row = skcv::bars_of_fingertip(circle, segments, kNailGrouping);
        if (row.empty())
            continue;
        const cv::Rect crop = window_around(tip.x, tip.y, image.size(), 2 * tip.radius);
        if (crop.empty())
            continue;
        for (const cv::RotatedRect& nail : nails_in(image, crop)) {
            nails.push_back(nail);
            groups.push_back(row);
        }
    }
}

} // namespace ov::core
