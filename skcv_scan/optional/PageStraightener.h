#pragma once

#include "skcv_scan/optional/TextLineFinder.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/dnn/dnn.hpp>

#include <exception>
#include <functional>
#include <span>
#include <string>

namespace skcv {

/// Measures a page's tilt from its text lines and long straight segments, or by a network, and turns it back. One
/// object per call; any thread.
class PageStraightener : public TextLineFinder {
public:
    /// The model-registry key of the straightening network; empty until `load_model`.
    std::string model_key;

    // Why `run` left a page alone.
    static constexpr int kEmptyImage = -99;
    static constexpr int kBlobsFailed = 556;
    static constexpr int kGroupingFailed = 565;
    static constexpr int kTooLittleText = 571;

    /// Returns 0 after it has put the turned page into `result`, which may be `image`: into its own pixels when it
    /// has the page's size and type, so that a view into a larger picture is straightened in place, else into new
    /// ones.
    ///
    /// `angle` receives the tilt in degrees (positive falls to the right) whenever one was measured. A tilt above
    /// `max_angle`, or one on which the lines disagree, is not corrected: the status is then its whole degrees, but
    /// never 0. Uncovered corners repeat the edge if `border_flag` is set and are `fill_value` otherwise.
    /// With `use_network` the straightening network measures the tilt, to a tenth of a degree up to 5 degrees either
    /// way, and the page is always turned. It throws, naming the file, when the network cannot be read or run.
    [[nodiscard]] int run(const cv::Mat& image, cv::Mat& result, float& angle, int border_flag, int fill_value,
                          float max_angle, int use_network);

    /// What `run` gives each of several pages, put back into `pages`, in new pixels, and `angles`; a page that `run`
    /// would leave alone, or whose straightening throws, stays as it was, with its status in `statuses` or its
    /// exception in `failures`. Each page is straightened on a thread of its own (the first on the caller's), its
    /// resampling on the library's loops, and `page_done`, if given, is called with the page's index on that thread as
    /// soon as its entries are final, while the others may still be at work; it must not throw. All spans have one
    /// entry per page.
    static void run_each(std::span<cv::Mat> pages, std::span<float> angles, std::span<int> statuses,
                         std::span<std::exception_ptr> failures, int border_flag, int fill_value, float max_angle,
                         const std::function<void(std::size_t)>& page_done = {});

    /// The straightening network's tilt of the page, in degrees, positive falls to the right.
    [[nodiscard]] float predict_angle(const cv::Mat& image);

    /// What the network sees of a BGR or grey page: text strokes bright and thickened along the lines, flat areas 0.
    static void preprocess(const cv::Mat& image, cv::Mat& out);

    /// Registers the straightening network if it is not, and sets `net` to it. Returns 0; throws, naming the file,
    /// when the network cannot be read.
    int load_model(cv::dnn::Net& net);

    /// The tilt of the text lines alone, in degrees; 0 when it cannot be measured.
    [[nodiscard]] static float get_text_line_angle(const cv::Mat& image, float max_angle);
};

/// `PageStraightener::run`, but `kEmptyImage` for an image without pixels.
int straighten_page(const cv::Mat& image, cv::Mat& result, float& angle, int border_flag, int fill_value,
                    int use_network, float max_angle);

} // namespace skcv
