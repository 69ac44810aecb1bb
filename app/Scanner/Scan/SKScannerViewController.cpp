#include "app/Scanner/Scan/SKScannerViewController.h"

#include "app/BaseClass/Sheets.h"
#include "app/BaseClass/WindowZoom.h"
#include "app/Common/CustomizeView/GivingWay.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/LiveScreen/LiveScreen.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/Device/camera/CameraAccess.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/PageSheet/ImportFolderChoice.h"
#include "app/Scanner/Scan/Barcode/BarcodeMenu.h"
#include "app/Scanner/Scan/DeviceBar.h"
#include "app/Scanner/Scan/HelpLinks.h"
#include "app/Scanner/Scan/LiveArea.h"
#include "app/Scanner/Scan/PageStrip.h"
#include "app/Scanner/Scan/Recording/RecordingBar.h"
#include "app/Scanner/Scan/SKRightTableCellView.h"
#include "app/Scanner/Scan/Sheets/SKSelectSavePageViewController.h"
#include "app/Setting/SKSettingViewController.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>

namespace skrim {
namespace {

using namespace theme;
using Style = SKButton::Style;

constexpr int kTopBarPx = 52;
constexpr int kBottomBarPx = 56;
constexpr int kRightColumnPx = 280;
constexpr int kScanButtonPx = 48;
constexpr int kImportBarPx = 2;
constexpr int kTurnedLeft = 90;
constexpr int kTurnedRight = 270;

bool hasAppFeature(AppFeature feature)
{
    return SKAppTypeFeatures::getAppFeature(feature);
}

QString cameraAccessAdvice()
{
    return localized("请开启摄像头访问权限后，重启软件继续操作。");
}

/// The page that a pair arriving now is to replace: a crash before the store journals it leaves that page standing,
/// and the pair is not offered beside it. A side of a sheet may join the front instead, and is not named.
QString pageBeingRescanned(const SKApplication& settings, const DocumentList& list)
{
    if (settings.scanMode != ScanMode::Rescan ||
        settings.imageProcessingMethod() == SKImageProcessingMethod::CombineSides)
        return {};
    const ImageModelPtr page = list.at(list.previewRow);
    return page ? page->UUID : QString();
}

} // namespace

SKScannerViewController::SKScannerViewController(SKSwitchViewControllerProtocol& switchShowDelegate)
    : SKBaseViewController(switchShowDelegate), session_(SKUVCManager::sharedUVCManager()), control_(session_),
      visit_(fileManager()), liveArea_(new LiveArea), importProgress_(new SKProgressIndicator("importProgress"))
{
    setBackground(this, Qt::black);
    auto* strip = new PageStrip(visit_);
    connect(strip, &PageStrip::retryWanted, &visit_, &ScanVisit::retryFailedPages);
    importProgress_->setFixedHeight(kImportBarPx);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addLayout(makeTopBar(), 0, 0, 1, 2);
    grid->addWidget(strip, 1, 0, 2, 1);
    grid->addWidget(importProgress_, 1, 0, Qt::AlignTop);
    grid->addWidget(liveArea_, 1, 1);
    grid->addWidget(makeBottomBar(), 2, 1);
    grid->addWidget(makeRightColumn(), 0, 2, 3, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    listenToDevice();
    listenToIntake();
    listenToRecording();
}

QLayout* SKScannerViewController::makeTopBar()
{
    auto* backButton = new SKButton(Style::Flat, "backButton", localized("返回"), Icon::Back);
    connect(backButton, &SKButton::clicked, this, &SKScannerViewController::back);
    counters_ = makeLabel({}, TextStyle::Secondary);
    counters_->setObjectName("counters");
    recording_ = new RecordingBar(liveArea_->videoView());
    barcodes_ = new BarcodeMenu(*liveArea_);

    QHBoxLayout* row = makeLiveBar(kTopBarPx);
    row->addWidget(backButton);
    row->addWidget(recording_);
    row->addWidget(new HelpLinks);
    row->addStretch();
    row->addWidget(counters_);
    row->addSpacing(kSpacing);
    row->addWidget(barcodes_);
    return row;
}

QWidget* SKScannerViewController::makeBottomBar()
{
    deviceBar_ = new DeviceBar(control_);
    inputFileButton_ = new SKButton(Style::Flat, "inputFileButton", localized("导入"), Icon::Import);
    renameButton_ = new SKButton(Style::Flat, "renameButton", localized("命名规则"), Icon::Rename);
    auto* folderButton = new SKButton(Style::IconOnly, "openFolderButton", localized("打开保存文件夹"), Icon::Folder);
    auto* settingButton = new SKButton(Style::IconOnly, "scanSettingButton", localized("设置"), Icon::Settings);
    for (SKButton* button : {inputFileButton_, renameButton_})
        button->setTextMayGiveWay(true);

    connect(inputFileButton_, &SKButton::clicked, this,
            [this] { chooseFolderToImport(this, [this](const QString& folder) { importFolder(folder); }); });
    connect(renameButton_, &SKButton::clicked, this, [this] { modalShowClassName(kNamingRuleSheet, false); });
    connect(folderButton, &SKButton::clicked, this, [this] {
        openInFileManager(fileManager().targetFolder().userSelectedDirectory(), warnOfNoFileManager(this));
    });
    connect(settingButton, &SKButton::clicked, this, [this] {
        auto* settings = new SKSettingViewController(window(), SKSettingViewController::Form::Scanner);
        connect(settings, &SKSheet::finished, this, &SKScannerViewController::setProcessingMode);
        settings->open();
    });

    auto* bar = new QWidget;
    QHBoxLayout* row = makeLiveBar(kBottomBarPx);
    bar->setLayout(row);
    row->addWidget(deviceBar_);
    if (hasAppFeature(AppFeature::RotateButtons)) {
        row->addWidget(makeRotateButton(kTurnedLeft));
        row->addWidget(makeRotateButton(kTurnedRight));
    }
    row->addStretch();
    for (SKButton* button : {inputFileButton_, renameButton_, folderButton, settingButton})
        row->addWidget(button);
    // Where the longest captions would hold the bar wider than a small screen, the buttons that a sitting needs once,
    // at its start, give way first; the camera's own controls follow, and the exposure, whose text alone tells whether
    // it is the camera's or the user's, comes last. A button keeps its whole text or shows its icon alone.
    new GivingWay(*bar, *row, [this] {
        return QList<GivingControl>{{renameButton_, true}, {inputFileButton_, true}} + deviceBar_->givingInTurn();
    });
    return bar;
}

SKButton* SKScannerViewController::makeRotateButton(int degrees)
{
    auto* button = degrees == kTurnedLeft
                       ? new SKButton(Style::IconOnly, "leftRotateButton", localized("向左旋转"), Icon::RotateLeft)
                       : new SKButton(Style::IconOnly, "rightRotateButton", localized("向右旋转"), Icon::RotateRight);
    connect(button, &SKButton::clicked, this, [this, degrees] {
        liveArea_->turn(liveArea_->turnDegrees() == degrees ? 0 : degrees);
        showState();
    });
    rotateButtons_.insert(degrees, button);
    return button;
}

QWidget* SKScannerViewController::makeRightColumn()
{
    modePanel_ = new SKRightTableCellView;
    autoScanButton_ = new SKCheckButton("autoScanButton", localized("自动检测翻页"));
    scanButton_ = new SKButton(Style::Primary, "scanButton", localized("扫描"), Icon::Camera);
    scanButton_->setFixedHeight(kScanButtonPx);
    scanButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(modePanel_, &SKRightTableCellView::setColorMode, this, [this] { sendImageProfile(session_.command()); });
    connect(modePanel_, &SKRightTableCellView::setProcessingMode, this, &SKScannerViewController::setProcessingMode);
    // The button holds the state, which the session follows.
    connect(autoScanButton_, &SKCheckButton::clicked, this, [this] { setAutoScan(!autoScanButton_->isChecked()); });
    connect(scanButton_, &SKButton::clicked, &control_, &CaptureControl::takePhoto);

    auto* triggers = new QVBoxLayout;
    triggers->setContentsMargins(QMargins() + kSpacing * 3 / 2);
    triggers->setSpacing(kSpacing / 2);
    triggers->addWidget(autoScanButton_);
    triggers->addWidget(scanButton_);

    QWidget* pane = makePane(kBand);
    pane->setFixedWidth(kRightColumnPx);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(makeScrollColumn(modePanel_), 1);
    column->addLayout(triggers);
    return pane;
}

void SKScannerViewController::listenToDevice()
{
    SKOpenGLView* videoView = &liveArea_->videoView();
    connect(videoView, &SKOpenGLView::firstFrame, this, &SKScannerViewController::firstFrame);
    connect(&control_.focus(), &FocusRun::runningChanged, videoView, &SKOpenGLView::showAutoFoucsAnimate);
    connect(&application(), &SKApplication::resolutionChanged, this, [this] {
        liveArea_->followSizes();
        liveArea_->clearBoxes();
    });
    connect(&session_, &SKUVCManager::deviceReachability, this, [this](bool present) {
        present ? showFeatures() : control_.streamEnded();
        recording_->stop();
        showWaiting();
    });
    connect(&session_, &SKUVCManager::helperAccessChanged, this, [this] {
        if (!session_.isReachability())
            showWaiting();
    });
    connect(&session_, &SKUVCManager::cameraAccessChanged, this, [this] {
        if (!session_.inStreaming())
            showWaiting();
    });
    // Also after a stream that broke off: no frame comes until the user acts, and a recording ends there, as at an
    // unplug, rather than run on without a picture with its button off.
    connect(&session_, &SKUVCManager::streamStartGaveUp, this, [this] {
        control_.streamEnded();
        recording_->stop();
        showWaiting();
    });
    connect(&session_, &SKUVCManager::autoScanFellBehind, this, [this](const QString& message) { warn(message); });
    connect(&session_, &SKUVCManager::pictureScaledUp, this, [this](QSize sent, QSize shown) {
        const auto size = [](QSize pixels) {
            return leftToRight(formatText("%d × %d", pixels.width(), pixels.height()));
        };
        warn(localized(
            "扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。",
            size(sent), size(shown)));
    });
    connect(&control_, &CaptureControl::shotMissed, this, [this] {
        warn(localized("扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。"));
    });
    connect(&control_, &CaptureControl::shotLost, this, &SKScannerViewController::tellOfLostShot);
    connect(&control_, &CaptureControl::changed, this, [this] {
        showState();
        if (leaving_ && !control_.awaitsShot())
            back();
    });
}

/// These stay connected while the screen is hidden, so that a pair which comes late still becomes a page.
void SKScannerViewController::listenToIntake()
{
    connect(&session_, &SKUVCManager::receivedPairFiles, this,
            [this](const QString& originalPath, const QString& laserPath, const QString& prefixName) {
                // The code is the pair's from its arrival on, so that the record that a restore reads names it too.
                intake_.receivedPairFiles(originalPath, laserPath, prefixName, liveArea_->framing(),
                                          fileManager().targetFolder().current(),
                                          pageBeingRescanned(application(), fileManager().imageList()),
                                          visit_.insertPlace(), barcodes_->takeBarResult());
            });
    connect(&intake_, &StillIntake::taken, this, [this](const ImageModels& captures) {
        for (const ImageModelPtr& capture : captures)
            visit_.take(capture);
        control_.pairHandled();
    });
    // On a full disk every later shot fails as well, and its notice would come before the user could reach the switch.
    // The user who frees the disk and goes on turning pages is to know that they are no longer taken: the answer is
    // what to tell, on the sheet of the failure; empty where the switch was off.
    const auto stopAutoScan = [this] {
        if (!autoScanButton_->isChecked())
            return QString();
        setAutoScan(false);
        return localized("有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。");
    };
    connect(
        &intake_, &StillIntake::refused, this,
        [this, stopAutoScan](const QString& originalPath, QString message, bool isNotWritten, const QString& barName) {
            barcodes_->giveBack(barName);
            // The page is scanned again: after a crash, a restore must not bring this pair back as a page of its
            // own.
            const bool isJournaled = SKFileManager::sharedFileManager().giveUpStillPair(originalPath);
            if (const QString stopped = isNotWritten ? stopAutoScan() : QString(); !stopped.isEmpty())
                message += u'\n' + stopped;
            // The journal's failure, which a full disk also brings, is told first, and this with it on its notice.
            if (isJournaled) {
                warn(message);
            } else {
                postToMainThread(this, [message] { emit Notifications::shared().failureConsequence(message); });
            }
            control_.pairHandled();
        });
    const auto stopAutoScanAfterFailure = [stopAutoScan] {
        if (const QString stopped = stopAutoScan(); !stopped.isEmpty())
            emit Notifications::shared().failureConsequence(stopped);
    };
    connect(&fileManager(), &SKFileManager::captureNotSaved, this, stopAutoScanAfterFailure);
    // The still pair is written before its pages: a full disk refuses it first.
    connect(&session_, &SKUVCManager::stillPairLost, this, stopAutoScanAfterFailure);
    connect(&visit_, &ScanVisit::changed, this, [this] { control_.setCaptureWaits(visit_.waitsForRemovals()); });
    connect(&visit_, &ScanVisit::changed, this, &SKScannerViewController::showState);
    connect(&visit_, &ScanVisit::changed, this, &SKBaseViewController::unlistedPagesChanged);
    connect(&visit_, &ScanVisit::sideChanged, this, &SKScannerViewController::setProcessingMode);
    connect(&visit_, &ScanVisit::frontTakesNoBack, this, [this](const ImageModelPtr& front) {
        warn(
            localized("纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这"
                      "张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。",
                      leftToRight(front->fileName)));
    });
    connect(&visit_, &ScanVisit::keptPageWanted, this, [this] {
        (new SKSelectSavePageViewController(window(), [this](KeptPage kept) {
            visit_.rescanOptionSheet(kept);
        }))->open();
    });
}

void SKScannerViewController::listenToRecording()
{
    connect(recording_, &RecordingBar::streamSizeChanged, this, [this] {
        const bool isRecording = recording_->streamSize().has_value();
        session_.setAutoScan(!isRecording && autoScanButton_->isChecked());
        if (!isRecording && autoScanButton_->isChecked())
            logInfo("------> 录像结束 2 ");
        session_.stopStreaming();
        control_.streamEnded();
        liveArea_->setRecording(isRecording);
        openStream();
        showWaiting();
        if (!isRecording)
            logInfo("------> 录像结束 5 ");
    });
    connect(recording_, &RecordingBar::finished, this, [this](const ImageModelPtr& movie, const QString& warning) {
        if (!warning.isEmpty())
            warn(warning);
        if (std::exchange(isClose_, false))
            back();
        else if (movie)
            visit_.showRecording(movie);
        showState();
    });
}

void SKScannerViewController::viewWillAppear()
{
    isCameraRefused_ = false;
    visit_.begin();
    if (application().scanMode == ScanMode::Rescan)
        liveArea_->clearBoxes();
    showFeatures();
    showWaiting();
}

void SKScannerViewController::viewDidAppear()
{
    // The helper's road reaches the device without the system's camera.
    if (!SKApplication::useDeviceHelper() && !checkVideoStatus())
        return askToGiveCameraAccess();
    openStream();
}

bool SKScannerViewController::checkVideoStatus()
{
    const CameraAuthorizationStatus status = cameraAuthorizationStatus();
    logInfo("Camera authoriztion: %@", cameraAuthorizationStatusName(status));
    isCameraRefused_ = status == CameraAuthorizationStatus::Denied || status == CameraAuthorizationStatus::Restricted;
    return !isCameraRefused_;
}

/// Nothing can grant it from here: the user's rights change outside, and a running program keeps its own.
void SKScannerViewController::askToGiveCameraAccess()
{
    showWaiting();
    warn(cameraAccessAdvice());
}

void SKScannerViewController::openStream()
{
    const std::optional<QSize> recordingSize = recording_->streamSize();
    session_.setStreamSize(recordingSize.value_or(session_.device().defaultVideoSize()));
    session_.openDeviceWithOpenGLView(&liveArea_->videoView(), !recordingSize);
}

void SKScannerViewController::viewWillDisappear()
{
    recording_->stop();
    recording_->waitUntilWritten();
    barcodes_->reset();
    setAutoScan(false);
    session_.stopStreaming();
    control_.streamEnded();
    visit_.end();
}

void SKScannerViewController::showFeatures()
{
    modePanel_->showFeatures();
    deviceBar_->showFeatures();
    recording_->showFeatures();
    barcodes_->setVisible(hasAppFeature(AppFeature::BarButton));
    renameButton_->setVisible(application().hasFeature(DeviceFeature::Rename) &&
                              sheetTable().contains(kNamingRuleSheet));
}

void SKScannerViewController::showWaiting()
{
    liveArea_->showWaiting(isCameraRefused_ ? WaitingHint{.text = cameraAccessAdvice(), .userMustAct = true}
                                            : waitingHint(session_));
    showState();
}

void SKScannerViewController::firstFrame()
{
    visit_.resumeUncompletedSheet();
    liveArea_->showPicture();
    if (!recording_->streamSize())
        control_.streamStarted();
}

void SKScannerViewController::setProcessingMode()
{
    modePanel_->showChoices();
    liveArea_->setProcessingMode();
    showState();
}

void SKScannerViewController::showState()
{
    // Disabling a control passes its focus on; whoever scans by the space bar needs it back.
    const bool canCapture = control_.canCapture();
    if (!canCapture && scanButton_->hasFocus()) {
        scanButtonHadFocus_ = true;
        setFocus();
    }
    for (QWidget* control : QWidgetList{modePanel_, scanButton_})
        control->setEnabled(canCapture);
    autoScanButton_->setEnabled(control_.canSwitchAutoScan());
    if (canCapture && std::exchange(scanButtonHadFocus_, false) && hasFocus())
        scanButton_->setFocus(Qt::TabFocusReason);

    const bool mayTurn = application().imageProcessingMethod() != SKImageProcessingMethod::FacingPages;
    for (const auto [degrees, button] : rotateButtons_.asKeyValueRange()) {
        button->setEnabled(canCapture && mayTurn);
        button->setChecked(degrees == liveArea_->turnDegrees());
    }
    deviceBar_->setEnabled(session_.isReachability());
    // Restarting the stream would cut off a still that is on its way.
    recording_->setMayStart(canCapture && !control_.awaitsShot());

    const bool isIdle = visit_.isSettled() && !control_.awaitsShot() && !isImporting_ && !recording_->isBusy();
    for (SKButton* button : {inputFileButton_, renameButton_})
        button->setEnabled(isIdle && application().scanMode == ScanMode::Add);
    importProgress_->setVisible(isImporting_);
    counters_->setText(localized("%@：%ld", localized("已扫描"), visit_.scannedCount()) + " · " +
                       localized("%@：%ld", localized("已处理"), visit_.processedCount()));
}

void SKScannerViewController::setAutoScan(bool on)
{
    logInfo(on ? "打开--自动检测翻页" : "取消--自动检测翻页"); // not shown
    session_.setAutoScan(on);
    autoScanButton_->setChecked(on);
}

/// A notice that is still open is not laid over again, also where others came since: two that take turns, as the live
/// service's that it could not look at a frame and that it is held back, would each time add a sheet to the pile.
void SKScannerViewController::warn(const QString& message)
{
    warnings_.removeIf(
        [](const QPointer<SKWarningViewController>& warning) { return !warning || !warning->isVisible(); });
    const bool isShown = std::ranges::any_of(warnings_, [&message](const QPointer<SKWarningViewController>& warning) {
        return warning->message() == message;
    });
    if (!isShown)
        warnings_ << SKWarningViewController::present(window(), {.message = message});
}

/// Shots lost one after another, as on a hands-free run, are counted on the notice that is still open: each of them is
/// to be scanned again.
void SKScannerViewController::tellOfLostShot()
{
    if (lostShotsWarning_ && lostShotsWarning_->isVisible()) {
        lostShotsWarning_->setMessage(
            localizedCount("刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。", ++lostShots_));
        return;
    }
    lostShots_ = 1;
    lostShotsWarning_ = SKWarningViewController::present(
        window(), {.message = localized("刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。")});
}

void SKScannerViewController::back()
{
    logInfo("------> Back!");
    if (recording_->isBusy())
        return askToEndRecording();
    if (control_.awaitsShot()) {
        if (!leaving_)
            leaving_ = SkrimScannerHUD::showOnView(this, SkrimScannerHUD::Style::Busy, localized("正在接收图像…"));
        return;
    }
    if (SkrimScannerHUD* waiting = std::exchange(leaving_, nullptr))
        waiting->dismiss();
    if (visit_.isSettled())
        switchShowDelegate().sk_transitionFromViewController(Screen::Scanner, Screen::FileList, Transition::SlideRight);
    else
        warn(localized("图片处理未完成，请稍候"));
}

void SKScannerViewController::settleBeforeQuit(bool /*mayAsk*/, std::function<void(bool mayQuit)> done)
{
    const auto isSettled = [this] { return !control_.awaitsShot() && !visit_.isRescanInQueue(); };
    if (isSettled())
        return done(true);
    const bool isShotAwaited = control_.awaitsShot();
    logInfo(isShotAwaited ? "the application ends once the shot on its way has come"
                          : "the application ends once the re-scan has been made");
    const QPointer waiting =
        isVisible() ? SkrimScannerHUD::showOnView(this, SkrimScannerHUD::Style::Busy,
                                                  isShotAwaited ? localized("正在接收图像…") : localized("处理中…"))
                    : nullptr;
    // Until the pair is in the queue, whose journal the next start reads, or the shot is given up; and until the
    // re-scan has left the queue, so that the end of the visit commits it. A service that makes no page for a while
    // holds the quit back no longer: the question then names the re-scan among the pages that the quit gives up.
    auto* stalled = new QTimer(this);
    stalled->setSingleShot(true);
    auto arrived = std::make_shared<QList<QMetaObject::Connection>>();
    const auto settle = [this, arrived, isSettled, waiting, stalled, done = std::move(done)](bool hasStalled) {
        if (arrived->isEmpty() || !(isSettled() || (hasStalled && !control_.awaitsShot())))
            return;
        for (const QMetaObject::Connection& connection : std::exchange(*arrived, {}))
            disconnect(connection);
        stalled->deleteLater();
        if (waiting)
            waiting->dismiss();
        if (!isSettled())
            logWarning("the image service has made no page for a while; the application may end without the re-scan");
        done(true);
    };
    *arrived << connect(&control_, &CaptureControl::changed, this, [settle] { settle(false); })
             << connect(&visit_, &ScanVisit::changed, this, [settle] { settle(false); })
             << connect(&fileManager(), &SKFileManager::processingCompleted, stalled, qOverload<>(&QTimer::start))
             << connect(stalled, &QTimer::timeout, this, [settle] { settle(true); });
    stalled->start(kRescanStallLimit);
}

void SKScannerViewController::askToEndRecording()
{
    const auto leave = [this](bool) {
        isClose_ = recording_->isBusy();
        isClose_ ? recording_->stop() : back();
    };
    SKWarningViewController::present(window(), {.message = localized("当前正在录像，是否保存录像文件并立即退出？"),
                                                .warningType = WarningType::Question,
                                                .confirm = leave});
}

void SKScannerViewController::importFolder(const QString& folder)
{
    if (hasAppFeature(AppFeature::FilesInsteadOfFolders))
        return fileManager().targetFolder().setUserSelectedDirectory(folder);

    isImporting_ = true;
    importProgress_->setDoubleValue(0);
    visit_.restart();
    const auto progress = [this](qsizetype total, qsizetype done) {
        importProgress_->setMaxValue(double(total));
        importProgress_->setDoubleValue(double(done));
    };
    fileManager().importFolder(folder, this, progress, [this] {
        isImporting_ = false;
        showState();
    });
}

void SKScannerViewController::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->pos().y() < kTopBarPx)
        toggleWindowZoom(window());
}

} // namespace skrim
