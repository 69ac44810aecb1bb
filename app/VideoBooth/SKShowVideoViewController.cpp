#include "app/VideoBooth/SKShowVideoViewController.h"

#include "app/Common/CustomizeView/GivingWay.h"
#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/LiveScreen/ExposureControl.h"
#include "app/Common/LiveScreen/LiveScreen.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Recording/RecordingTexts.h"
#include "app/Setting/SKSettingViewController.h"
#include "app/VideoBooth/PenBar.h"
#include "app/VideoBooth/PenView.h"
#include "app/VideoBooth/SKResolutionButton.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace skrim {
namespace {

using namespace theme;
using Style = SKButton::Style;

constexpr int kTopBarPx = 52;
constexpr int kBottomBarPx = 64;
constexpr int kRecordButtonPx = 168;
constexpr std::chrono::milliseconds kFocusPoll{200};

/// A control that stands in the middle of its bar where the room that the layout gives it allows, and otherwise as near
/// to the middle as that room lets it.
class MiddleItem : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QWidgetItem::maximumSize().height()}; }
    void setGeometry(const QRect& room) override
    {
        const int width = std::min(room.width(), widget()->sizeHint().width());
        const int left = std::clamp(widget()->parentWidget()->width() / 2 - width / 2, room.left(),
                                    room.left() + room.width() - width);
        QWidgetItem::setGeometry({left, room.top(), width, room.height()});
    }
};

struct Saved {
    QString path;
    Status status;
};

Saved saveScreenshot(const QImage& picture, const QString& folder)
{
    const QString path = timeStampedPath(folder, localized("截图_"), "jpg");
    const QByteArray jpeg = encodeJpeg(picture);
    const Status ready = jpeg.isEmpty() ? Status::failure(qt_error_string(ENOMEM)) : makeFolder(folder);
    return {path, ready ? writeFile(path, jpeg, IfExists::Fail) : ready};
}

Status prepareVideoFolder(const QString& folder)
{
    if (Status made = makeFolder(folder); !made)
        return made;
    removeStaleTemporaryFiles(folder);
    return checkWritableFolder(folder);
}

/// The newest is the one to look at on coming back to the list.
void addToVideoList(const QString& path)
{
    DocumentList& list = SKFileManager::sharedFileManager().videoAndImageList();
    const ImageModelPtr added = SKImageModel::initWithPath(path);
    list.insert(list.size(), {added});
    for (const ImageModelPtr& entry : list.entries())
        entry->isPreview = entry == added;
    list.previewRowRecompute();
}

} // namespace

SKShowVideoViewController::SKShowVideoViewController(SKSwitchViewControllerProtocol& switchShowDelegate)
    : SKBaseViewController(switchShowDelegate), session_(SKUVCManager::sharedUVCManager()),
      videoView_(new SKOpenGLView), pen_(new PenView(*videoView_)), loadingView_(new SKScannerLoadingView),
      focus_(session_.command(), kFocusPoll), recorder_(session_, [this] { return pen_->markingScreenShot(); }),
      chosenSize_(SKDevice::videoRecordSize())
{
    setObjectName("videoBooth");
    setBackground(this, Qt::black);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addLayout(makeTopBar(), 0, 0);
    grid->addWidget(videoView_, 1, 0);
    grid->addWidget(loadingView_, 1, 0);
    grid->addWidget(makeBottomBar(), 2, 0);
    grid->setRowStretch(1, 1);

    connect(&session_, &SKUVCManager::deviceReachability, this, &SKShowVideoViewController::deviceReachability);
    // A stream that broke off for good sends nothing more until the user unplugs the scanner: a recording ends there,
    // as at an unplug, rather than run on without a picture with its button off.
    connect(&session_, &SKUVCManager::streamStartGaveUp, this, [this] {
        stopRecording();
        focus_.stop();
        showWaiting();
    });
    connect(&session_, &SKUVCManager::helperAccessChanged, this, [this] {
        if (isVisible() && !session_.isReachability())
            showWaiting();
    });
    connect(&session_, &SKUVCManager::cameraAccessChanged, this, [this] {
        if (isVisible() && !session_.inStreaming())
            showWaiting();
    });
    connect(&focus_, &FocusRun::runningChanged, videoView_, &SKOpenGLView::showAutoFoucsAnimate);
    connect(videoView_, &SKOpenGLView::firstFrame, this, [this] {
        hasPicture_ = true;
        showState();
    });
    connect(&recorder_, &Recorder::recordingWithPath, this, [this](const QString&, double second, qint64 fileBytes) {
        recordedSeconds_ = second;
        timeAndSize_->setText(timeAndSizeText(second, fileBytes));
    });
    connect(&recorder_, &Recorder::recordingFinished, this, &SKShowVideoViewController::recordingFinished);
}

