#pragma once

#include "image_service/engine/SkrimPageParam.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"

namespace skrim::engine {

inline constexpr int kDefaultFilterLevel = 3;

[[nodiscard]] skcv::ColorMode getSKCVColorMode(EngineColor color, const SkrimPageParam& param);

/// A colour filter at a level. The library keeps levels for the whole process, so only one of these exists at a time.
class ColorStep {
public:
    ColorStep(skcv::ColorMode mode, int level);
    ~ColorStep();
    ColorStep(const ColorStep&) = delete;
    ColorStep& operator=(const ColorStep&) = delete;

    /// May change `image`, and throws when it fails.
    [[nodiscard]] cv::Mat filter(cv::Mat& image) const;

    /// Leaves `page` alone, and gives it back when the filter fails. Several threads may call this at once.
    [[nodiscard]] cv::Mat filteredOrUnchanged(const cv::Mat& page) const;

private:
    skcv::ColorMode mode_;
};

// From file to file: `rastra::kDone`, or `rastra::kEditFailed` with the input's pixels in the output.
[[nodiscard]] int doColorFilter(const QString& input, skcv::ColorMode mode, int level, const QString& output);
[[nodiscard]] int processByStampMode(const QString& input, int type, int colorRatio, const QString& output);
[[nodiscard]] int processByPartternsMode(const QString& input, int textureBias, const QString& output);
[[nodiscard]] int processByBlackWhite(const QString& input, int blackLevel, const QString& output);
[[nodiscard]] int processByColorMode(const QString& input, const QString& output);
[[nodiscard]] int processByGray(const QString& input, const QString& output);
[[nodiscard]] int processByBackgroundWithen(const QString& input, const QString& output);
[[nodiscard]] int processByAncientBooks(const QString& input, const QString& output);

// The leveled filters at their default level. No request asks for these.
[[nodiscard]] inline int processByStampMode(const QString& input, int type, const QString& output)
{
    return processByStampMode(input, type, kDefaultFilterLevel, output);
}
[[nodiscard]] inline int processByPartternsMode(const QString& input, const QString& output)
{
    return processByPartternsMode(input, kDefaultFilterLevel, output);
}
[[nodiscard]] inline int processByBlackWhite(const QString& input, const QString& output)
{
    return processByBlackWhite(input, kDefaultFilterLevel, output);
}

} // namespace skrim::engine
