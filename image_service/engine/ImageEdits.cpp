#include "image_service/engine/ImageEdits.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "skcv_scan/api_v2/skcv_optional.h"

#include <opencv2/imgproc.hpp>

namespace skrim::engine {
namespace {

using rastra::Flip;

cv::Mat rotateImage(const cv::Mat& image, int degrees)
{
    degrees = (degrees % 360 + 360) % 360;
    cv::Mat turned;
    if (degrees == 0)
        return image;
    if (degrees % 90 == 0) {
        constexpr std::array kTurns{cv::ROTATE_90_COUNTERCLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_CLOCKWISE};
        cv::rotate(image, turned, kTurns[degrees / 90 - 1]);
        return turned;
    }
    cv::Mat1d turn = cv::getRotationMatrix2D(cv::Point2f(image.size() - cv::Size(1, 1)) / 2, degrees, 1);
    const double cosine = std::abs(turn(0, 0));
    const double sine = std::abs(turn(0, 1));
    const cv::Size canvas(int(image.cols * cosine + image.rows * sine), int(image.cols * sine + image.rows * cosine));
    turn(0, 2) += (canvas.width - image.cols) / 2.0;
    turn(1, 2) += (canvas.height - image.rows) / 2.0;
    cv::warpAffine(image, turned, turn, canvas, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
    return turned;
}

cv::Mat mirroredImage(cv::Mat image, Flip flip)
{
    if (flip != Flip::None)
        cv::flip(image, image, flip == Flip::UpsideDown ? 0 : 1);
    return image;
}

QString rotationFailure(const QString& input)
{
    return formatText("图片旋转或翻转出错%@", input);
}

} // namespace

int imageRotate(const QString& input, int degree, Flip flip, const QString& output)
{
    cv::Mat result;
    const bool done =
        attempt(rotationFailure(input),
                [&] { result = mirroredImage(rotateImage(readImage(input, Channels::AsStored), degree), flip); }) &&
        attempt(formatText("Failed to write image to %@", output), [&] { writeImage(output, result); });
    return done ? rastra::kDone : rastra::kEditFailed;
}

int fileRotate(const QString& input, int degree, Flip flip, const QString& output)
{
    const bool done = attempt(rotationFailure(input),
                              [&] { writeImage(output, mirroredImage(rotateImage(readImage(input), degree), flip)); });
    return done ? rastra::kDone : rastra::kEditFailed;
}

cv::Mat imageClip(const cv::Mat& image, const QRectF& area, const QString& input)
{
    const cv::Rect2d wanted(std::trunc(area.x()), std::trunc(area.y()), std::trunc(area.width()),
                            std::trunc(area.height()));
    const bool isNumber = std::isfinite(wanted.x + wanted.y + wanted.width + wanted.height);
    if (isNumber && !wanted.empty() && (wanted & cv::Rect2d(0, 0, image.cols, image.rows)) == wanted)
        return image(cv::Rect(wanted));
    logError("图片剪裁或留白出错%@", input);
    return {};
}

bool setImageDPI(int dpi, const QString& path)
{
    return attempt("cannot set the resolution of " + path,
                   [&] { writeJpeg(path, readImage(path, Channels::AsStored), dpi); });
}

int pictureHoleFile(const QString& input, const QString& output, int minRadius, int maxRadius)
{
    constexpr float kSearchMarginPercent = 12;
    const bool done = editOrKeep(input, output, "孔洞填充失败", [&](cv::Mat& image) {
        cv::Mat result;
        skcv::page_filling_black_hole(image, result, minRadius, maxRadius, kSearchMarginPercent);
        return result;
    });
    return done ? rastra::kDone : rastra::kRepairFailed;
}

int pictureEraseHandWritten(const QString& input, const QString& output, bool preprocess)
{
    const bool done = editOrKeep(input, output, "手写擦除失败", [&](cv::Mat& image) {
        cv::Mat result;
        skcv::Handwritten_erase(image, result, preprocess);
        return result;
    });
    return done ? rastra::kDone : rastra::kRepairFailed;
}

} // namespace skrim::engine
