#pragma once

#include <opencv2/imgproc.hpp>

#include <vector>

namespace skcv {

/// The page turned so that its lines fall to the right by `degrees`, the corners taking the edge.
inline cv::Mat tilted(const cv::Mat& page, double degrees)
{
    cv::Mat result;
    cv::warpAffine(page, result, cv::getRotationMatrix2D(cv::Point(page.size() / 2), -degrees, 1), page.size(),
                   cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return result;
}

/// Owes nothing to the straightener: the slope along which the ink piles up into the sharpest rows.
inline double lean_degrees(const cv::Mat& page)
{
    cv::Mat grey;
    cv::cvtColor(page, grey, cv::COLOR_BGR2GRAY);
    std::vector<cv::Point> ink;
    cv::findNonZero(grey < 128, ink);
    std::pair<double, double> best;
    for (double degrees = -5; degrees <= 5; degrees += 0.05) {
        const double slope = std::tan(degrees * CV_PI / 180);
        std::vector<double> rows(page.rows + 2 * page.cols);
        for (size_t i = 0; i < ink.size(); i += 7)
            ++rows[cvRound(ink[i].y - slope * ink[i].x) + page.cols];
        best = std::max(best, {cv::norm(rows), degrees});
    }
    return best.second;
}

} // namespace skcv
