#pragma once

#include "app/Common/LiveScreen/LiveScreen.h"
#include "app/Scanner/Scan/Capture/StillIntake.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace skrim {

class SKMarkingView;
class SKOpenGLView;
class SKScannerLoadingView;

/// The middle of the scanning screen: the live picture with the hints and boxes of the processing method, or the
/// waiting view in its place.
class LiveArea : public QWidget {
    Q_OBJECT

public:
    explicit LiveArea(QWidget* parent = nullptr);

    SKOpenGLView& videoView() const { return *videoView_; }

    /// Covers the picture, and says what to check if it does not come.
    void showWaiting(const WaitingHint& hint);
    void showPicture();

    /// Shows the hint, guide and boxes that belong to the stored method.
    void setProcessingMode();
    /// While a video is recorded there are no hints, guides, boxes or outlines.
    void setRecording(bool recording);
    /// Follows the sizes of stream and still. The boxes go if the still is no longer the one they were drawn for.
    void followSizes();
    void clearBoxes();

    /// Counter-clockwise: 0, 90 or 270.
    void turn(int degrees);
    int turnDegrees() const { return turnDegrees_; }

    Framing framing() const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void showTip(const QString& text);
    /// A re-scan replaces one page, so it gets one box.
    void limitBoxesToScanMode();

    SKOpenGLView* videoView_;
    SKMarkingView* markingView_;
    QLabel* tipTextField_;
    SKScannerLoadingView* loadingView_;
    QTimer hideTip_;
    int turnDegrees_ = 0;
    bool isRecording_ = false;
};

} // namespace skrim
