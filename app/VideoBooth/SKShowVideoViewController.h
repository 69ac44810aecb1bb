#pragma once

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Managers/Recording/SKVideoCapture.h"
#include "app/Scanner/Scan/Capture/FocusRun.h"

class QLabel;

namespace skrim {

class ExposureControl;
class PenBar;
class PenView;
class SKOpenGLView;
class SKResolutionButton;
class SKScannerLoadingView;

/// The video booth: the live picture to present, draw on and record. The scanner's own button is off here.
/// Screenshots and movies go to the store's `videoAndImageList`.
class SKShowVideoViewController : public SKBaseViewController {
    Q_OBJECT

public:
    explicit SKShowVideoViewController(SKSwitchViewControllerProtocol& switchShowDelegate);

    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

private:
    enum class State { Idle, Recording, Finishing };

    QLayout* makeTopBar();
    QWidget* makeBottomBar();
    SKResolutionButton* makeSizeButton(const QString& objectName, const QString& ratio, QSize size);

    void openStream();
    void deviceReachability(bool present);
    void showWaiting();
    void showState();

    void takeScreenshot();
    void startRecording();
    void stopRecording();
    void recordingFinished(const QString& path, const Status& status);
    void back();
    void warn(const QString& message);

    SKUVCManager& session_;
    SKOpenGLView* videoView_;
    PenView* pen_;
    SKScannerLoadingView* loadingView_;
    QWidget* recordingLamp_;
    QLabel* timeAndSize_;
    QList<std::pair<SKResolutionButton*, QSize>> sizeButtons_;
    SKButton* focusButton_;
    ExposureControl* exposure_;
    PenBar* penBar_;
    SKButton* screenshotButton_;
    SKButton* recordButton_;

    FocusRun focus_;
    SKVideoCapture recorder_;
    QSize chosenSize_;
    State state_ = State::Idle;
    double recordedSeconds_ = 0;
    bool hasPicture_ = false;
    bool wasUnplugged_ = false;
    bool leavesWhenFinished_ = false;
    WorkQueue screenshots_{"screenshots"};
};

} // namespace skrim
