#pragma once

#include "skcv_scan/raw_skin/detect_hands.h"

#include <string>

namespace skcv {

/// Takes bare fingers off an 8-bit BGR picture. On a copy of an eighth of its size, a network finds the hands, and
/// GrabCut and a test for skin colour outline them. Each column of a hand is then filled from above and below.
///
/// Made for one call, on any thread; removers take turns at the one network.
class FingerRemoveRawSkin {
public:
    FingerRemoveRawSkin() = default;
    FingerRemoveRawSkin(const FingerRemoveRawSkin&) = delete;
    FingerRemoveRawSkin& operator=(const FingerRemoveRawSkin&) = delete;
    /// Releases the network if the parameter "_model_always_reload_" is set.
    ~FingerRemoveRawSkin();

    /// `result` may be `image`. Without a hand it shares the image's pixels. Throws `SKCV_Exception`.
    void run(cv::Mat& image, cv::Mat& result);

    /// Sets `mask` to 1 on the hands and returns their number, at most 2. Without a hand, `mask` is left alone.
    [[nodiscard]] int process(const cv::Mat& image, cv::Mat& mask);

    int load_hand_model(cv::dnn::Net& net);

    /// 255 on what GrabCut keeps of the non-zero `seeds`. If it cannot work with them, `segment_center`.
    static void segment_hands(const cv::Mat& image, const cv::Mat& seeds, cv::Mat& foreground);
    /// The same, seeded with the middle of the image. All zero if that fails too.
    static void segment_center(const cv::Mat& image, const cv::Mat& seeds, cv::Mat& foreground);

    /// 255 where the colour can be skin.
    static void skin_color_mask(const cv::Mat& region, cv::Mat& mask);

    /// `result` becomes a copy of `image` in which the non-zero regions of `mask` are filled.
    static int fill_regions(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

private:
    std::vector<HandBox> find_hands(const cv::Mat& small);

    std::string model_key;
};

} // namespace skcv
