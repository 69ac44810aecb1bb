#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Mode 16: for photographed covers. Clips the darkest hundredth and the brightest twentieth of the HSV value,
/// stretches the rest over the full range and lifts it by a gamma of 0.6. Takes and gives 8-bit BGR.
class KRT_ORG_CoverFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

/// Mode 17: takes 70 % of the unit's light pattern, the light template in the model folder, out of the Lab
/// lightness; the mean lightness stays, and pixels darker than 20 become black. Takes and gives 8-bit BGR.
/// The template is read on every run; without it the run throws, naming the file, and leaves `dst` alone.
class KRT_ORG_RemoveLightFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

/// The work of the cover filter.
int cover_value_levels(const cv::Mat& src, cv::Mat& dst);

/// The work of the remove-light filter, with the template at `template_path`.
int remove_light_by_template(const cv::Mat& src, cv::Mat& dst, const char* template_path);

} // namespace skcv
