#pragma once

#include <opencv2/core.hpp>

namespace skcv::test {

inline const cv::Scalar kBlack = cv::Scalar::all(15);

/// Paper of about grey 230 with sensor noise.
inline cv::Mat noisy_paper(cv::Size size, int type = CV_8UC3)
{
    cv::Mat paper(size, type);
    cv::RNG(1).fill(paper, cv::RNG::NORMAL, cv::Scalar::all(230), cv::Scalar::all(2));
    return paper;
}

inline bool identical(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

inline double darkest(const cv::Mat& image)
{
    double low = 0;
    cv::minMaxLoc(image.reshape(1), &low);
    return low;
}

} // namespace skcv::test
