#pragma once

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"
#include "app/Scanner/Scan/Capture/ScanVisit.h"
#include "app/Scanner/Scan/Capture/StillIntake.h"

class QLabel;

namespace skrim {

class BarcodeMenu;
class DeviceBar;
class LiveArea;
class RecordingBar;
class SKCheckButton;
class SKProgressIndicator;
class SKRightTableCellView;
class SKWarningViewController;
class SkrimScannerHUD;

/// The scanning screen. It arranges the views and wires them to the device, the intake and the visit; docs/scanning.md
/// follows a page through them. Whoever shows it sets `SKApplication::scanMode` first.
class SKScannerViewController : public SKBaseViewController {
    Q_OBJECT

public:
    /// The entry of the sheet table that edits the naming rule of new scans.
    static constexpr char kNamingRuleSheet[] = "NamingRule";
    /// How long a quit waits for a re-scan while the image service makes no page, as long as it waits for an edit to be
    /// saved.
    static constexpr std::chrono::milliseconds kRescanStallLimit{10'000};

    explicit SKScannerViewController(SKSwitchViewControllerProtocol& switchShowDelegate);

    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    /// Waits for a shot on its way, a turn's say, which would be lost with the application, as Back waits for it; and
    /// for a re-scan that is still being made, which only the end of the visit puts in the place of its page.
    void settleBeforeQuit(bool mayAsk, std::function<void(bool mayQuit)> done) override;
    /// The re-scan's pages while it is still being made, or once it has failed; and those of the inserted captures that
    /// wait for the removals under way.
    ImageModels unlistedPagesOnTheirWay() const override
    {
        return visit_.unplacedRescanPages() + visit_.pagesBehindRemovals();
    }
    Status keepPagesOnTheirWay() override { return visit_.keepRescanForTheNextStart(); }
    void giveUpPagesOnTheirWay() override { visit_.giveUpFailedRescan(); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLayout* makeTopBar();
    QWidget* makeBottomBar();
    QWidget* makeRightColumn();
    SKButton* makeRotateButton(int degrees);
    void listenToDevice();
    void listenToIntake();
    void listenToRecording();

    void openStream();
    /// Whether the system's camera may be opened, as this visit found it.
    bool checkVideoStatus();
    void askToGiveCameraAccess();
    void showFeatures();
    void showState();
    void showWaiting();
    void firstFrame();
    void setProcessingMode();
    void setAutoScan(bool on);
    void warn(const QString& message);
    void tellOfLostShot();

    void back();
    void askToEndRecording();
    void importFolder(const QString& folder);

    SKUVCManager& session_;
    CaptureControl control_;
    StillIntake intake_;
    ScanVisit visit_;

    LiveArea* liveArea_;
    SKRightTableCellView* modePanel_;
    DeviceBar* deviceBar_;
    RecordingBar* recording_;
    BarcodeMenu* barcodes_;
    SKProgressIndicator* importProgress_;
    QLabel* counters_;
    SKButton* inputFileButton_;
    SKButton* renameButton_;
    SKButton* scanButton_;
    SKCheckButton* autoScanButton_;
    QMap<int, SKButton*> rotateButtons_;

    /// Shown while Back waits for a shot.
    QPointer<SkrimScannerHUD> leaving_;
    /// The notices of `warn` that may still be open.
    QList<QPointer<SKWarningViewController>> warnings_;
    /// Tells of `lostShots_` shots.
    QPointer<SKWarningViewController> lostShotsWarning_;
    int lostShots_ = 0;
    bool scanButtonHadFocus_ = false;
    /// The screen is left when the recording has ended.
    bool isClose_ = false;
    bool isImporting_ = false;
    /// The system's camera is closed to this user for this visit.
    bool isCameraRefused_ = false;
};

} // namespace skrim