QLayout* SKShowVideoViewController::makeTopBar()
{
    auto* backButton = new SKButton(Style::Flat, "backButton", localized("返回"), Icon::Back);
    auto* settingButton = new SKButton(Style::IconOnly, "boothSettingButton", localized("设置"), Icon::Settings);
    connect(backButton, &SKButton::clicked, this, &SKShowVideoViewController::back);
    connect(settingButton, &SKButton::clicked, this,
            [this] { (new SKSettingViewController(window(), SKSettingViewController::Form::VideoBooth))->open(); });

    QHBoxLayout* row = makeLiveBar(kTopBarPx);
    row->addWidget(backButton);
    row->addSpacing(kMargin);
    row->addWidget(recordingLamp_ = new IconView(Icon::Record, kIconSize, kBadge));
    row->addWidget(timeAndSize_ = makeLabel({}));
    row->addStretch();
    row->addWidget(makeSizeButton("fourByThreeButton", "4:3", kFourByThreeVideoSize));
    row->addWidget(makeSizeButton("sixteenByNineButton", "16:9", SKDevice::videoRecordSize()));
    row->addWidget(settingButton);
    recordingLamp_->setObjectName("recordingLamp");
    timeAndSize_->setObjectName("timeAndSize");
    return row;
}

SKResolutionButton* SKShowVideoViewController::makeSizeButton(const QString& objectName, const QString& ratio,
                                                              QSize size)
{
    auto* button = new SKResolutionButton(objectName, formatText("%@ · %ldx%ld", ratio, size.width(), size.height()));
    connect(button, &SKResolutionButton::selectWithresolutionButton, this, [this, size] {
        if (std::exchange(chosenSize_, size) == size)
            return;
        pen_->clear();
        session_.stopStreaming();
        openStream();
    });
    sizeButtons_.append({button, size});
    return button;
}

QWidget* SKShowVideoViewController::makeBottomBar()
{
    focusButton_ = new SKButton(Style::Flat, "AutoFocusButton", localized("对焦"), Icon::Focus);
    exposure_ = new ExposureControl;
    penBar_ = new PenBar(*pen_);
    screenshotButton_ = new SKButton(Style::Flat, "screenshotButton", localized("截图"), Icon::Camera);
    recordButton_ = new SKButton(Style::Primary, "recordButton", localized("开始录像"), Icon::Record);
    recordButton_->setMinimumWidth(kRecordButtonPx);

    connect(focusButton_, &SKButton::clicked, &focus_, &FocusRun::start);
    connect(screenshotButton_, &SKButton::clicked, this, &SKShowVideoViewController::takeScreenshot);
    connect(recordButton_, &SKButton::clicked, this,
            [this] { state_ == State::Idle ? startRecording() : stopRecording(); });

    auto* camera = new QHBoxLayout;
    camera->addWidget(focusButton_);
    camera->addWidget(exposure_);
    auto* capture = new QHBoxLayout;
    capture->addWidget(screenshotButton_);
    capture->addSpacing(kSpacing);
    capture->addWidget(recordButton_);
    capture->addSpacing(kSpacing / 2);

    auto* bar = new QWidget;
    QHBoxLayout* row = makeLiveBar(kBottomBarPx);
    bar->setLayout(row);
    // The pen takes the room between the two sides and stands in the middle of the bar within it. Sides of equal
    // stretch kept it in the middle too, but a layout gives a side that stretches no more than its share, so that the
    // exposure was cut at 1024 points in Italian with room to spare beside the screenshot.
    row->addLayout(camera);
    penBar_->setParent(bar);
    row->addItem(new MiddleItem(penBar_));
    row->setStretch(row->count() - 1, 1);
    row->addLayout(capture);
    // Where the longest captions would hold the bar wider than a small screen, the buttons give way in turn, each whole
    // or down to its icon: the clearing of the drawing and the screenshot, whose icons tell them, first; the exposure,
    // whose text alone tells whether it is the camera's or the user's, last.
    for (SKButton* button : {screenshotButton_, focusButton_})
        button->setTextMayGiveWay(true);
    new GivingWay(*bar, *row, [this] {
        return penBar_->givingInTurn() << GivingControl{screenshotButton_, true} << GivingControl{focusButton_, true}
                                       << GivingControl{exposure_};
    });
    return bar;
}

void SKShowVideoViewController::viewWillAppear()
{
    pen_->clear();
    timeAndSize_->clear();
    showWaiting();
}

void SKShowVideoViewController::viewDidAppear()
{
    openStream();
}

void SKShowVideoViewController::viewWillDisappear()
{
    // The application may be quitting.
    stopRecording();
    recorder_.waitUntilWritten();
    screenshots_.waitUntilIdle();
    focus_.stop();
    session_.stopStreaming();
}

