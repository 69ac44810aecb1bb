#include "skcv_scan/img_repair_v2/halftone.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/rounding.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace skcv {
namespace {

// The published figures, not to be smoothed or interpolated.
constexpr std::array<ErrorShares, 128> kShares{{
    {13, 0, 5},      {13, 0, 5},      {21, 0, 10},    {7, 0, 4},       {8, 0, 5},       {47, 3, 28},
    {23, 3, 13},     {15, 3, 8},      {22, 6, 11},    {43, 15, 20},    {7, 3, 3},       {501, 224, 211},
    {249, 116, 103}, {165, 80, 67},   {123, 62, 49},  {489, 256, 191}, {81, 44, 31},    {483, 272, 181},
    {60, 35, 22},    {53, 32, 19},    {237, 148, 83}, {471, 304, 161}, {3, 2, 1},       {459, 304, 161},
    {38, 25, 14},    {453, 296, 175}, {225, 146, 91}, {149, 96, 63},   {111, 71, 49},   {63, 40, 29},
    {73, 46, 35},    {435, 272, 217}, {108, 67, 56},  {13, 8, 7},      {213, 130, 119}, {423, 256, 245},
    {5, 3, 3},       {281, 173, 162}, {141, 89, 78},  {283, 183, 150}, {71, 47, 36},    {285, 193, 138},
    {13, 9, 6},      {41, 29, 18},    {36, 26, 15},   {289, 213, 114}, {145, 109, 54},  {291, 223, 102},
    {73, 57, 24},    {293, 233, 90},  {21, 17, 6},    {295, 243, 78},  {37, 31, 9},     {27, 23, 6},
    {149, 129, 30},  {299, 263, 54},  {75, 67, 12},   {43, 39, 6},     {151, 139, 18},  {303, 283, 30},
    {38, 36, 3},     {305, 293, 18},  {153, 149, 6},  {307, 303, 6},   {1, 1, 0},       {101, 105, 2},
    {49, 53, 2},     {95, 107, 6},    {23, 27, 2},    {89, 109, 10},   {43, 55, 6},     {83, 111, 14},
    {5, 7, 1},       {172, 181, 37},  {97, 76, 22},   {72, 41, 17},    {119, 47, 29},   {4, 1, 1},
    {4, 1, 1},       {4, 1, 1},       {4, 1, 1},      {4, 1, 1},       {4, 1, 1},       {4, 1, 1},
    {4, 1, 1},       {4, 1, 1},       {65, 18, 17},   {95, 29, 26},    {185, 62, 53},   {30, 11, 9},
    {35, 14, 11},    {85, 37, 28},    {55, 26, 19},   {80, 41, 29},    {155, 86, 59},   {5, 3, 2},
    {5, 3, 2},       {5, 3, 2},       {5, 3, 2},      {5, 3, 2},       {5, 3, 2},       {5, 3, 2},
    {5, 3, 2},       {5, 3, 2},       {5, 3, 2},      {5, 3, 2},       {5, 3, 2},       {5, 3, 2},
    {305, 176, 119}, {155, 86, 59},   {105, 56, 39},  {80, 41, 29},    {65, 32, 23},    {55, 26, 19},
    {335, 152, 113}, {85, 37, 28},    {115, 48, 37},  {35, 14, 11},    {355, 136, 109}, {30, 11, 9},
    {365, 128, 107}, {185, 62, 53},   {25, 8, 7},     {95, 29, 26},    {385, 112, 103}, {65, 18, 17},
    {395, 104, 101}, {4, 1, 1},
}};

/// Pattern k has k white cells, each one more than the pattern before it.
constexpr int kPatternCount = 10;
constexpr std::array<std::array<uchar, 9>, kPatternCount> kPatterns{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 255, 0, 0, 0, 0, 0, 0, 0},
    {0, 255, 0, 0, 0, 0, 0, 0, 255},
    {255, 255, 0, 0, 0, 0, 0, 0, 255},
    {255, 255, 0, 0, 0, 0, 255, 0, 255},
    {255, 255, 255, 0, 0, 0, 255, 0, 255},
    {255, 255, 255, 0, 0, 255, 255, 0, 255},
    {255, 255, 255, 0, 0, 255, 255, 255, 255},
    {255, 255, 255, 255, 0, 255, 255, 255, 255},
    {255, 255, 255, 255, 255, 255, 255, 255, 255},
}};

