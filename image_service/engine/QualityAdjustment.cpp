#include "image_service/engine/QualityAdjustment.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"

#include <opencv2/imgproc.hpp>

namespace skrim::engine {
namespace {

using rastra::AdjustItem;

constexpr int kNeutralContrast = 100;
constexpr double kSharpenSigma = 3;
/// Far beyond the panel's range. The work grows with the square, and a larger value would tie the service up.
constexpr int kMaxThickness = 100;

std::array<AdjustItem, 3> stepsStartingWith(AdjustItem changedLast)
{
    using enum AdjustItem;
    switch (changedLast) {
    case Contrast:
        return {Contrast, Sharpness, Thickness};
    case Sharpness:
        return {Sharpness, Contrast, Thickness};
    case Thickness:
        return {Thickness, Contrast, Sharpness};
    }
    throw std::invalid_argument("no such quality setting");
}

} // namespace

int image(const QString& input, const QString& output, int thickness, int contrast, int sharpness,
          AdjustItem adjustItem)
{
    const bool done = attempt("对比度，锐度处理失败", [&] {
        if (thickness < -kMaxThickness || thickness > kMaxThickness)
            throw std::out_of_range("no such thickness");
        cv::Mat page = readImage(input);
        for (const AdjustItem step : stepsStartingWith(adjustItem)) {
            if (step == AdjustItem::Contrast && contrast != kNeutralContrast)
                ContrastAndBright(page, 0, contrast);
            else if (step == AdjustItem::Sharpness && sharpness != 0)
                ImgSharpen(page, sharpness);
            else if (step == AdjustItem::Thickness && thickness != 0)
                EnText(page, thickness > 0 ? thickness + 1 : thickness - 1);
        }
        writeImage(output, page);
    });
    return done ? rastra::kDone : rastra::kEditFailed;
}

void ContrastAndBright(cv::Mat& image, int brightness, int contrastPercent)
{
    image.convertTo(image, -1, contrastPercent * 0.01, brightness);
}

void ImgSharpen(cv::Mat& image, int sharpnessPercent)
{
    const auto amount = float(sharpnessPercent * 0.01);
    cv::Mat blurred, sharpened, brighterBy;
    cv::GaussianBlur(image, blurred, {0, 0}, kSharpenSigma, kSharpenSigma);
    cv::addWeighted(image, 1 + amount, blurred, -amount, 0, sharpened);
    cv::subtract(image, blurred, brighterBy);
    sharpened.copyTo(image, brighterBy);
}

void EnText(cv::Mat& image, int k)
{
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, {std::abs(k), std::abs(k)});
    cv::morphologyEx(image, image, k > 0 ? cv::MORPH_ERODE : cv::MORPH_DILATE, element);
}

} // namespace skrim::engine