void SKShowVideoViewController::openStream()
{
    const bool mayChoose = application().hasFeature(DeviceFeature::TwoVideoSizes);
    session_.setStreamSize(mayChoose ? chosenSize_ : SKDevice::liveVideoShowSize());
    session_.openDeviceWithOpenGLView(videoView_, false);
    showWaiting();
}

void SKShowVideoViewController::deviceReachability(bool present)
{
    if (!isVisible())
        return;
    // Another model may not have the size that the session would go on with.
    if (present && session_.streamSize() == kFourByThreeVideoSize &&
        !application().hasFeature(DeviceFeature::TwoVideoSizes)) {
        chosenSize_ = SKDevice::videoRecordSize();
        session_.stopStreaming();
        openStream();
    }
    if (!present) {
        wasUnplugged_ = state_ == State::Recording;
        stopRecording();
        focus_.stop();
    }
    showWaiting();
}

void SKShowVideoViewController::showWaiting()
{
    hasPicture_ = false;
    showWaitingHint(*loadingView_, waitingHint(session_));
    exposure_->showAutomatic();
    showState();
}

void SKShowVideoViewController::showState()
{
    const bool isIdle = state_ == State::Idle;
    loadingView_->setVisible(!hasPicture_);
    recordingLamp_->setVisible(!isIdle);
    for (const auto& [button, size] : sizeButtons_) {
        button->setVisible(application().hasFeature(DeviceFeature::TwoVideoSizes));
        button->setChecked(size == chosenSize_);
        button->setEnabled(isIdle);
    }
    focusButton_->setVisible(application().hasFeature(DeviceFeature::AutoFocus));
    exposure_->setVisible(SKAppTypeFeatures::getAppFeature(AppFeature::BoothExposure) &&
                          SKCommand::reachesCameraTerminal());
    for (QWidget* control : QWidgetList{focusButton_, exposure_, penBar_, screenshotButton_, recordButton_})
        control->setEnabled(hasPicture_);
    recordButton_->setGlyph(isIdle ? Icon::Record : Icon::Stop);
    recordButton_->setTitle(isIdle ? localized("开始录像") : localized("结束录像"));
}

void SKShowVideoViewController::takeScreenshot()
{
    const auto save = [picture = videoView_->shownFrame().image(), marking = pen_->markingScreenShot(),
                       folder = application().screenshotsSavePath()] {
        return saveScreenshot(composeFrame(picture, marking), folder);
    };
    screenshots_.run(this, save, [this](const Saved& saved) {
        if (!saved.status)
            return warn(
                localized("截图未能保存。请检查磁盘空间和保存文件夹。\n%@", isolatedReason(saved.status.reason())));
        addToVideoList(saved.path);
        SKImageHUD::showOnView(videoView_);
    });
}

void SKShowVideoViewController::startRecording()
{
    if (const Status prepared = prepareVideoFolder(application().videoSavePath()); !prepared)
        return warn(recordingFailureText({}, prepared));
    if (!recorder_.startRecording(session_.streamSize()))
        return;
    session_.command().skrim_setRecoderLampStatus(true);
    state_ = State::Recording;
    timeAndSize_->setText(timeAndSizeText(0, 0));
    showState();
}

void SKShowVideoViewController::stopRecording()
{
    if (state_ != State::Recording)
        return;
    state_ = State::Finishing;
    recorder_.stopRecording();
    session_.command().skrim_setRecoderLampStatus(false);
}

void SKShowVideoViewController::recordingFinished(const QString& path, const Status& status)
{
    stopRecording(); // It may have ended by itself.
    state_ = State::Idle;
    showState();
    timeAndSize_->setText(path.isEmpty() ? QString() : timeAndSizeText(recordedSeconds_, QFileInfo(path).size()));
    if (!path.isEmpty())
        addToVideoList(path);

    const bool wasUnplugged = std::exchange(wasUnplugged_, false);
    if (!status)
        warn(recordingFailureText(path, status));
    else if (wasUnplugged && !path.isEmpty())
        warn(localized("扫描仪已断开，录像已停止。此前录制的内容已保存。"));
    if (std::exchange(leavesWhenFinished_, false))
        back();
}

void SKShowVideoViewController::back()
{
    if (state_ == State::Idle)
        return switchShowDelegate().sk_transitionFromViewController(Screen::VideoBooth, Screen::VideoList,
                                                                    Transition::SlideRight);
    leavesWhenFinished_ = true;
    stopRecording();
}

void SKShowVideoViewController::warn(const QString& message)
{
    SKWarningViewController::present(window(), {.message = message});
}

} // namespace skrim
