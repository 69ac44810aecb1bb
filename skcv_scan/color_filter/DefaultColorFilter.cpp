#include "skcv_scan/color_filter/DefaultColorFilter.h"

#include "skcv_scan/base/entry_point.h"

namespace skcv {

void DefaultColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    run_entry_point({"DefaultColorFilter::run", kFilterFileTag, 19},
                    [&] { brighten_by_hist_in_v_channel(src, dst, kDefaultBrightness); });
}

} // namespace skcv
