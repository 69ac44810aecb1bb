#include "skcv_scan/optional/TextLineFinder.h"

#include "skcv_scan/base/area_shrink.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace skcv {
namespace {

constexpr int kThresholdBlockPx = 55;
constexpr double kInkContrast = 25;
const cv::Size kLetterJoin{11, 1};
const cv::Size kHairline{3, 3};

constexpr int kMinBlobWidthPx = 20;
constexpr int kMinBlobHeightPx = 2;
constexpr int kMinBlobAspect = 2;
constexpr double kMaxBlobThicknessPx = 48;

constexpr float kMaxGapPx = 50;
constexpr float kMaxOverlapPx = 1;
constexpr float kMaxBendDegrees = 6.5f;
constexpr float kCostPerDegree = 10;
/// Of the words' usual height: how far a word's centre may lie off the straight line through a row. The words of one
/// row keep within an eighth of it, and the next row lies about a whole height or more away.
constexpr double kMaxRowWanderShare = 0.25;
/// Of the narrower word's width: how much two words of one row may share along the page.
constexpr float kMaxSharedWidthShare = 0.25f;

int report_failure(int line)
{
    std::cout << "catch at: optional/src/page_straightening: " << line << std::endl;
    return -1;
}

bool is_word_shaped(const cv::Rect& rect)
{
    return rect.width >= kMinBlobWidthPx && rect.height >= kMinBlobHeightPx &&
           rect.width >= kMinBlobAspect * rect.height;
}

double thickest_column(const cv::Mat& mask)
{
    cv::Mat sums;
    cv::reduce(mask, sums, 0, cv::REDUCE_SUM, CV_32S);
    return cv::norm(sums, cv::NORM_INF);
}

/// Gives each blob at most one neighbour on each side; cheap links win.
void link_neighbours(std::vector<TextBlob>& blobs)
{
    std::vector<BlobLink> links;
    for (size_t i = 1; i < blobs.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            TextBlob* first = &blobs[i];
            TextBlob* second = &blobs[j];
            if (BlobLink link; TextLineFinder::link_cost(first, second, link) == 0)
                links.push_back(link);
        }
    }
    std::ranges::sort(links, {}, &BlobLink::cost);
    for (const BlobLink& link : links) {
        if (link.first->next == nullptr && link.second->prev == nullptr) {
            link.first->next = link.second;
            link.second->prev = link.first;
        }
    }
}

void append_long_chains(const std::vector<TextBlob>& blobs, float min_length, std::vector<TextLine>& lines)
{
    std::vector<bool> taken(blobs.size());
    for (size_t i = 0; i < blobs.size(); ++i) {
        if (taken[i])
            continue;
        const TextBlob* head = &blobs[i];
        while (head->prev != nullptr)
            head = head->prev;
        TextLine line;
        float length = 0;
        for (const TextBlob* blob = head; blob != nullptr; blob = blob->next) {
            taken[blob - blobs.data()] = true;
            line.push_back(*blob);
            length += blob->length();
        }
        if (length > min_length)
            lines.push_back(std::move(line));
    }
}

/// Words of one row may reach a little under one another, by a descender's tail or a slant; a word of another row
/// above or below shares much of its width.
bool are_side_by_side(const TextLine& one, const TextLine& other)
{
    for (const TextBlob& word : one) {
        for (const TextBlob& beside : other) {
            const float shared = interval_overlap(word.rect.x, word.rect.x + word.rect.width, beside.rect.x,
                                                  beside.rect.x + beside.rect.width);
            if (shared > kMaxSharedWidthShare * std::min(word.rect.width, beside.rect.width))
                return false;
        }
    }
    return true;
}

} // namespace

cv::Mat TextLineFinder::downscale(const cv::Mat& image, int max_width, int max_height)
{
    const cv::Size2f size = image.size();
    const float factor =
        std::ceil(std::max(size.height / static_cast<float>(max_height), size.width / static_cast<float>(max_width)));
    if (factor <= 1)
        return image.clone();
    cv::Mat small;
    shrink_by_area(image, small, {cvRound(size.width / factor + 1), cvRound(size.height / factor + 1)});
    return small;
}

cv::Mat TextLineFinder::binarize(const cv::Mat& image)
{
    cv::Mat grey = image;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::Mat text;
    cv::adaptiveThreshold(grey, text, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, kThresholdBlockPx,
                          kInkContrast);
    cv::dilate(text, text, cv::getStructuringElement(cv::MORPH_RECT, kLetterJoin));
    cv::erode(text, text, cv::getStructuringElement(cv::MORPH_RECT, kHairline));
    return text;
}

