#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/model_registry.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/raw_skin/FingerRemoveRawSkin.h"
#include "tests/skcv_scan/models/ShippedModels.h"
#include "tests/skcv_scan/refusing_allocator.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using namespace skrim::sim;
using BareFingers = ShippedModels;

const cv::Size kFrameSize(2304, 1728);

cv::Mat without_fingers(const cv::Mat& frame)
{
    cv::Mat image = frame.clone();
    remove_finger(image, image, SKCV_FingerType::RawSkin);
    return image;
}

cv::Mat channel_difference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat difference;
    cv::absdiff(a, b, difference);
    cv::reduce(difference.reshape(1, int(a.total())), difference, 1, cv::REDUCE_MAX);
    return difference.reshape(1, a.rows);
}

TEST_F(BareFingers, BothThumbsBecomePaperAndTheRestStays)
{
    for (const double hand_y_mm : {95.0, -40.0}) {
        Scene scene = *sceneNamed("thumbs");
        scene.handYMm = hand_y_mm;
        const cv::Mat held = renderFrame(scene, kFrameSize);
        const cv::Mat hands = renderHandMask(scene, kFrameSize);
        scene.hands = Hands::None;
        const cv::Mat free = renderFrame(scene, kFrameSize);
        cv::Mat paper, near_hands;
        cv::inRange(free, cv::Scalar::all(190), cv::Scalar::all(255), paper);
        cv::dilate(hands, near_hands, cv::Mat1b::ones(151, 151));

        const cv::Mat repaired = without_fingers(held);
        const cv::Mat like_paper = channel_difference(repaired, free) < 30;
        for (const cv::Range half : {cv::Range(0, held.cols / 2), cv::Range(held.cols / 2, held.cols)})
            EXPECT_GT(share(like_paper.colRange(half), cv::Mat(hands & paper).colRange(half)), 0.9) << hand_y_mm;
        EXPECT_EQ(share(channel_difference(repaired, held) > 0, ~near_hands), 0);
    }
}

TEST_F(BareFingers, APageWithoutHandsIsUnchanged)
{
    cv::Mat yellowed;
    cv::multiply(renderPage(3).picture, cv::Scalar(0.68, 0.86, 0.98), yellowed);
    for (const cv::Mat& frame : {renderFrame(*sceneNamed("book"), kFrameSize),
                                 renderFrame(*sceneNamed("cards"), kFrameSize), photographed(yellowed)})
        EXPECT_TRUE(same_pixels(without_fingers(frame), frame));
}

TEST_F(BareFingers, ThePageIsIntactUntilTheModelIsBack)
{
    const cv::Mat held = renderFrame(*sceneNamed("thumbs"), kFrameSize);
    cv::Mat image = held.clone();
    for (const Damage damage : kDamages) {
        damage_file(ModelSlot::HandDetection, damage);
        EXPECT_THROW(remove_finger(image, image, SKCV_FingerType::RawSkin), SKCV_Exception);
        EXPECT_TRUE(same_pixels(image, held));
    }
    restore_files();
    EXPECT_FALSE(same_pixels(without_fingers(held), held));
}

TEST_F(BareFingers, TheNetworkIsKeptUnlessAlwaysReloaded)
{
    const cv::Mat page = renderCard(1);
    for (const bool always_reload : {true, false}) {
        cfg::set_param("_model_always_reload_", always_reload);
        without_fingers(page);
        EXPECT_EQ(is_model_registered("_hand_detect_model_"), !always_reload);
    }
}

TEST(HandBoxes, AreClippedAndTheInvertedWeakAndDoubledOnesDropped)
{
    const cv::Mat1f rows = (cv::Mat1f(6, 7) << 0, 1, 0.5, -0.25, 0.5, 0.25, 1e20, // reaches outside
                            0, 1, 0.9, 0.75, 0.25, 0.5, 0.5,                      // inverted
                            0, 1, 0.9, 1.25, 0.25, 1.5, 0.5,                      // wholly outside
                            0, 1, 0.2, 0.25, 0, 0.5, 0.25,                        // weak
                            0, 1, 0.8, 0.5, 0.5, 0.75, 0.75, 0, 1, 0.7, 0.5, 0.5, 0.75, 0.8);
    const std::vector<HandBox> hands = hands_in_rows(rows, {200, 100}, 0.2f, 0.5f);
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0].box, cv::Rect(100, 50, 50, 25));
    EXPECT_EQ(hands[1].box, cv::Rect(0, 50, 50, 49));
}

