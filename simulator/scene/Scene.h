#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// What lies under the simulated camera, and the pictures taken of it. Lengths on the desk are millimetres from the
/// point below the camera, X to the right and Y downwards. Every function may be called on any thread, and the same
/// arguments always give the same pixels. Pictures are 8-bit BGR.
namespace skrim::sim {

inline const cv::Size kLaserFrameSize{1536, 1152};
inline const cv::Size kStillSize{4608, 3456};

enum class SceneKind { Empty, Sheet, Cards, Book };
enum class Hands { None, FingerCots, BareThumbs };

/// The print by which the finger remover knows a finger cot, in pixels of a 4608 x 3456 still. The bars run along the
/// finger, side by side; the dot lies between them and the tip.
struct CotPattern {
    int widthPx = 200;
    int barCount = 11;
    int barLengthPx = 40;
    int barWidthPx = 6;
    int barPitchPx = 12;
    int dotDiameterPx = 30;
    int dotToBarsPx = 45;  ///< From the dot's centre to the line through the bars' centres.
    int tipToBarsPx = 170; ///< The remover paints about 207 ahead of the bars; any surplus would hit the text.
    cv::Scalar colour{40, 205, 240};
    cv::Scalar ink{25, 25, 25};
};

struct Scene {
    SceneKind kind = SceneKind::Book;
    /// The number on the sheet, the first card or the left page. The others count on from it.
    int page = 2;
    /// Pictures to show in place of the numbered pages, in the same order. They are stretched to fit.
    std::vector<cv::Mat> pictures;

    cv::Point2d shiftMm{0, 0};
    double tiltDeg = 0; ///< Clockwise in the picture.

    cv::Size2d sheetMm{300, 415};
    int cardCount = 4; ///< At most 6.

    double thicknessMm = 30; ///< The book's gutter is 22/30 of this deep.
    /// Between 0 and 1 the right leaf is on its way over. At 1 the book lies open at `page + 2`.
    double turnProgress = 0;

    Hands hands = Hands::None; ///< One at each outer edge of the book or sheet.
    double handReachMm = 28;   ///< From the paper's edge to the fingertip.
    double handYMm = 95;       ///< Below the paper's middle.
    double handAngleDeg = 12;  ///< By which the fingers point upwards.
    CotPattern cot;

    double noiseSigma = 1.6; ///< Sensor noise in grey levels.
    unsigned noiseSeed = 1;  ///< Vary it from frame to frame of a video.
};

/// "empty", "sheet", "cards", "book", "turn" (half way), "cots" or "thumbs".
[[nodiscard]] std::optional<Scene> sceneNamed(std::string_view name);
[[nodiscard]] std::vector<std::string_view> sceneNames();

/// A preview frame or a still. Every size shows the same width of the desk; wide formats lose the top and bottom.
[[nodiscard]] cv::Mat renderFrame(const Scene& scene, cv::Size size = kStillSize);

/// The dimmed picture with the three red lines, of `kLaserFrameSize`.
[[nodiscard]] cv::Mat renderLaserFrame(const Scene& scene);

/// One channel: 255 where `renderFrame` shows a hand.
[[nodiscard]] cv::Mat renderHandMask(const Scene& scene, cv::Size size = kStillSize);

/// Baseline JPEG with 4:2:0 chroma.
[[nodiscard]] std::vector<unsigned char> encodeJpeg(const cv::Mat& picture, int quality = 90);

/// Where things really are, in pixels of a frame.
struct SceneTruth {
    /// For the book, the sheet or each card: the paper's own top left, top right, bottom right and bottom left.
    std::vector<std::array<cv::Point2d, 4>> corners;
    /// A book's top and bottom end of the gutter.
    std::optional<std::array<cv::Point2d, 2>> gutter;
};
[[nodiscard]] SceneTruth sceneTruth(const Scene& scene, cv::Size size = kStillSize);

/// Where a point of the sheet, the first card or the whole spread appears in a frame. `onPaper` runs from (0, 0) at
/// the top left to (1, 1); a book's gutter is at x = 0.5. The scene must not be empty.
[[nodiscard]] cv::Point2d projectPaperPoint(const Scene& scene, cv::Point2d onPaper, cv::Size size = kStillSize);

} // namespace skrim::sim
