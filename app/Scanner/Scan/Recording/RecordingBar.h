#pragma once

#include "app/Managers/FileManager/SKImageModel.h"
#include "app/Managers/Recording/SKVideoRecord.h"

#include <QWidget>

class QLabel;

namespace skrim {

class SKButton;
class SKOpenGLView;
class SKPopUpButton;

/// Records the scanning screen's live picture into the target folder. Only some members of the application family
/// have it, and only for models without a video booth. A recording needs a stream of its own size, which the screen
/// opens when asked.
class RecordingBar : public QWidget {
    Q_OBJECT

public:
    explicit RecordingBar(SKOpenGLView& videoView, QWidget* parent = nullptr);

    void showFeatures();
    void setMayStart(bool mayStart);

    /// From the start until the file is finished.
    bool isBusy() const { return state_ != State::Idle; }
    /// From the start until the stop; nothing while the stream belongs to scanning.
    std::optional<QSize> streamSize() const;

    /// Harmless when not recording.
    void stop();
    void waitUntilWritten() { recorder_.waitUntilWritten(); }

signals:
    void streamSizeChanged();
    /// The movie is in the page list by now; null when there is none. `warning` is for the user, or empty.
    void finished(const skrim::ImageModelPtr& movie, const QString& warning);

private:
    enum class State { Idle, AwaitingStream, Recording, Finishing };

    void start();
    void firstFrame();
    void recordingFinished(const QString& path, const Status& status);
    void showProgress(double seconds, qint64 fileBytes);
    void showState();

    QLabel* tip_;
    QLabel* timeAndSize_;
    SKPopUpButton* videoRatioPopButton_;
    SKButton* startButton_;
    SKVideoRecord recorder_;
    State state_ = State::Idle;
    bool mayStart_ = false;
    double seconds_ = 0;
};

} // namespace skrim
