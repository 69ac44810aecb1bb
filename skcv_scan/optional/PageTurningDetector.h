#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// The order of a preview frame's colours. The library's images put blue first; a frame that comes with red first, as
/// the live picture's do, is read as it is, each step taking its colours in their order, rather than turned round
/// first: the same figures, without a pass over the frame and a copy of it.
enum class FrameColours { BlueFirst, RedFirst };

/// Watches preview frames (BGR or BGRA, or red first) for a page turn: enough moving frames, then enough still ones,
/// and something to see at the end. One caller at a time.
///
/// `sample` is any figure that the caller follows alongside the frames. After it has jumped up, one turn is swallowed.
class PageTurningDetector {
public:
    enum class Motion { Still = -1, Undecided = 0, Moving = 1 };

    int moving_needed = 3;
    int still_needed = 2;
    // Changed pixels of a prepared frame: at least so many are moving, at most so many are still.
    double motion_threshold = 500;
    double still_threshold = 200;
    double dark_std_limit = 20;
    double history_jump = 13;
    int history_length = 20;
    /// The share of the central rows or columns that must hold a strong edge.
    double edge_fraction = 0.015;

    /// Starts afresh from this frame. Throws OpenCV's error for one that is empty or grey.
    void init(const cv::Mat& frame, double sample = 0, FrameColours colours = FrameColours::BlueFirst);

    /// True on the frame that completes a turn. False before `init`, and for a frame that cannot be read.
    [[nodiscard]] bool detect(const cv::Mat& frame, double sample = 0,
                              FrameColours colours = FrameColours::BlueFirst) noexcept;

    /// 640 x 480, grey and smoothed.
    static void prepare_frame(const cv::Mat& frame, cv::Mat& prepared, FrameColours colours = FrameColours::BlueFirst);
    [[nodiscard]] Motion classify_motion(const cv::Mat& prepared) const;
    [[nodiscard]] bool is_featureless(const cv::Mat& frame, FrameColours colours = FrameColours::BlueFirst) const;
    [[nodiscard]] bool is_dark_flat(const cv::Mat& frame) const;

private:
    void follow_sample(double sample);
    void count(Motion motion);
    [[nodiscard]] bool completes_turn(const cv::Mat& frame, FrameColours colours);

    cv::Mat reference; ///< The previous frame, prepared.
    int moving_count = 0;
    int still_count = 0;
    std::vector<double> history;
    bool sample_rise = false;
    bool suppress_next = false;
};

} // namespace skcv
