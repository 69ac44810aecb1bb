#include "simulator/scene/Layout.h"

#include "simulator/scene/Hands.h"
#include "simulator/scene/Pages.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <numbers>

namespace skrim::sim {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadPerDeg = kPi / 180;

constexpr double kPageReachMm = 270;
constexpr double kPageHeightMm = 380;
constexpr double kGutterDepthShare = 22.0 / 30;
constexpr double kGutterFalloffMm = 25;
constexpr int kPageSteps = 540;

const cv::Size2d kCardMm{176, 110};
struct CardPlace {
    cv::Point2d centreMm;
    double tiltDeg;
};
const std::array<CardPlace, 6> kCardPlaces{
    {{{-125, -165}, -6}, {{120, -160}, 4}, {{-120, 0}, 9}, {{125, 5}, -3}, {{-125, 165}, 2}, {{120, 170}, -8}}};

/// A video shows the same few pages in frame after frame.
cv::Mat recentPage(int number)
{
    constexpr size_t kKept = 4;
    static std::mutex mutex;
    static std::deque<std::pair<int, cv::Mat>> recent;
    const std::scoped_lock lock(mutex);
    for (const auto& [kept, picture] : recent) {
        if (kept == number)
            return picture;
    }
    if (recent.size() == kKept)
        recent.pop_front();
    return recent.emplace_back(number, renderPage(number).picture).second;
}

cv::Mat pictureOf(const Scene& scene, int index)
{
    if (index >= int(scene.pictures.size()))
        return scene.kind == SceneKind::Cards ? renderCard(scene.page + index) : recentPage(scene.page + index);
    cv::Mat picture = scene.pictures[index];
    if (picture.channels() == 1)
        cv::cvtColor(picture, picture, cv::COLOR_GRAY2BGR);
    return picture;
}

/// A surface whose place is given relative to the scene's own shift and tilt.
Surface placed(const Scene& scene, std::vector<cv::Point2d> profileMm, double heightMm, cv::Point2d centreMm = {},
               double tiltDeg = 0)
{
    Surface surface;
    surface.profileMm = std::move(profileMm);
    surface.heightMm = heightMm;
    surface.originMm = scene.shiftMm + rotated(centreMm, scene.tiltDeg * kRadPerDeg);
    surface.tiltRad = (scene.tiltDeg + tiltDeg) * kRadPerDeg;
    return surface;
}

Surface flat(const Scene& scene, cv::Size2d sizeMm, cv::Point2d centreMm = {}, double tiltDeg = 0)
{
    return placed(scene, {{-sizeMm.width / 2, 0}, {sizeMm.width / 2, 0}}, sizeMm.height, centreMm, tiltDeg);
}

/// The right page from the gutter outwards: z = thickness - depth * exp(-X / falloff), at equal steps of arc length.
std::vector<cv::Point2d> restingProfile(double thicknessMm)
{
    const auto at = [&](double x) {
        return cv::Point2d(x, thicknessMm * (1 - kGutterDepthShare * std::exp(-x / kGutterFalloffMm)));
    };
    std::vector<double> arc{0};
    constexpr double kStepMm = kPageReachMm / kPageSteps;
    for (int i = 1; i <= kPageSteps; ++i)
        arc.push_back(arc.back() + cv::norm(at(i * kStepMm) - at((i - 1) * kStepMm)));

    std::vector<cv::Point2d> profile;
    for (int i = 0, knot = 0; i <= kPageSteps; ++i) {
        const double wanted = arc.back() * i / kPageSteps;
        while (knot < kPageSteps - 1 && arc[knot + 1] < wanted)
            ++knot;
        profile.push_back(at((knot + (wanted - arc[knot]) / (arc[knot + 1] - arc[knot])) * kStepMm));
    }
    return profile;
}

/// The leaf swings from the right page's shape to its mirror image. It is drawn over by its edge, which therefore
/// leads, and it stays curled well below the camera.
std::vector<cv::Point2d> turningProfile(const std::vector<cv::Point2d>& resting, double progress)
{
    constexpr double kCurl = 0.75;
    std::vector<cv::Point2d> profile{resting.front()};
    for (size_t i = 1; i < resting.size(); ++i) {
        const cv::Point2d step = resting[i] - resting[i - 1];
        const double restAngle = std::atan2(step.y, step.x);
        const double lead = kCurl * std::sin(progress * kPi) * (2.0 * double(i) / kPageSteps - 1);
        const double angle = std::lerp(restAngle, kPi - restAngle, std::clamp(progress + lead, 0.0, 1.0));
        profile.push_back(profile.back() + rotated({cv::norm(step), 0}, angle));
    }
    return profile;
}

Surface page(const Scene& scene, std::vector<cv::Point2d> fromGutter, bool readsTowardsGutter)
{
    if (readsTowardsGutter)
        std::ranges::reverse(fromGutter);
    Surface surface = placed(scene, std::move(fromGutter), kPageHeightMm);
    surface.bound = readsTowardsGutter ? Surface::Bound::Right : Surface::Bound::Left;
    return surface;
}

Surface turningLeaf(const Scene& scene)
{
    const bool showsBack = scene.turnProgress > 0.35;
    Surface leaf = page(scene, turningProfile(restingProfile(scene.thicknessMm), scene.turnProgress), showsBack);
    leaf.picture = pictureOf(scene, showsBack ? 2 : 1);
    return leaf;
}

} // namespace