int TextLineFinder::extract_text_blobs(const cv::Mat& two_level, std::vector<TextBlob>& blobs)
try {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(two_level, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    for (const auto& contour : contours) {
        const cv::Rect rect = cv::boundingRect(contour);
        if (!is_word_shaped(rect) || cv::contourArea(contour) == 0)
            continue;
        cv::Mat mask = contour_mask(contour, rect);
        if (thickest_column(mask) <= kMaxBlobThicknessPx)
            blobs.emplace_back(to_float_points(contour), rect, std::move(mask));
    }
    return 0;
} catch (const std::exception&) {
    return report_failure(206);
}

cv::Mat TextLineFinder::contour_mask(const std::vector<cv::Point2f>& points, const cv::Rect& rect)
{
    return contour_mask(std::vector<cv::Point>(points.begin(), points.end()), rect);
}

cv::Mat TextLineFinder::contour_mask(const std::vector<cv::Point>& outline, const cv::Rect& rect)
{
    cv::Mat mask = cv::Mat::zeros(rect.size(), CV_8UC1);
    const cv::Point* points = outline.data();
    const int count = static_cast<int>(outline.size());
    cv::fillPoly(mask, &points, &count, 1, 1, cv::LINE_8, 0, -rect.tl());
    return mask;
}

int TextLineFinder::link_cost(TextBlob*& first, TextBlob*& second, BlobLink& link)
{
    if (first->end1.x > second->end2.x)
        std::swap(first, second);
    const auto gap = static_cast<float>(cv::norm(cv::Point(second->end1 - first->end2)));
    if (gap > kMaxGapPx)
        return 1;
    if (std::max(first->overlap_along_axis(*second), second->overlap_along_axis(*first)) > kMaxOverlapPx)
        return 1;

    const cv::Point step = second->centroid - first->centroid;
    const auto course = static_cast<float>(std::atan2(step.y, step.x));
    const float bend = std::max(angle_difference(first->angle, course), angle_difference(second->angle, course));
    const auto bend_degrees = static_cast<float>(bend * 180 / CV_PI);
    if (bend_degrees > kMaxBendDegrees)
        return 1;
    link = {bend_degrees * kCostPerDegree + gap, first, second, true};
    return 0;
}

int TextLineFinder::group_text_lines(const cv::Mat& two_level, std::vector<TextBlob>& blobs,
                                     std::vector<TextLine>& lines)
try {
    std::ranges::sort(blobs, {}, [](const TextBlob& blob) { return blob.rect.y; });
    link_neighbours(blobs);
    const int min_length = two_level.cols / 8;
    append_long_chains(blobs, static_cast<float>(min_length), lines);
    return 0;
} catch (const std::exception&) {
    return report_failure(407);
}

bool TextLineFinder::lie_on_one_row(const std::vector<TextLine>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (!are_side_by_side(lines[i], lines[j]))
                return false;
        }
    }
    std::vector<cv::Point2f> centres;
    std::vector<int> heights;
    for (const TextLine& line : lines) {
        for (const TextBlob& word : line) {
            centres.push_back(word.centroid);
            heights.push_back(word.rect.height);
        }
    }
    if (centres.size() < 2)
        return true;
    cv::Vec4f row; // direction, then a point
    cv::fitLine(centres, row, cv::DIST_L2, 0, 0.01, 0.01);
    const cv::Point2f along(row[0], row[1]);
    const cv::Point2f through(row[2], row[3]);
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::ranges::nth_element(heights, middle);
    const double max_wander = kMaxRowWanderShare * *middle;
    const bool words_on_row = std::ranges::all_of(
        centres, [&](const cv::Point2f& centre) { return std::abs(along.cross(centre - through)) <= max_wander; });
    // Two pieces always lie on the line through their centres: they must also run along it, as the words of a line do.
    return words_on_row && std::ranges::all_of(lines, [&](const TextLine& line) {
               const cv::Point2f run = line.back().end2 - line.front().end1;
               const double bend = std::abs(std::atan2(along.cross(run), along.dot(run)));
               return std::min(bend, CV_PI - bend) * 180 / CV_PI <= kMaxBendDegrees;
           });
}

cv::Mat TextLineFinder::draw_segments(const cv::Mat& image, const Segments& first, const Segments& second)
{
    return draw_segment_lists(image, first, second, cv::LINE_AA);
}

} // namespace skcv
