#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/optional/PageTurningDetector.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace skcv {
namespace {

namespace sim = skrim::sim;

const cv::Size kPreview(640, 480);

/// Films a scene into the library's detector.
struct SceneStream {
    explicit SceneStream(const sim::Scene& start) : scene(start)
    {
        cv::Mat frame = sim::renderFrame(scene, kPreview);
        init_page_turning(frame, ScanDeviceType::Type0);
    }

    void film(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++scene.noiseSeed;
            cv::Mat frame = sim::renderFrame(scene, kPreview);
            turns += has_detect_page_turning(frame) ? 1 : 0;
        }
    }

    void turn_page()
    {
        for (int step = 1; step < 12; ++step) {
            scene.turnProgress = step / 12.0;
            film(1);
        }
        scene.turnProgress = 0;
        scene.page += 2;
    }

    sim::Scene scene;
    int turns = 0;
};

/// Plays a frame for each letter: 'm' moves, 'u' is undecided, 's' is still. Marks the reported ones with '!'.
/// On a detector of its own, or on the library's through its entry points as a scanner of `device` type.
std::string play(const std::string& script, bool with_page = true, std::optional<ScanDeviceType> device = {})
{
    cv::Mat frame(kPreview, CV_8UC3, cv::Scalar::all(20));
    if (with_page)
        frame(cv::Rect(150, 100, 340, 280)).setTo(cv::Scalar::all(230));
    PageTurningDetector detector;
    if (device)
        init_page_turning(frame, *device);
    else
        detector.init(frame);
    std::string reports;
    for (const char letter : script) {
        if (letter != 's') {
            cv::Mat corner = frame(letter == 'm' ? cv::Rect(0, 0, 40, 40) : cv::Rect(600, 0, 16, 16));
            cv::bitwise_not(corner, corner);
        }
        const bool turned = device ? has_detect_page_turning(frame) : detector.detect(frame);
        reports += turned ? '!' : letter;
    }
    return reports;
}

TEST(PageTurning, EachTurnOfABookIsReportedOnce)
{
    SceneStream stream({});
    stream.film(8);
    for (int turn = 1; turn <= 3; ++turn) {
        stream.turn_page();
        EXPECT_EQ(stream.turns, turn - 1) << "reported while the leaf was in the air";
        stream.film(14);
        EXPECT_EQ(stream.turns, turn);
    }
}

TEST(PageTurning, NoiseAndTwitchesAreNoTurn)
{
    sim::Scene noisy;
    noisy.noiseSigma = 8;
    SceneStream stream(noisy);
    for (int twitch = 0; twitch < 4; ++twitch) {
        stream.film(8);
        stream.scene.shiftMm.x += 4;
        stream.film(1);
        stream.scene.shiftMm.x -= 4;
    }
    stream.film(8);
    EXPECT_EQ(stream.turns, 0);
}

TEST(PageTurning, ClearingTheDeskIsNoTurn)
{
    SceneStream stream({});
    stream.turn_page();
    stream.scene.kind = sim::SceneKind::Empty;
    stream.film(10);
    EXPECT_EQ(stream.turns, 0);
}

TEST(PageTurning, CountsMovingAndStillFrames)
{
    EXPECT_EQ(play("mmmsssss"), "mmms!sss");
    EXPECT_EQ(play("mmssmss"), "mmssmss") << "too little motion is forgotten";
    EXPECT_EQ(play("msmsmss"), "msmsms!") << "motion adds up across short pauses";
    EXPECT_EQ(play("mummsus"), "mummsu!") << "undecided frames neither count nor reset";
    EXPECT_EQ(play("mmmsss", false), "mmmsss") << "nothing to see";
}

TEST(PageTurning, AFrameMovesByItsPixelsThatChangedByMoreThan30)
{
    // A block brighter by `step` on a grey frame; after the 3 x 3 smoothing only the block less its outermost ring
    // of pixels has changed by the whole step.
    using Motion = PageTurningDetector::Motion;
    struct Case {
        cv::Size block;
        int step;
        Motion motion;
    };
    const Case cases[] = {
        {{22, 27}, 31, Motion::Moving},    // 500 changed pixels
        {{22, 27}, 30, Motion::Still},     // changed by no more than 30
        {{21, 27}, 31, Motion::Undecided}, // 475
        {{12, 22}, 31, Motion::Still},     // 200
        {{13, 22}, 31, Motion::Undecided}, // 220
    };
    const cv::Mat grey(kPreview, CV_8UC3, cv::Scalar::all(100));
    PageTurningDetector detector;
    detector.init(grey);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block << " by " << c.step);
        cv::Mat frame = grey.clone();
        frame(cv::Rect(cv::Point(300, 200), c.block)).setTo(cv::Scalar::all(100 + c.step));
        cv::Mat prepared;
        PageTurningDetector::prepare_frame(frame, prepared);
        EXPECT_EQ(detector.classify_motion(prepared), c.motion);
    }
}

