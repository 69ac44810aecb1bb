#pragma once

#include <opencv2/imgproc.hpp>

namespace skcv {

/// A head and shoulders, `width` pixels wide, on `background`: skin, hair, brows, eyes, nose and mouth.
inline cv::Mat drawn_portrait(int width, cv::Scalar background)
{
    const auto px = [width](double share) { return static_cast<int>(share * width); };
    cv::Mat photo(px(1.3), width, CV_8UC3, background);
    const cv::Point centre(px(0.5), px(0.62));
    const cv::Size head(px(0.33), px(0.43));
    cv::ellipse(photo, {centre.x, px(1.25)}, {px(0.5), px(0.35)}, 0, 0, 360, {60, 50, 40}, cv::FILLED);
    cv::ellipse(photo, centre, head, 0, 0, 360, {120, 150, 200}, cv::FILLED);
    cv::ellipse(photo, {centre.x, centre.y - head.height * 3 / 4}, {head.width * 105 / 100, head.height * 45 / 100}, 0,
                180, 360, {30, 30, 40}, cv::FILLED);
    const int eye_y = centre.y - head.height * 15 / 100;
    for (const int side : {-1, 1}) {
        const int eye_x = centre.x + side * head.width * 42 / 100;
        cv::ellipse(photo, {eye_x, eye_y}, {head.width / 5, head.height * 7 / 100}, 0, 0, 360, {60, 60, 70},
                    cv::FILLED);
        cv::ellipse(photo, {eye_x, eye_y - head.height * 16 / 100}, {head.width * 22 / 100, head.height / 25}, 0, 0,
                    360, {40, 40, 50}, cv::FILLED);
    }
    cv::ellipse(photo, {centre.x, centre.y + head.height * 15 / 100}, {head.width / 10, head.height / 10}, 0, 0, 360,
                {90, 115, 160}, cv::FILLED);
    cv::ellipse(photo, {centre.x, centre.y + head.height * 45 / 100}, {head.width * 3 / 10, head.height * 7 / 100}, 0,
                0, 360, {70, 70, 140}, cv::FILLED);
    cv::GaussianBlur(photo, photo, {0, 0}, width / 80.0);
    return photo;
}

} // namespace skcv
