#pragma once

#include "app/Managers/FileManager/SKImageModel.h"
#include "platform/WorkQueue.h"

#include <QWidget>

class QLabel;
class QMediaPlayer;

namespace skrim {

class SKButton;
class SKPreviewView;
class SKVideoSlider;
class VideoSurface;

/// Fills a preview while that shows a video, with the controls below the picture. The preview owns it.
/// It pauses when it is hidden.
class VideoPlayer : public QWidget {
    Q_OBJECT

public:
    explicit VideoPlayer(SKPreviewView& preview);

protected:
    void hideEvent(QHideEvent*) override;

private:
    QWidget* makeControls();
    void setEntry(const ImageModelPtr& entry);
    void present(const QImage& firstFrame, double seconds);
    /// Made at the first play, since loading the media libraries takes a while.
    QMediaPlayer& player();

    void playAndPauseVideo(bool plays);
    void seekToTime(qint64 positionMs);
    void playbackFinished();
    void updateProgress(qint64 positionMs);

    ImageModelPtr entry_;
    QImage firstFrame_;
    /// In whole seconds.
    double duration_ = 0;
    bool isPlaying_ = false;

    VideoSurface* surface_;
    QWidget* failureTip_;
    QWidget* controls_;
    SKButton* playButton_;
    SKVideoSlider* videoSlider_;
    QLabel* videoTime_;
    QMediaPlayer* player_ = nullptr;
    WorkQueue loader_{"video preview"};
};

} // namespace skrim
