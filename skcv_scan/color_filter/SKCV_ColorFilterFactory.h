#pragma once

#include "skcv_scan/color_filter/ColorMode.h"
#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

#include <memory>

namespace skcv {

/// Makes the filter of a colour mode and owns it.
class SKCV_ColorFilterFactory {
public:
    /// Replaces the filter held, whatever the mode; a mode without a filter of its own gets the one that changes
    /// nothing. A learnt mode whose network the library lacks is refused when it runs, with -213.
    void create(ColorMode mode);

    /// Runs the filter held. Throws -27 if there is none.
    void process(cv::Mat& src, cv::Mat& dst, ParamMap& call_options);

private:
    std::unique_ptr<SKCV_ColorFilterBase> _filter;
};

} // namespace skcv
