#include "app/Scanner/FileList/Player/VideoPlayer.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Movie/MovieFile.h"
#include "app/Managers/Recording/RecordingTexts.h"
#include "app/Scanner/FileList/Player/VideoSurface.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "platform/LeakCheck.h"
#include "platform/Log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace skrim {
namespace {

using namespace theme;

constexpr int kMsPerSecond = 1000;
/// Page Up and Page Down jump as far as the usual players do; the slider's default, ten of its milliseconds, showed
/// no change.
constexpr int kPageStepSeconds = 10;

/// Qt's other backend needs GStreamer's plug-ins for H.264, which a desktop may lack; FFmpeg we have anyway.
/// This runs before `main`, while no other thread can be reading the environment.
void preferFFmpegBackend()
{
    setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
}
Q_CONSTRUCTOR_FUNCTION(preferFFmpegBackend)

} // namespace

VideoPlayer::VideoPlayer(SKPreviewView& preview)
    : surface_(new VideoSurface),
      failureTip_(makeEmptyState(Icon::BrokenImage, localized("视频加载失败"), localized("文件可能已损坏或已被移走。")))
{
    setObjectName("videoPlayer");
    failureTip_->setObjectName("videoFailureTip");
    (new QVBoxLayout(surface_))->addWidget(failureTip_);
    controls_ = makeControls();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + kSpacing * 3 / 2);
    column->addWidget(surface_, 1);
    column->addWidget(controls_);

    preview.layout()->addWidget(this);
    hide();
    connect(&preview, &SKPreviewView::displayChanged, this, [this, &preview] { setEntry(preview.previewModel()); });
}

QWidget* VideoPlayer::makeControls()
{
    playButton_ = new SKImageButton(SKButton::Style::IconOnly, "playButton", localized("播放"), Icon::Play);
    auto* stopButton = new SKImageButton(SKButton::Style::IconOnly, "stopButton", localized("停止"), Icon::Stop);
    videoSlider_ = new SKVideoSlider("videoSlider", localized("播放进度"), 0, kMsPerSecond);
    videoSlider_->setSingleStep(kMsPerSecond);
    videoSlider_->setPageStep(kPageStepSeconds * kMsPerSecond);
    videoTime_ = makeLabel({}, TextStyle::Secondary);
    videoTime_->setObjectName("videoTime");
    videoTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(playButton_, &SKButton::clicked, this, [this] { playAndPauseVideo(!isPlaying_); });
    connect(stopButton, &SKButton::clicked, this, &VideoPlayer::playbackFinished);
    connect(videoSlider_, &SKVideoSlider::mouseClick, this,
            [this](double positionMs) { seekToTime(qint64(std::lround(positionMs))); });
    connect(videoSlider_, &SKSlider::committed, this, [this] { playAndPauseVideo(true); });

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(fromLineStart(0, 0, kSpacing, 0));
    row->setSpacing(kSpacing / 2);
    row->addWidget(playButton_);
    row->addWidget(stopButton);
    row->addWidget(videoSlider_, 1);
    row->addWidget(videoTime_);
    return controls;
}

void VideoPlayer::setEntry(const ImageModelPtr& entry)
{
    const ImageModelPtr video = entry && entry->documentType == DocumentType::Mpeg4 ? entry : nullptr;
    if (std::exchange(entry_, video) == video)
        return;
    present({}, 0);
    failureTip_->hide();
    setVisible(video != nullptr);
    loader_.cancelWaiting();
    if (!video)
        return;
    const auto load = [path = video->filePath] {
        return std::pair(loadFirstFrame(path), readMovieFacts(path).value_or(MovieFacts()).seconds);
    };
    loader_.run(this, load, [this, video](const std::pair<QImage, double>& movie) {
        if (video == entry_)
            present(movie.first, movie.second);
    });
}

void VideoPlayer::present(const QImage& firstFrame, double seconds)
{
    firstFrame_ = firstFrame;
    duration_ = std::round(seconds);
    failureTip_->setVisible(firstFrame.isNull());
    controls_->setEnabled(!firstFrame.isNull());
    videoSlider_->setMaximum(std::max(1, int(duration_)) * kMsPerSecond);
    videoTime_->setMinimumWidth(0);
    playbackFinished();
}

QMediaPlayer& VideoPlayer::player()
{
    if (player_)
        return *player_;
    player_ = new QMediaPlayer(this);
    if (!QMediaDevices::defaultAudioOutput().isNull())
        player_->setAudioOutput(new QAudioOutput(player_));
    auto* sink = new QVideoSink(player_);
    player_->setVideoSink(sink);

    connect(sink, &QVideoSink::videoFrameChanged, player_, [this, sink, player = player_](const QVideoFrame& frame) {
        // Frames that waited in the event queue while a newer one came are skipped.
        if (player == player_ && frame.isValid() && frame == sink->videoFrame())
            surface_->showVideo(frame.toImage());
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 positionMs) {
        if (isPlaying_)
            updateProgress(positionMs);
    });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            playbackFinished();
    });
    // Given a URL, Qt 6.4 looks for the percent-encoded name, and finds no file whose name is not ASCII.
    auto* file = new QFile(entry_->filePath, player_);
    const bool opened = file->open(QIODevice::ReadOnly);
    if (opened) {
        // Qt 6.4's media backend never frees the reader and the decoder options that it makes for a device.
        [[maybe_unused]] const UncheckedForLeaks qtLosesItsReader;
        player_->setSourceDevice(file);
    }
    const auto fail = [this] {
        logError("视频加载失败");
        present({}, 0);
    };
    connect(player_, &QMediaPlayer::errorOccurred, this, fail);
    if (!opened || player_->error() != QMediaPlayer::NoError)
        postToMainThread(player_, fail);
    return *player_;
}

void VideoPlayer::playAndPauseVideo(bool plays)
{
    playButton_->setGlyph(plays ? Icon::Pause : Icon::Play);
    playButton_->setTitle(plays ? localized("暂停") : localized("播放"));
    isPlaying_ = plays;
    if (plays)
        player().play();
    else if (player_)
        player_->pause();
}

void VideoPlayer::seekToTime(qint64 positionMs)
{
    player();
    playAndPauseVideo(false);
    // The slider's range is rounded, and may reach beyond the end.
    player_->setPosition(std::min(positionMs, player_->duration()));
    updateProgress(positionMs);
}

/// Gives up the player with its threads and its hold on the file; the first picture stands in for it.
void VideoPlayer::playbackFinished()
{
    if (QMediaPlayer* player = std::exchange(player_, nullptr)) {
        player->disconnect(this);
        player->deleteLater();
    }
    playAndPauseVideo(false);
    surface_->showVideo(firstFrame_);
    updateProgress(0);
}

void VideoPlayer::updateProgress(qint64 positionMs)
{
    videoTime_->setText(playbackTimeText(double(positionMs) / kMsPerSecond, duration_));
    // Digits differ in width, and the slider must not twitch with them.
    videoTime_->setMinimumWidth(std::max(videoTime_->minimumWidth(), videoTime_->sizeHint().width()));
    videoSlider_->setValue(int(positionMs));
}

void VideoPlayer::hideEvent(QHideEvent*)
{
    playAndPauseVideo(false);
}

} // namespace skrim