TEST(PageTurning, TheLibrarysDetectorWaitsForSixMovingAndSixStillFramesOnEveryScanner)
{
    // Once a scanner of another type than 2 has started it, a later start as type 2 keeps the slower counts.
    for (const ScanDeviceType device : {ScanDeviceType::Type0, ScanDeviceType::Type2}) {
        SCOPED_TRACE(static_cast<int>(device));
        EXPECT_EQ(play("mmmmmssssss", true, device), "mmmmmssssss");
        EXPECT_EQ(play("mmmmmmsssssss", true, device), "mmmmmmsssss!s");
    }
}

TEST(PageTurning, AFrameHasFeaturesWhereMoreThanOneAndAHalfPercentOfItsMiddleHoldsAnEdge)
{
    // A black corner that reaches 8 columns and a few rows into the middle 80 % of a 640 x 480 frame, whose 384 rows
    // need more than 5.76 with a strong edge. After the median of 11 rounds the corner, 5 rows are too few and 6
    // enough; the 8 columns alone, under 7.68 of 512, would not do.
    for (const auto& [rows, featureless] : {std::pair{5, true}, {6, false}}) {
        cv::Mat frame(480, 640, CV_8UC3, cv::Scalar::all(128));
        frame(cv::Rect(0, 0, 64 + 8, 48 + rows)) = cv::Scalar::all(0);
        EXPECT_EQ(PageTurningDetector().is_featureless(frame), featureless) << rows;
    }
}

// A frame that puts red first, as the live picture comes, is read in its own order to the same prepared frame, to the
// byte, and to the same verdicts as the frame turned to blue first: of a book turning its pages at the size that the
// application sends and at the detector's own, where resizing only copies, and of noise.
TEST(PageTurning, AFrameWithRedFirstGivesWhatItsBlueFirstFormGives)
{
    cv::RNG random(7);
    for (const cv::Size size : {cv::Size(768, 576), kPreview}) {
        SCOPED_TRACE(testing::Message() << size);
        std::vector<cv::Mat> frames;
        sim::Scene scene;
        for (int i = 0; i < 40; ++i) {
            scene.noiseSeed = i;
            scene.turnProgress = std::clamp((i - 6) / 14.0, 0.0, 1.0);
            frames.push_back(sim::renderFrame(scene, size));
        }
        cv::Mat noise(size, CV_8UC3);
        random.fill(noise, cv::RNG::UNIFORM, 0, 256);
        frames.push_back(noise);

        PageTurningDetector blueFirst;
        PageTurningDetector redFirst;
        int turns = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            cv::Mat rgb;
            cv::cvtColor(frames[i], rgb, cv::COLOR_BGR2RGB);
            cv::Mat prepared;
            cv::Mat preparedInOrder;
            PageTurningDetector::prepare_frame(frames[i], prepared);
            PageTurningDetector::prepare_frame(rgb, preparedInOrder, FrameColours::RedFirst);
            ASSERT_EQ(cv::norm(prepared, preparedInOrder, cv::NORM_INF), 0);
            ASSERT_EQ(blueFirst.is_featureless(frames[i]), redFirst.is_featureless(rgb, FrameColours::RedFirst));
            if (i == 0) {
                blueFirst.init(frames[i]);
                redFirst.init(rgb, 0, FrameColours::RedFirst);
            }
            const bool turned = blueFirst.detect(frames[i]);
            ASSERT_EQ(redFirst.detect(rgb, 0, FrameColours::RedFirst), turned);
            turns += turned;
        }
        EXPECT_EQ(turns, 1);
    }
}

TEST(PageTurning, BadFramesThrowOnlyAtTheStart)
{
    cv::Mat empty;
    EXPECT_FALSE(PageTurningDetector().detect(cv::Mat::zeros(kPreview, CV_8UC3)));
    EXPECT_THROW(init_page_turning(empty, ScanDeviceType::Type0), SKCV_Exception);
    const SceneStream started({});
    EXPECT_FALSE(has_detect_page_turning(empty));
}

} // namespace
} // namespace skcv
