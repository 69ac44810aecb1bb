#pragma once

#include "skcv_scan/optional/TextLineFinder.h"

#include <opencv2/core/mat.hpp>

namespace skcv {

/// Measures a page's tilt from its text lines and long straight segments, and turns it back. Any thread.
class PageStraightener : public TextLineFinder {
public:
    // Why `run` left a page alone.
    static constexpr int kEmptyImage = -99;
    static constexpr int kBlobsFailed = 556;
    static constexpr int kGroupingFailed = 565;
    static constexpr int kTooLittleText = 571;

    /// Returns 0 after it has put the turned page, in new pixels, into `result`, which may be `image`.
    ///
    /// `angle` receives the tilt in degrees (positive falls to the right) whenever one was measured. A tilt above
    /// `max_angle`, or one on which the lines disagree, is not corrected: the status is then its whole degrees, but
    /// never 0. Uncovered corners repeat the edge if `border_flag` is set and are `fill_value` otherwise.
    /// There is no straightening network: `use_network` throws.
    [[nodiscard]] static int run(const cv::Mat& image, cv::Mat& result, float& angle, int border_flag, int fill_value,
                                 float max_angle, int use_network);

    /// The tilt of the text lines alone, in degrees; 0 when it cannot be measured.
    [[nodiscard]] static float get_text_line_angle(const cv::Mat& image, float max_angle);
};

/// `PageStraightener::run`, but `kEmptyImage` for an image without pixels.
int straighten_page(const cv::Mat& image, cv::Mat& result, float& angle, int border_flag, int fill_value,
                    int use_network, float max_angle);

} // namespace skcv
