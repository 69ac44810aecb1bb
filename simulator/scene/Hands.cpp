#include "simulator/scene/Hands.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skrim::sim {
namespace {

const cv::Size kHandSize{1400, 720};
const cv::Point kTip{kHandSize.width - kHandTipMarginPx, kHandSize.height / 2};
const cv::Scalar kSkin{125, 155, 210};
const cv::Scalar kNail{165, 178, 228};
constexpr int kThumbWidthPx = 170;
constexpr int kCotLengthPx = 400;

/// A finger with a round tip, from `fromTipPx` behind the tip forwards.
void drawFinger(cv::Mat& canvas, int widthPx, int fromTipPx, const cv::Scalar& colour)
{
    const int radius = widthPx / 2;
    cv::circle(canvas, kTip - cv::Point(radius, 0), radius, colour, cv::FILLED, cv::LINE_AA);
    cv::rectangle(canvas, kTip - cv::Point(fromTipPx, radius), kTip + cv::Point(-radius, radius), colour, cv::FILLED);
}

void drawBareHand(cv::Mat& canvas, const cv::Scalar& colour)
{
    drawFinger(canvas, kThumbWidthPx, 700, colour);
    cv::ellipse(canvas, kTip + cv::Point(-760, 70), {340, 230}, -12, 0, 360, colour, cv::FILLED, cv::LINE_AA);
    cv::line(canvas, kTip + cv::Point(-850, 90), kTip + cv::Point(-1500, 150), colour, 340, cv::LINE_AA);
}

void drawNailAndCreases(cv::Mat& canvas)
{
    cv::ellipse(canvas, kTip - cv::Point(78, 0), {60, 50}, 0, 0, 360, kNail, cv::FILLED, cv::LINE_AA);
    for (const int behindTip : {215, 235, 252})
        cv::ellipse(canvas, kTip - cv::Point(behindTip, 0), {14, 48}, 0, 110, 250, kSkin * 0.88, 2, cv::LINE_AA);
}

void drawCotPrint(cv::Mat& canvas, const CotPattern& cot)
{
    const cv::Point barsCentre = kTip - cv::Point(cot.tipToBarsPx, 0);
    const int firstTop = -((cot.barCount - 1) * cot.barPitchPx + cot.barWidthPx) / 2;
    for (int bar = 0; bar < cot.barCount; ++bar) {
        const cv::Point corner = barsCentre + cv::Point(-cot.barLengthPx / 2, firstTop + bar * cot.barPitchPx);
        cv::rectangle(canvas, cv::Rect(corner, cv::Size(cot.barLengthPx, cot.barWidthPx)), cot.ink, cv::FILLED);
    }
    // Drawn with four bits of fraction, for which OpenCV traces a much rounder outline.
    constexpr int kShift = 4;
    const cv::Point dot = barsCentre + cv::Point(cot.dotToBarsPx, 0);
    cv::circle(canvas, dot * (1 << kShift), cot.dotDiameterPx << (kShift - 1), cot.ink, cv::FILLED, cv::LINE_AA,
               kShift);
}

/// Darkens the hand towards its outline, so that it looks round, and joins colours and outline.
cv::Mat shadedWithAlpha(const cv::Mat3b& colours, const cv::Mat1b& outline)
{
    constexpr float kRoundingPx = 45;
    cv::Mat1f depth;
    cv::distanceTransform(outline, depth, cv::DIST_L2, cv::DIST_MASK_5);
    cv::Mat4b hand(colours.size());
    hand.forEach([&](cv::Vec4b& pixel, const int* at) {
        const float rim = 1 - std::min(depth(at[0], at[1]) / kRoundingPx, 1.0f);
        const cv::Vec3b colour = colours(at[0], at[1]) * (1 - 0.25f * rim * rim);
        pixel = {colour[0], colour[1], colour[2], outline(at[0], at[1])};
    });
    return hand;
}

} // namespace

cv::Mat renderHand(Hands kind, const CotPattern& cot)
{
    cv::Mat colours = cv::Mat::zeros(kHandSize, CV_8UC3);
    cv::Mat outline = cv::Mat::zeros(kHandSize, CV_8UC1);
    drawBareHand(colours, kSkin);
    drawBareHand(outline, 255);
    if (kind == Hands::FingerCots) {
        drawFinger(colours, cot.widthPx, kCotLengthPx, cot.colour);
        drawFinger(outline, cot.widthPx, kCotLengthPx, 255);
        drawCotPrint(colours, cot);
    } else {
        drawNailAndCreases(colours);
    }
    return shadedWithAlpha(colours, outline);
}

} // namespace skrim::sim