float brightness_offset(int level)
{
    if (level == 1)
        return 0.1f;
    if (level == 2)
        return 0.2f;
    return 0;
}

/// The shares of every grey level 0 to 255, each divided by its sum.
std::array<ErrorShares, 256> normalised_shares()
{
    std::array<ErrorShares, 256> by_level{};
    for (int level = 0; level < 256; ++level) {
        const ErrorShares& shares = kShares[level <= 127 ? level : 255 - level];
        const double sum = shares.right + shares.below_left + shares.below;
        by_level[level] = {shares.right / sum, shares.below_left / sum, shares.below / sum};
    }
    return by_level;
}

cv::Mat halftone_by_diffusion(const cv::Mat& src, int brightness_level)
{
    static const std::array<ErrorShares, 256> shares_by_level = normalised_shares();
    cv::Mat unused;
    const double otsu = cv::threshold(src, unused, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::Mat1f work;
    src.convertTo(work, CV_32F, 1.0 / 255);
    work += brightness_offset(brightness_level);
    const auto mean = static_cast<float>(cv::mean(work)[0]);
    const double threshold = (otsu / 255 + mean) * 0.5;

    cv::Mat1b out = cv::Mat1b::zeros(src.size());
    for (int i = 0; i < work.rows; ++i) {
        float* row = work[i];
        float* next = i + 1 < work.rows ? work[i + 1] : nullptr;
        for (int j = 0; j < work.cols; ++j) {
            const double value = std::clamp(static_cast<double>(row[j]), 0.0, 1.0);
            double error = value;
            if (value > threshold) {
                out(i, j) = 255;
                error = value - 1;
            }
            const int level = static_cast<int>(std::clamp(round_half_away(value * 255), 0.0, 255.0));
            const ErrorShares& shares = shares_by_level[level];
            if (j + 1 < work.cols)
                row[j + 1] = static_cast<float>(row[j + 1] + shares.right * error);
            if (next && j > 0)
                next[j - 1] = static_cast<float>(next[j - 1] + shares.below_left * error);
            if (next)
                next[j] = static_cast<float>(next[j] + shares.below * error);
        }
    }
    return out;
}

} // namespace

const std::array<ErrorShares, 128>& error_diffusion_shares()
{
    return kShares;
}

void halftone_by_patterns(cv::Mat& src, cv::Mat& dst)
{
    constexpr double kLevelsPerCell = 28.3;
    cv::resize(src, src, {src.cols / 3, src.rows / 3}, 0, 0, cv::INTER_LINEAR);
    cv::Mat1b out(src.rows * 3, src.cols * 3);
    for (int i = 0; i < src.rows; ++i) {
        for (int j = 0; j < src.cols; ++j) {
            const int pattern = std::min(static_cast<int>(src.at<uchar>(i, j) / kLevelsPerCell), kPatternCount - 1);
            for (int cell = 0; cell < 9; ++cell)
                out(3 * i + cell / 3, 3 * j + cell % 3) = kPatterns[pattern][cell];
        }
    }
    dst = out;
}

void gray_img_halftone(cv::Mat& src, cv::Mat& dst, int by_diffusion, int brightness_level)
{
    constexpr int kCheckLine = 430;
    check_image(src, "gray_img_halftone", kCheckLine, 1);
    try {
        if (by_diffusion == 0)
            halftone_by_patterns(src, dst);
        else
            dst = halftone_by_diffusion(src, brightness_level);
    } catch (const cv::Exception& error) {
        throw SKCV_Exception(error.code, error.err, error.func, error.file, error.line);
    } catch (const SKCV_Exception&) {
        throw;
    } catch (const std::exception&) {
        throw std::exception();
    } catch (...) {
        throw SKCV_Exception(-2, "Unkown error, Please contact SKCV!", "gray_img_halftone", "halftone.sourcefile", 489);
    }
}

} // namespace skcv
