#include "simulator/scene/Scene.h"

#include "simulator/scene/Layout.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace skrim::sim {
namespace {

const cv::Scalar kMat{20, 19, 18};
constexpr double kCornerDimming = 0.10;
constexpr double kLaserExposure = 0.6;
const cv::Vec3f kLaserColour{40, 40, 255};
constexpr double kLaserSpreadWork = 4.5;

struct Preset {
    std::string_view name;
    SceneKind kind;
    Hands hands = Hands::None;
    double tiltDeg = 0;
    double turnProgress = 0;
};
constexpr std::array kPresets{
    Preset{"empty", SceneKind::Empty},
    Preset{"sheet", SceneKind::Sheet, Hands::None, 7},
    Preset{"cards", SceneKind::Cards},
    Preset{"book", SceneKind::Book},
    Preset{"turn", SceneKind::Book, Hands::None, 0, 0.5},
    Preset{"cots", SceneKind::Book, Hands::FingerCots},
    Preset{"thumbs", SceneKind::Book, Hands::BareThumbs},
};

/// The lamp's fall-off towards the corners and the sensor's noise. Each row takes a random stretch of one run of
/// noise, which is many times faster than drawing a number for every pixel.
void exposeSensor(const Scene& scene, cv::Mat& frame)
{
    constexpr int kNoiseOffsets = 1 << 15;
    constexpr int kOne = 1 << 12;
    const int samples = frame.cols * 3;
    cv::RNG random(0x9E3779B97F4A7C15ULL * (scene.noiseSeed + 1ULL));
    cv::Mat1i noise(1, samples + kNoiseOffsets);
    random.fill(noise, cv::RNG::NORMAL, kOne / 2.0, scene.noiseSigma * kOne);
    cv::Mat1i offsets(1, frame.rows);
    random.fill(offsets, cv::RNG::UNIFORM, 0, kNoiseOffsets);

    const double cornerSquared = frame.cols * 0.625 * frame.cols * 0.625;
    const auto dimming = [&](double fromCentre) {
        return int(kOne * kCornerDimming * fromCentre * fromCentre / cornerSquared);
    };
    std::vector<int> columnGain(samples);
    for (int i = 0; i < samples; ++i)
        columnGain[i] = kOne - dimming((i - samples / 2.0) / 3);

    cv::parallel_for_(cv::Range(0, frame.rows), [&, samples](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            uchar* __restrict values = frame.ptr(y);
            const int* rowNoise = noise[0] + offsets(y);
            const int* gain = columnGain.data();
            const int rowDimming = dimming(y - frame.rows / 2.0);
            for (int i = 0; i < samples; ++i)
                values[i] = uchar(std::clamp((values[i] * (gain[i] - rowDimming) + rowNoise[i]) >> 12, 0, 255));
        }
    });
}

cv::Mat photograph(const Scene& scene, cv::Size size, cv::Mat1f& heightsMm)
{
    cv::Mat frame(size, CV_8UC3, kMat);
    for (const Surface& paper : paperSurfaces(scene))
        paintSurface(paper, frame, heightsMm);
    for (const Surface& hand : handSurfaces(scene))
        paintSurface(hand, frame, heightsMm);
    exposeSensor(scene, frame);
    return frame;
}

float laserWeight(int row, float zMm)
{
    constexpr double kReachWork = 8;
    for (const double deskRow : kLaserDeskRowsWork) {
        const double distance = row - laserRowWork(deskRow, zMm);
        if (std::abs(distance) < kReachWork)
            return float(std::exp(-distance * distance / kLaserSpreadWork));
    }
    return 0;
}

} // namespace

std::optional<Scene> sceneNamed(std::string_view name)
{
    const auto preset = std::ranges::find(kPresets, name, &Preset::name);
    if (preset == kPresets.end())
        return std::nullopt;
    Scene scene;
    scene.kind = preset->kind;
    scene.hands = preset->hands;
    scene.tiltDeg = preset->tiltDeg;
    scene.turnProgress = preset->turnProgress;
    return scene;
}

std::vector<std::string_view> sceneNames()
{
    std::vector<std::string_view> names;
    names.reserve(std::size(kPresets));
    for (const Preset& preset : kPresets)
        names.push_back(preset.name);
    return names;
}

cv::Mat renderFrame(const Scene& scene, cv::Size size)
{
    cv::Mat1f noHeights;
    return photograph(scene, size, noHeights);
}

cv::Mat renderLaserFrame(const Scene& scene)
{
    cv::Mat1f heightsMm = cv::Mat1f::zeros(kLaserFrameSize);
    cv::Mat3b frame = photograph(scene, kLaserFrameSize, heightsMm);
    frame.forEach([&](cv::Vec3b& pixel, const int* at) {
        const float weight = laserWeight(at[0], heightsMm(at[0], at[1]));
        pixel = cv::Vec3f(pixel) * (kLaserExposure * (1 - weight)) + kLaserColour * weight;
    });
    return frame;
}

cv::Mat renderHandMask(const Scene& scene, cv::Size size)
{
    cv::Mat frame = cv::Mat::zeros(size, CV_8UC3);
    cv::Mat1f heightsMm(size, -1.0f);
    for (const Surface& hand : handSurfaces(scene))
        paintSurface(hand, frame, heightsMm);
    return heightsMm > -1;
}

std::vector<unsigned char> encodeJpeg(const cv::Mat& picture, int quality)
{
    std::vector<unsigned char> bytes;
    if (!cv::imencode(".jpg", picture, bytes, {cv::IMWRITE_JPEG_QUALITY, quality}))
        throw std::runtime_error("cannot encode the picture");
    return bytes;
}

SceneTruth sceneTruth(const Scene& scene, cv::Size size)
{
    const Camera camera(size);
    const auto shapes = paperShapes(scene);
    SceneTruth truth;
    const auto addOutline = [&](const Surface& left, const Surface& right) {
        truth.corners.push_back({camera.project(left.pointMm({0, 0})), camera.project(right.pointMm({1, 0})),
                                 camera.project(right.pointMm({1, 1})), camera.project(left.pointMm({0, 1}))});
    };
    if (scene.kind == SceneKind::Book) {
        addOutline(shapes[0], shapes[1]);
        truth.gutter = {camera.project(shapes[1].pointMm({0, 0})), camera.project(shapes[1].pointMm({0, 1}))};
    } else {
        for (const Surface& shape : shapes)
            addOutline(shape, shape);
    }
    return truth;
}

cv::Point2d projectPaperPoint(const Scene& scene, cv::Point2d onPaper, cv::Size size)
{
    size_t shape = 0;
    if (scene.kind == SceneKind::Book) {
        shape = onPaper.x < 0.5 ? 0 : 1;
        onPaper.x = 2 * onPaper.x - double(shape);
    }
    return Camera(size).project(paperShapes(scene).at(shape).pointMm(onPaper));
}

} // namespace skrim::sim