TEST(HandOutline, SeedsWithoutBackgroundFallBackToTheMiddle)
{
    cv::Mat3b image(60, 80);
    cv::RNG(1).fill(image, cv::RNG::NORMAL, cv::Scalar::all(220), cv::Scalar::all(4));
    const cv::Rect hand(20, 15, 40, 30);
    image(hand) -= cv::Scalar(100, 65, 10);
    cv::Mat foreground;
    FingerRemoveRawSkin::segment_hands(image, cv::Mat1b(image.size(), 3), foreground);
    EXPECT_EQ(cv::boundingRect(foreground), hand);
}

// An outline that GrabCut was refused memory for is want of memory, which the page's caller is to hear of, and not an
// outline that could not be found: it fell back to the middle of the box and then to none, and the page was handed on
// with its fingers, told as made.
TEST(HandOutline, ARefusedAllocationIsNotTakenForAnOutlineThatCouldNotBeFound)
{
    cv::Mat3b image(600, 800);
    cv::RNG(1).fill(image, cv::RNG::NORMAL, cv::Scalar::all(220), cv::Scalar::all(4));
    image(cv::Rect(200, 150, 400, 300)) -= cv::Scalar(100, 65, 10);
    cv::Mat1b seeds(image.size(), uchar(0));
    seeds(cv::Rect(250, 200, 300, 200)) = uchar(cv::GC_PR_FGD);
    int code = 0;
    try {
        const RefusedAllocations refused(2 * image.total());
        cv::Mat foreground;
        FingerRemoveRawSkin::segment_hands(image, seeds, foreground);
    } catch (const cv::Exception& error) {
        code = error.code;
    }
    EXPECT_EQ(code, cv::Error::StsNoMem);
}

TEST(HandOutline, SkinOfEveryLightnessIsToldFromPaperAndMat)
{
    const cv::Mat3b colours =
        (cv::Mat3b(2, 3) << cv::Vec3b(195, 208, 250), cv::Vec3b(125, 158, 212), cv::Vec3b(42, 60, 98),
         cv::Vec3b(235, 235, 235), cv::Vec3b(30, 30, 30), cv::Vec3b(200, 120, 90));
    cv::Mat skin;
    FingerRemoveRawSkin::skin_color_mask(colours, skin);
    EXPECT_EQ(cv::countNonZero(skin.row(0)), 3);
    EXPECT_EQ(cv::countNonZero(skin.row(1)), 0);
}

TEST(HandOutline, AtMiddleLumaSkinLiesStrictlyInsideItsChromaBounds)
{
    // Every colour on a grid, darkened by the power of 0.95 as the test does. With a luma from 125 to 188 the chroma
    // is taken as it is: skin when 133 < Cr < 230 and 77 < Cb < 140.
    cv::Mat3b colours(1, 86 * 86 * 86);
    int i = 0;
    for (int b = 0; b < 256; b += 3)
        for (int g = 0; g < 256; g += 3)
            for (int r = 0; r < 256; r += 3)
                colours(i++) = cv::Vec3b(b, g, r);
    cv::Mat skin;
    FingerRemoveRawSkin::skin_color_mask(colours, skin);

    cv::Mat darkened;
    colours.convertTo(darkened, CV_32F);
    cv::pow(darkened, 0.95, darkened);
    darkened.convertTo(darkened, CV_8U);
    cv::Mat3b ycrcb;
    cv::cvtColor(darkened, ycrcb, cv::COLOR_BGR2YCrCb);
    int at_bounds = 0;
    for (int p = 0; p < ycrcb.cols; ++p) {
        const auto [y, cr, cb] = ycrcb(p).val;
        if (y < 125 || y > 188)
            continue;
        const bool inside = 133 < cr && cr < 230 && 77 < cb && cb < 140;
        at_bounds += cr == 133 || cr == 134 || cb == 77 || cb == 78 || cb == 139 || cb == 140 ? 1 : 0;
        EXPECT_EQ(skin.at<uchar>(p) == 255, inside) << colours(p) << " as " << ycrcb(p);
        if (::testing::Test::HasFailure())
            break; // one colour tells enough
    }
    EXPECT_GT(at_bounds, 100);
}

} // namespace
} // namespace skcv
