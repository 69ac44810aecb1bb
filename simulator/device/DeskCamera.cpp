#include "simulator/device/DeskCamera.h"

#include "simulator/scene/Scene.h"

#include <opencv2/imgcodecs.hpp>

namespace skrim::sim {
namespace {

constexpr size_t kCachedRenderings = 8;
/// At rest the frames differ only by their noise.
constexpr int kRestFrames = 2;
/// One for each frame. The system camera's road shows the detector every second frame, and a busy host leaves frames
/// out, so a turn lasts four times the six moving frames that the detector must see; one that draws a few frames a
/// second sees it only slowed.
constexpr int kMotionSteps = 24;
/// Of the camera's fastest rate, 15 frames a second.
constexpr std::chrono::microseconds kFastestFrameInterval(66'667);
constexpr int kPreviewQuality = 80;
constexpr int kStillQuality = 90;
/// With room for the comment that marks a shot, below the 16 MiB that a host accepts.
constexpr qsizetype kLargestStillBytes = 15 << 20;
constexpr double kSlideInMm = 420;

Scene sceneAfterTurns(const QString& name, int turns, const std::vector<cv::Mat>& pictures)
{
    Scene scene = sceneNamed(name.toStdString()).value();
    scene.pictures = pictures;
    const int pagesPerTurn = scene.kind == SceneKind::Book ? 2 : scene.kind == SceneKind::Cards ? scene.cardCount : 1;
    scene.page += turns * pagesPerTurn;
    return scene;
}

/// A book's leaf goes over; loose paper is replaced by the next, which slides in from the right.
Scene sceneInMotion(const QString& name, int turns, double progress, const std::vector<cv::Mat>& pictures)
{
    Scene scene = sceneAfterTurns(name, turns, pictures);
    if (scene.kind == SceneKind::Book) {
        scene.turnProgress = progress;
        return scene;
    }
    scene = sceneAfterTurns(name, turns + 1, pictures);
    scene.shiftMm.x += kSlideInMm * (1 - progress);
    return scene;
}

QByteArray jpegOf(const cv::Mat& picture, int quality)
{
    const std::vector<unsigned char> jpeg = encodeJpeg(picture, quality);
    if (std::ssize(jpeg) > kLargestStillBytes)
        return jpegOf(picture, quality - 10);
    return QByteArrayView(jpeg).toByteArray();
}

} // namespace

struct DeskCamera::PagePictures {
    std::vector<cv::Mat> pictures;
};

DeskCamera::DeskCamera() : pictures_(std::make_shared<PagePictures>()), previewQueue_("previews"), stillQueue_("stills")
{
}

bool DeskCamera::setScene(const QString& name)
{
    if (!sceneNamed(name.toStdString()))
        return false;
    scene_ = name;
    turns_ = 0;
    turnToShow_ = false;
    motionToShow_.clear();
    return true;
}

bool DeskCamera::setPictures(const QStringList& files)
{
    auto pictures = std::make_shared<PagePictures>();
    for (const QString& file : files) {
        pictures->pictures.push_back(cv::imread(file.toStdString()));
        if (pictures->pictures.back().empty())
            return false;
    }
    pictures_ = std::move(pictures);
    cache_.clear();
    shownRest_.reset();
    return true;
}

void DeskCamera::turn(int slowness)
{
    ++turns_;
    turnToShow_ = true;
    motionFrameGap_ = slowness > 1 ? slowness * kFastestFrameInterval : std::chrono::steady_clock::duration();
}

void DeskCamera::streamStopped()
{
    turnToShow_ = false;
    motionToShow_.clear();
}

QByteArray DeskCamera::nextPreviewFrame(QSize size)
{
    if (std::exchange(shownSize_, size) != size) {
        shownRest_.reset();
        motionToShow_.clear();
    }
    turnToShow_ &= shownRest_ != nullptr;

    const auto motion = turnToShow_ ? rendering(Kind::Motion, turns_ - 1, size) : nullptr;
    const auto rest = rendering(Kind::Rest, turns_, size);
    if (rest->ready && (!motion || motion->ready)) {
        shownRest_ = rest;
        if (std::exchange(turnToShow_, false))
            motionToShow_ = motion->pictures;
    }

    if (!motionToShow_.isEmpty()) {
        // A slowed turn sends no frame until its next one is due.
        if (motionFrameGap_ > std::chrono::steady_clock::duration()) {
            const auto now = std::chrono::steady_clock::now();
            if (now < nextMotionAt_)
                return {};
            nextMotionAt_ = now + motionFrameGap_;
        }
        return motionToShow_.takeFirst();
    }
    return shownRest_ ? shownRest_->pictures[frameCount_++ % kRestFrames] : QByteArray();
}

std::shared_ptr<const Rendering> DeskCamera::stillPair(QSize size)
{
    return rendering(Kind::Stills, turns_, size);
}

int DeskCamera::firstPageOfStills() const
{
    return sceneAfterTurns(scene_, turns_, {}).page;
}

void DeskCamera::prepare(QSize previewSize, QSize stillSize)
{
    if (!shownRest_ || turnToShow_)
        return;
    prepareStills(stillSize);
    rendering(Kind::Motion, turns_, previewSize);
    rendering(Kind::Rest, turns_ + 1, previewSize);
}

void DeskCamera::prepareStills(QSize stillSize)
{
    if (shownRest_)
        rendering(Kind::Stills, turns_, stillSize);
}

std::shared_ptr<const Rendering> DeskCamera::rendering(Kind kind, int turns, QSize size)
{
    const Subject subject{kind, scene_, turns, size};
    const auto cached = std::ranges::find(cache_, subject, [](const auto& entry) { return entry.first; });
    if (cached != cache_.end()) {
        std::rotate(cached, cached + 1, cache_.end());
        return cache_.back().second;
    }

    if (cache_.size() == kCachedRenderings)
        cache_.erase(cache_.begin());
    const std::shared_ptr started = cache_.emplace_back(subject, std::make_shared<Rendering>()).second;
    (kind == Kind::Stills ? stillQueue_ : previewQueue_)
        .post([subject, pictures = pictures_, wanted = std::weak_ptr(started)] {
            if (const std::shared_ptr rendering = wanted.lock()) {
                rendering->pictures = render(subject, *pictures);
                rendering->ready = true;
            }
        });
    return started;
}

QList<QByteArray> DeskCamera::render(const Subject& subject, const PagePictures& onPages)
{
    const cv::Size size(subject.size.width(), subject.size.height());
    Scene scene = sceneAfterTurns(subject.scene, subject.turns, onPages.pictures);
    QList<QByteArray> pictures;
    switch (subject.kind) {
    case Kind::Stills:
        return {jpegOf(renderFrame(scene, size), kStillQuality), jpegOf(renderLaserFrame(scene), kStillQuality)};
    case Kind::Rest:
        for (int frame = 0; frame < kRestFrames; ++frame, ++scene.noiseSeed)
            pictures += jpegOf(renderFrame(scene, size), kPreviewQuality);
        break;
    case Kind::Motion:
        for (int step = 1; step <= kMotionSteps; ++step) {
            scene = sceneInMotion(subject.scene, subject.turns, step / (kMotionSteps + 1.0), onPages.pictures);
            pictures += jpegOf(renderFrame(scene, size), kPreviewQuality);
        }
        break;
    }
    return pictures;
}

} // namespace skrim::sim