std::vector<Surface> paperShapes(const Scene& scene)
{
    std::vector<Surface> shapes;
    if (scene.kind == SceneKind::Sheet) {
        shapes.push_back(flat(scene, scene.sheetMm));
    } else if (scene.kind == SceneKind::Cards) {
        for (int i = 0; i < std::min(scene.cardCount, int(kCardPlaces.size())); ++i)
            shapes.push_back(flat(scene, kCardMm, kCardPlaces[i].centreMm, kCardPlaces[i].tiltDeg));
    } else if (scene.kind == SceneKind::Book) {
        const auto right = restingProfile(scene.thicknessMm);
        auto left = right;
        for (cv::Point2d& point : left)
            point.x = -point.x;
        shapes = {page(scene, left, true), page(scene, right, false)};
    }
    return shapes;
}

std::vector<Surface> paperSurfaces(const Scene& scene)
{
    auto surfaces = paperShapes(scene);
    if (scene.kind != SceneKind::Book || scene.turnProgress <= 0) {
        for (size_t i = 0; i < surfaces.size(); ++i)
            surfaces[i].picture = pictureOf(scene, int(i));
        return surfaces;
    }
    const bool hasLanded = scene.turnProgress >= 1;
    surfaces[0].picture = pictureOf(scene, hasLanded ? 2 : 0);
    surfaces[1].picture = pictureOf(scene, 3);
    if (!hasLanded)
        surfaces.push_back(turningLeaf(scene));
    return surfaces;
}

std::vector<Surface> handSurfaces(const Scene& scene)
{
    const bool isBook = scene.kind == SceneKind::Book;
    if (scene.hands == Hands::None || (!isBook && scene.kind != SceneKind::Sheet))
        return {};

    // Whatever their height, the hands appear pixel for pixel in a still: the cot's print must keep its size.
    const double zMm = isBook ? scene.thicknessMm : 0;
    const double mmPerPx = (kCameraHeightMm - zMm) / Camera(kStillSize).focalLengthPx;
    const cv::Mat picture = renderHand(scene.hands, scene.cot);
    const double behindTipMm = (picture.cols - kHandTipMarginPx) * mmPerPx;
    const double tipXMm = (isBook ? kPageReachMm : scene.sheetMm.width / 2) - scene.handReachMm;

    std::vector<Surface> hands;
    for (const double side : {-1.0, 1.0}) {
        // The right hand's profile runs from right to left, which mirrors the picture.
        hands.push_back(placed(scene, {{side * behindTipMm, zMm}, {-side * kHandTipMarginPx * mmPerPx, zMm}},
                               picture.rows * mmPerPx, {side * tipXMm, scene.handYMm}, side * scene.handAngleDeg));
        hands.back().picture = picture;
    }
    return hands;
}

} // namespace skrim::sim
