#include "tests/skcv_scan/dewarp/RuledBook.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace skrim::test {
namespace {

constexpr int kPxPerMm = 6;
constexpr int kPageWidthPx = 1647; // 274.5 mm of paper reach 270 mm from the gutter.
constexpr int kPageHeightPx = 380 * kPxPerMm;
constexpr std::array kRuleRowsMm{15, 100, 190, 280, 365};
constexpr int kUprightsPerPage = 13;
constexpr double kMissing = std::numeric_limits<double>::infinity();

/// With the gutter on the left.
cv::Mat ruledPage()
{
    cv::Mat page(kPageHeightPx, kPageWidthPx, CV_8UC3, cv::Scalar::all(235));
    const auto print = [&](cv::Rect mm) { page({mm.tl() * kPxPerMm, mm.br() * kPxPerMm}).setTo(30); };
    for (const int row : kRuleRowsMm)
        print({8, row, 256, 1});
    for (int i = 0; i < kUprightsPerPage; ++i)
        print({10 + 20 * i, 200, 1, 20});
    return page;
}

/// The centres of the dark runs along one row or column.
std::vector<double> inkCentres(const cv::Mat& line)
{
    const std::vector<uchar> grey = line.clone().reshape(1, 1);
    std::vector<double> centres;
    double weight = 0;
    double moment = 0;
    for (std::size_t i = 0; i < grey.size(); ++i) {
        if (const double ink = 120 - grey[i]; ink > 0) {
            weight += ink;
            moment += ink * static_cast<double>(i);
        } else if (weight > 0) {
            centres.push_back(moment / weight);
            weight = moment = 0;
        }
    }
    return centres;
}

void measureRules(const cv::Mat& page, Flatness& worst)
{
    std::array<std::vector<cv::Point2d>, kRuleRowsMm.size()> rules;
    for (int x = 0; x < page.cols; x += 4) {
        const std::vector<double> rows = inkCentres(page.col(x));
        for (std::size_t i = 0; i < rules.size() && rows.size() == rules.size(); ++i)
            rules[i].emplace_back(x, rows[i]);
    }
    for (const auto& rule : rules) {
        if (rule.empty() || rule.back().x - rule.front().x < 0.9 * page.cols) {
            worst.bowPx = kMissing;
            return;
        }
        const auto [highest, lowest] = std::ranges::minmax(rule, {}, &cv::Point2d::y);
        const cv::Point2d along = rule.back() - rule.front();
        worst.bowPx = std::max(worst.bowPx, lowest.y - highest.y);
        worst.slopeDeg = std::max(worst.slopeDeg, std::abs(std::atan2(along.y, along.x)) * 180 / CV_PI);
    }
}

void measureUprights(const cv::Mat& grey, int splitColumn, Flatness& worst)
{
    const std::vector<double> columns = inkCentres(grey.row(grey.rows * 210 / 380));
    if (columns.size() != 2 * kUprightsPerPage) {
        worst.cellVariation = worst.splitErrorPx = kMissing;
        return;
    }
    std::vector<double> widths;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (i != kUprightsPerPage)
            widths.push_back(columns[i] - columns[i - 1]);
    }
    worst.cellVariation = std::ranges::max(widths) / std::ranges::min(widths) - 1;
    worst.splitErrorPx = std::abs((columns[kUprightsPerPage - 1] + columns[kUprightsPerPage]) / 2 - splitColumn);
}

double darkestBorder(const cv::Mat& grey)
{
    double darkest = 255;
    for (const cv::Mat& side : {grey.row(0), grey.row(grey.rows - 1), grey.col(0), grey.col(grey.cols - 1)}) {
        cv::Mat smooth;
        cv::blur(side.clone(), smooth, {9, 9});
        darkest = std::min<double>(darkest, *std::min_element(smooth.begin<uchar>(), smooth.end<uchar>()));
    }
    return darkest;
}

} // namespace

sim::Scene ruledBook()
{
    const cv::Mat right = ruledPage();
    cv::Mat left;
    cv::flip(right, left, 1);
    return {.pictures = {left, right}};
}

Flatness measureFlatness(const cv::Mat& spread, int splitColumn)
{
    cv::Mat grey;
    cv::cvtColor(spread, grey, cv::COLOR_BGR2GRAY);
    Flatness worst;
    measureRules(grey.colRange(0, splitColumn), worst);
    measureRules(grey.colRange(splitColumn, grey.cols), worst);
    measureUprights(grey, splitColumn, worst);
    worst.darkestBorder = darkestBorder(grey);
    return worst;
}

} // namespace skrim::test
