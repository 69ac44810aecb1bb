#include "app/Scanner/Scan/Recording/RecordingBar.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Recording/RecordingTexts.h"
#include "platform/Log.h"

#include <QBoxLayout>
#include <QLabel>

namespace skrim {

RecordingBar::RecordingBar(SKOpenGLView& videoView, QWidget* parent)
    : QWidget(parent), tip_(makeLabel({})), timeAndSize_(makeLabel({})),
      videoRatioPopButton_(new SKPopUpButton("videoRatioPopButton", localized("录像尺寸"))),
      startButton_(new SKButton(SKButton::Style::IconOnly, "startButton", {}))
{
    tip_->setObjectName("recordingTip");
    timeAndSize_->setObjectName("timeAndSize");
    for (const QSize size : {SKDevice::videoRecordSize(), kFourByThreeVideoSize})
        videoRatioPopButton_->addItem(formatText("%ldx%ld", size.width(), size.height()), size);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing);
    for (QWidget* item : QWidgetList{videoRatioPopButton_, startButton_, tip_, timeAndSize_})
        row->addWidget(item);

    connect(startButton_, &SKButton::clicked, this, [this] { isBusy() ? stop() : start(); });
    connect(&videoView, &SKOpenGLView::firstFrame, this, &RecordingBar::firstFrame);
    connect(&videoView, &SKOpenGLView::frameDrawn, this, [this, &videoView] {
        if (recorder_.isRecording())
            recorder_.appendFrame(videoView.shownFrame().image());
    });
    connect(&recorder_, &Recorder::recordingWithPath, this,
            [this](const QString&, double second, qint64 fileBytes) { showProgress(second, fileBytes); });
    connect(&recorder_, &Recorder::recordingFinished, this, &RecordingBar::recordingFinished);
    showProgress(0, 0);
}

void RecordingBar::showFeatures()
{
    setVisible(SKAppTypeFeatures::getAppFeature(AppFeature::LiveRecording) &&
               !SKApplication::sharedApplication().hasFeature(DeviceFeature::VideoBooth));
}

void RecordingBar::setMayStart(bool mayStart)
{
    mayStart_ = mayStart;
    showState();
}

std::optional<QSize> RecordingBar::streamSize() const
{
    if (state_ != State::AwaitingStream && state_ != State::Recording)
        return std::nullopt;
    return videoRatioPopButton_->currentData().toSize();
}

void RecordingBar::start()
{
    logInfo("------> 录像中！");
    state_ = State::AwaitingStream;
    SKApplication::sharedApplication().isFrontBack = false;
    showState();
    emit streamSizeChanged();
}

void RecordingBar::firstFrame()
{
    if (state_ != State::AwaitingStream)
        return;
    state_ = State::Recording;
    const QString folder = SKFileManager::sharedFileManager().targetFolder().userSelectedDirectory();
    recorder_.startVideoRecorder(timeStampedPath(folder, "VIDEO_", "mp4"), *streamSize());
}

void RecordingBar::stop()
{
    if (!streamSize())
        return;
    const bool hadBegun = std::exchange(state_, State::Finishing) == State::Recording;
    recorder_.stopVideoRecorder();
    logInfo("------> 录像结束 1 ");
    showState();
    emit streamSizeChanged();
    if (!hadBegun)
        recordingFinished({}, {});
}

void RecordingBar::recordingFinished(const QString& path, const Status& status)
{
    stop(); // It may have ended by itself.
    state_ = State::Idle;
    showProgress(0, 0);
    const ImageModelPtr movie = path.isEmpty() ? nullptr : SKImageModel::initWithPath(path);
    if (movie) {
        DocumentList& list = SKFileManager::sharedFileManager().imageList();
        list.insert(list.size(), {movie});
    }
    emit finished(movie, status ? QString() : recordingFailureText(path, status));
}

void RecordingBar::showProgress(double seconds, qint64 fileBytes)
{
    seconds_ = seconds;
    timeAndSize_->setText(timeAndSizeText(seconds, fileBytes));
    showState();
}

void RecordingBar::showState()
{
    const bool mayStop = state_ == State::Recording && std::round(seconds_) >= 1;
    tip_->setText(isBusy() ? localized("录像中") : localized("请开始录像"));
    videoRatioPopButton_->setEnabled(!isBusy());
    startButton_->setEnabled(isBusy() ? mayStop : mayStart_);
    startButton_->setChecked(isBusy());
    startButton_->setGlyph(isBusy() ? Icon::Stop : Icon::Record);
    startButton_->setTitle(isBusy() ? localized("结束录像") : localized("开始录制设备镜头下的实时画面和声音"));
}

} // namespace skrim
