#include "app/Managers/Device/SKUVCManager.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/DeviceTraits.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <future>

namespace skrim {
namespace {

/// A model whose camera module may be a QK90's, which then has to be connected as one.
constexpr int kTypeSoldAsQK90 = 132;
constexpr int kQK90Type = 153;

constexpr int kRenderFramesPerSecond = 15;
constexpr int kInitialExposure = 2000;
constexpr std::chrono::seconds kDisconnectWait{1};

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

void refreshLaserData(SKCommand& command)
{
    const std::optional<QByteArray> calibration = command.skrim_getLaserData();
    if (!calibration || calibration->isEmpty()) {
        logError("the laser calibration could not be read; the stored one is kept");
        return;
    }
    if (readFile(laserDataPath()) == calibration)
        return;
    if (const Status status = writeFile(laserDataPath(), *calibration, IfExists::Replace); !status)
        logError("the laser calibration could not be stored: %@", status.reason());
}

void configureStream(SKCommand& command, bool hardTake, bool armsButton)
{
    command.skrim_Exposure(true, kInitialExposure, 0);
    command.skrim_setManualExposureValue(kInitialExposure);
    command.skrim_setDeviceTimer();
    command.skrim_setHardTakePhotoStatus(armsButton);
    if (hardTake && !SKAppTypeFeatures::getAppFeature(AppFeature::EdgeFlattening))
        refreshLaserData(command);
}

} // namespace

SKUVCManager::SKUVCManager(std::unique_ptr<FrameDetector> detector)
    : detection_(std::move(detector)), command_(helper_, [this] { wantStill(); }), device_(command_),
      presence_(helper_, command_, device_)
{
    listenToHelper();
    listenToFrames();
    listenToPageTurns();
    listenToStills();
    listenToSettings();
    if (!SKApplication::useDeviceHelper())
        listenToSystemCamera();
}

SKUVCManager::~SKUVCManager()
{
    helper_.shutDown();
    command_.waitUntilIdle();
}

void SKUVCManager::listenToHelper()
{
    const auto onLinkThread = [this](auto signal, auto slot) {
        connect(&helper_, signal, this, slot, Qt::DirectConnection);
    };
    onLinkThread(&SKDeviceHelperDriver::videoStreamCallback, [this](const SharedBytes& jpeg) { frames_.push(jpeg); });
    onLinkThread(&SKDeviceHelperDriver::stillImageCallback, [this](const SharedBytes& big, const SharedBytes& small) {
        detection_.pairHandedIn(big.view());
        stills_.write(big, small, StillPairWriter::Source::Device);
    });
    onLinkThread(&SKDeviceHelperDriver::stillBegun, [this](int shot) {
        // Placed among the frames as it came, which the judgement on the main thread comes after.
        detection_.stillBegan();
        stills_.afterWaitingPairs([this, shot, afterFrame = detection_.framesArrived()] {
            emit shotBegun(shot, afterFrame);
            detection_.stillJudged();
        });
    });
    onLinkThread(&SKDeviceHelperDriver::stillImageLost,
                 [this](helper::ShotLoss why) { stills_.afterWaitingPairs([this, why] { emit shotLost(why); }); });
    command_.onPhotoAnswered([this] { emit shotRequestAnswered(); });
    command_.onPhotoSending([this](int request) { detection_.photoSent(request); });
    // A still becomes a page by the settings of the model that took it, so a change of device must not overtake it.
    onLinkThread(&SKDeviceHelperDriver::deviceConnected, [this](bool connected) {
        stills_.afterWaitingPairs([this, connected] { presence_.deviceConnectedCallback(connected); });
    });
    onLinkThread(&SKDeviceHelperDriver::connectionBroken,
                 [this] { stills_.afterWaitingPairs([this] { presence_.connectionBroken(); }); });
    connect(&presence_, &DevicePresence::presenceChanged, this, &SKUVCManager::presenceChanged);
    connect(&presence_, &DevicePresence::helperRefusingChanged, this, &SKUVCManager::helperAccessChanged);
    connect(&presence_, &DevicePresence::helperInstalledChanged, this, &SKUVCManager::helperAccessChanged);
}

void SKUVCManager::listenToFrames()
{
    const auto received = [this](const SharedBytes& jpeg) { takeWantedStill([&jpeg] { return jpeg; }); };
    connect(&frames_, &FramePipeline::received, this, received, Qt::DirectConnection);
    connect(&frames_, &FramePipeline::decoded, this, &SKUVCManager::displayDecodedFrame);
    connect(&detection_, &LiveDetection::pagePointsFound, this, &SKUVCManager::showPagePoints);
}

void SKUVCManager::listenToPageTurns()
{
    const auto arrived = [this](const SharedBytes&, const std::shared_ptr<SharedDecoding>& decoding) {
        detection_.frameArrived();
        if (autoScan_)
            detection_.autoScanDetect(decoding);
    };
    connect(&frames_, &FramePipeline::arrived, this, arrived, Qt::DirectConnection);
    connect(&detection_, &LiveDetection::holdsTurnChanged, this, &SKUVCManager::holdsTurnChanged);
    connect(&detection_, &LiveDetection::pageTurned, this, [this] {
        // A frame can slip in while automatic capture is being switched off.
        if (!autoScan_)
            return;
        command_.skrim_takePhoto();
        emit autoScanTookPhoto();
    });
    const auto mayMissTurns = [this](const char* why) {
        logWarning("%@", why);
        emit autoScanFellBehind(
            localized("电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。"));
    };
    connect(&detection_, &LiveDetection::fellBehind, this,
            [mayMissTurns] { mayMissTurns("page-turn detection has fallen behind the stream"); });
    // A restarted service, or one ended as stuck, has lost the turn under way, and automatic capture would wait
    // silently for the next; one that stands still on a frame sees none meanwhile. The computer need not be busy for
    // that.
    connect(&detection_, &LiveDetection::couldNotTell, this, [this] {
        logWarning("page-turn detection could not look at a frame");
        emit autoScanFellBehind(
            localized("识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。"));
    });
    connect(&detection_, &LiveDetection::heldBack, this, [this] {
        logWarning("page-turn detection waits for the live image service, which keeps ending");
        emit autoScanFellBehind(localized("识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请"
                                          "检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。"));
    });
}

void SKUVCManager::listenToStills()
{
    connect(&stills_, &StillPairWriter::pending, this, [this] {
        detection_.pairCame();
        emit pendingReceviedPictures(true);
    });
    connect(&stills_, &StillPairWriter::written, this, &SKUVCManager::receivedPairFiles);
    connect(&stills_, &StillPairWriter::failed, this, [this](const QString& reason) {
        emit pendingReceviedPictures(false);
        emit stillPairLost(
            localized("刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。\n%@", isolatedReason(reason)));
    });
}

void SKUVCManager::listenToSettings()
{
    connect(&app(), &SKApplication::resolutionChanged, this, &SKUVCManager::updateDeviceResolution);
    connect(&app(), &SKApplication::frequencyChanged, this, [this] {
        command_.post([this, hertz = app().frequency()] {
            if (!command_.skrim_setDeviceFrequency(hertz == 50))
                logWarning("the device did not take the mains frequency of %d Hz", hertz);
        });
    });
}

void SKUVCManager::startReachability()
{
    logInfo("监听设备连接性");
    connectingDevice(device_.VID(), device_.PID());
}

int SKUVCManager::productIdFor(int PID, int deviceType, const QStringList& cameraNames)
{
    if (deviceType == kTypeSoldAsQK90 && !cameraNames.filter("QK90").isEmpty())
        return device_traits::productId(AppType::Tesh, kQK90Type, {});
    return PID;
}

QVariantMap SKUVCManager::getDeivceConfigInfoByVondeId(quint64 vendorId, quint64 productId)
{
    // The list's ids are read as int, as the list stores them.
    for (const QVariantMap& device : SKApplication::skrimDeviceList()) {
        if (device.value("vid_number").toInt() == static_cast<int>(vendorId) &&
            device.value("pid_number").toInt() == static_cast<int>(productId))
            return device;
    }
    return {};
}

void SKUVCManager::connectingDevice(int VID, int PID)
{
    // Asked of sysfs rather than of each camera, which an open powers up, and for a good part of a second.
    const QStringList cameraNames =
        app().appDeviceType() == kTypeSoldAsQK90 ? CaptureDevice::nodeNames() : QStringList();
    PID = productIdFor(PID, app().appDeviceType(), cameraNames);
    isScanBarNum_ = 0;
    // The system-camera road connects the device that the hot-plug watch finds.
    if (SKApplication::useDeviceHelper())
        presence_.connectDevice(VID, PID);
}

bool SKUVCManager::isReachability() const
{
    return SKApplication::useDeviceHelper() ? presence_.isPresent() : cameraPresent_;
}

void SKUVCManager::disconnectDevice()
{
    if (!view_.expired())
        stopStreaming();
    if (!SKApplication::useDeviceHelper())
        return stopAVCaptureSession();
    presence_.giveUp();

    const auto replied = std::make_shared<std::promise<void>>();
    const std::future<void> reply = replied->get_future();
    command_.post([this, replied] { helper_.disconnectDevice([replied](int) { replied->set_value(); }); });
    if (reply.wait_for(kDisconnectWait) != std::future_status::ready)
        logWarning("the device helper has not confirmed the disconnect");
}

QString SKUVCManager::helperInstallAdvice() const
{
    if (presence_.isHelperInstalled() || !SKApplication::useDeviceHelper())
        return {};
    // The command stands on a line of its own, which reads left to right in a right-to-left language too. It is not
    // isolated: selected off the screen, the invisible marks went into the terminal with it, and "\u2066sudo" is no
    // command.
    return localized("未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：\n%@",
                     formatText("sudo systemctl enable --now %@.socket", helper::kServiceName));
}

QString SKUVCManager::helperRefusalAdvice() const
{
    if (!presence_.isHelperRefusing())
        return {};
    return localized("设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。");
}

QString SKUVCManager::cameraBusyAdvice() const
{
    if (startRefusal_ != StartRefusal::Busy || !streamStartFailed())
        return {};
    // The stream is tried again until the other program lets the camera go: no replug is asked for.
    return localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
}

QString SKUVCManager::busRoomAdvice() const
{
    if (startRefusal_ != StartRefusal::NoBusRoom || !streamStartFailed())
        return {};
    return localized(
        "扫描仪所在的 USB "
        "接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB "
        "接口上，或拔下其他摄像头，然后重新插上扫描仪。");
}

QString SKUVCManager::cameraFormatAdvice() const
{
    if (startRefusal_ != StartRefusal::CannotBeRead || !streamStartFailed())
        return {};
    return localized(
        "扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。");
}

QString SKUVCManager::stalledCameraAdvice() const
{
    if (SKApplication::useDeviceHelper() || startRefusal_ != StartRefusal::None || !streamStartFailed())
        return {};
    // It is started again 5 s after the notice, and then at twice the wait each time up to a minute: a replug is
    // left for a camera that never comes back.
    return localized(
        "扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来"
        "画面就会显示。如果一直没有画面，请重新插拔 USB 线。");
}

QString SKUVCManager::cameraAccessAdvice() const
{
    // The camera is found, and streams, once a descriptor is free, as when a window that holds files is closed.
    if (!unopenedCameraNode_.isEmpty())
        return localized(
            "本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自"
            "动连接。",
            unopenedCameraNode_);
    // The camera is found, and streams, once the other program lets it go: no replug is asked for.
    if (refusedCameraNode_.isEmpty() && !busyCameraNode_.isEmpty())
        return localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
    if (refusedCameraNode_.isEmpty())
        return {};
    return localized(
        "扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。",
        refusedCameraNode_);
}

void SKUVCManager::presenceChanged(bool present)
{
    if (present) {
        updateDeviceResolution();
        openStream();
    } else {
        // The detector is never started afresh for the device's going: a turn in mid-air as the helper died would
        // otherwise go unseen, its leaf lying still from the first frame after the break, and its spread be lost.
        endStream(StreamEndKeeps::PageTurns);
    }
    emit deviceReachability(present);
}

void SKUVCManager::openDeviceWithOpenGLView(LiveView* view, bool hardTake)
{
    endStream();
    startRetries_ = 0;
    view_ = view->weakReference();
    isHardTake_ = hardTake;
    // What is sent depends on the model and its firmware, so the stream waits until they are known.
    if (isReachability())
        openStream();
    else if (SKApplication::useDeviceHelper())
        presence_.connectDevice(device_.VID(), device_.PID());
}

void SKUVCManager::holdButton(bool held)
{
    // A stream that starts later reads the hold as it sets the stream up; one that read it before it changed is set
    // up before this, in the commands' order.
    if (isButtonHeld_.exchange(held) != held && isHardTake_ && SKApplication::useDeviceHelper() && isReachability())
        command_.skrim_setHardTakePhotoStatus(!held);
}

void SKUVCManager::openStream()
{
    const std::shared_ptr<LiveView> view = view_.lock();
    if (!view)
        return;
    command_.skrim_hard_stop_uvc();
    if (streamSize_.width() == SKDevice::videoRecordSize().width() && !app().support1080Frame())
        streamSize_ = SKDevice::backupVideoRecordSize();
    device_.setCurrentFrameSize(streamSize_);
    logInfo("准备传输视频");
    if (!SKApplication::useDeviceHelper())
        return openSystemStream(*view);
    view->setExpectedVideoSize(streamSize_);
    frames_.start(streamSize_, view->paintsFrames());
    failedStarts_ = 0;
    requestStream();
}

void SKUVCManager::requestStream()
{
    const auto reply = [this, self = QPointer<QObject>(this), ends = streamEnds_.load()](int code) {
        logInfo("start video stream code: %d", code);
        postToMainThread(self, [=, this] {
            if (ends == streamEnds_)
                startVideoStreamCallback(code);
        });
    };
    command_.post([this, size = streamSize_, reply] { helper_.startVideoStream(size, reply); });
}

/// Runs twice per open: for the helper's reply, and for the first frame.
void SKUVCManager::startVideoStreamCallback(int code)
{
    if (code != helper::kSuccess) {
        logInfo("连接: 视频参数失败, Code: %d", code);
        if (++failedStarts_ < kStartRequests)
            return requestStream();
        return emit streamStartGaveUp();
    }
    logInfo("开始传输视频");
    command_.post([this, hardTake = isHardTake_, checkSize = app().hasFeature(DeviceFeature::StillSizeCheck)] {
        // First, because the button sends pairs from the moment it is armed.
        helper_.setStillImageValidate(checkSize);
        configureStream(command_, hardTake, hardTake && !isButtonHeld_);
    });
}

void SKUVCManager::endStream(StreamEndKeeps keeps)
{
    ++streamEnds_;
    failedStarts_ = 0;
    startRefusal_ = StartRefusal::None;
    streamRestarted_ = false;
    sourceChanged_ = false;
    if (captureSession_)
        stopAVCaptureSession();
    frames_.stop();
    if (keeps == StreamEndKeeps::Nothing) {
        detection_.discardAll();
    } else if (keeps == StreamEndKeeps::PageTurns) {
        // A turn held for a press is taken before the screens hear of the end, and its shot is told as missing if it
        // does not come: the press's pair will not.
        detection_.releaseHeldTurn();
        detection_.discardStills();
    }
    if (keeps != StreamEndKeeps::Nothing && autoScan_)
        detection_.streamBroke();
    if (keeps != StreamEndKeeps::PageTurnsAndShot) {
        // The screens tell a shot that the stream's end kept from coming as missing, and the user scans that page
        // again; the next stream's first frame, of whatever is on the desk by then, is no shot. A request still on the
        // commands' queue is dropped there.
        dropWantedStill();
        command_.post([this] { dropWantedStill(); });
    }
    inStreaming_ = false;
    tempFrame_ = {};
    if (const std::shared_ptr<LiveView> view = view_.lock())
        view->stopRender();
}

void SKUVCManager::wantStill()
{
    shotAskedAt_ = std::chrono::steady_clock::now();
    ++wantedStills_;
}

void SKUVCManager::takeWantedStill(const std::function<SharedBytes()>& jpegOfFrame,
                                   std::chrono::steady_clock::time_point doneBy)
{
    if (wantedStills_ == 0)
        return;
    // Held while the still is handed in, so that a withdrawal of the shot comes either before the still is taken, or
    // after it has been handed in and so before its pair is announced.
    const std::lock_guard lock(takePhotoMutex_);
    // The frames that waited in the driver while the stream's thread was held up, as on a machine short of memory,
    // are of the moments before: the page may have been turned since, and would then be scanned twice.
    if (doneBy != std::chrono::steady_clock::time_point() && doneBy < shotAskedAt_.load()) {
        logInfo("a frame that the camera sent before the shot was asked for is not its still");
        return;
    }
    int wanted = wantedStills_;
    do {
        if (wanted == 0)
            return;
    } while (!wantedStills_.compare_exchange_weak(wanted, wanted - 1));
    const SharedBytes jpeg = jpegOfFrame();
    detection_.pairHandedIn({});
    stills_.write(jpeg, jpeg, StillPairWriter::Source::Stream);
}

void SKUVCManager::dropWantedStill()
{
    // Never waits for a frame being made a still, which the main thread must not: that still was taken before.
    wantedStills_ = 0;
}

HeardClock::time_point SKUVCManager::helperTime() const
{
    return SKApplication::useDeviceHelper() ? helper_.heard().now() : std::chrono::steady_clock::now();
}

bool SKUVCManager::askHelperWhetherRunning(std::function<void()> answered)
{
    // A helper heard from so lately runs: its time goes on without a question.
    constexpr auto kHeardLately = HeardClock::kLongestSilence / 2;
    if (!SKApplication::useDeviceHelper() || helper_.heard().silence() < kHeardLately)
        return false;
    helper_.askWhetherRunning(std::move(answered));
    return true;
}

void SKUVCManager::withdrawShots(std::function<void()> then)
{
    // A screen that has told a shot as missing has the page scanned again: a frame that comes later, as the first of a
    // stream started again after a break, is no shot. A request still on the commands' queue is dropped there, where
    // the wait for a still being handed in puts its pair before the answer.
    dropWantedStill();
    command_.post([this, then = std::move(then)] {
        {
            const std::lock_guard lock(takePhotoMutex_);
            wantedStills_ = 0;
        }
        stills_.afterWaitingPairs(then);
    });
}

void SKUVCManager::stopStreaming()
{
    endStream();
    view_.reset();
    streamFrozen_ = false;
    if (SKApplication::useDeviceHelper())
        command_.post([this] { helper_.stopVideoStream(); });
}

void SKUVCManager::stopStreamingWhenSleep()
{
    // The system's camera driver looks after its own stream across sleep.
    if (!inStreaming_ || !SKApplication::useDeviceHelper())
        return;
    detection_.discardAll();
    command_.post([this] { helper_.stopVideoStream(); });
    logInfo("stop video stream when sleep.");
}

void SKUVCManager::retryVideoStream()
{
    if (!inStreaming_ || !SKApplication::useDeviceHelper())
        return;
    command_.post([this, size = device_.currentFrameSize()] {
        helper_.startVideoStream(size, [](int code) { logInfo("retry video stream code: %d", code); });
    });
}

void SKUVCManager::updateDeviceResolution()
{
    if (!isReachability() || app().deviceFeatures().getDeviceInterpolationList().isEmpty())
        return;
    app().loadDeviceStillResolution();
    const QSize chosen = SKApplication::computeWidthAndHeight(app().stillResolution());
    command_.post([this, chosen, interpolate = app().hardInterpolation()] {
        if (command_.skrim_getStillResolution().width() != chosen.width())
            command_.skrim_setStillResolutionWidth(chosen.width(), chosen.height(), interpolate);
    });
}

void SKUVCManager::setAutoScan(bool on)
{
    // The user who switches automatic capture off just after the last turn was recognised still gets its spread.
    if (!on)
        detection_.releaseHeldTurn();
    autoScan_ = on;
    if (!on)
        detection_.discardPageTurns();
}

void SKUVCManager::shotTaken()
{
    detection_.shotTaken();
}

void SKUVCManager::displayDecodedFrame(const VideoFrame& frame)
{
    const std::shared_ptr<LiveView> view = view_.lock();
    if (!view)
        return stopStreaming();

    if (!streamFrozen_)
        tempFrame_ = frame.jpeg;
    if (view->isScanPreview() && app().imageProcessingMethod() == SKImageProcessingMethod::FlatSinglePage)
        detection_.detectPagePoints(frame, app().isMultiplePage() && app().scanMode != ScanMode::Rescan);
    view->setImageBuffer(frame);
    if (!std::exchange(inStreaming_, true)) {
        startVideoStreamCallback(helper::kSuccess);
        view->startRenderWithInterval(kRenderFramesPerSecond);
    }

    if (isScreenshot_.exchange(false))
        emit finishScreenShot(frame.image());
    emit videoFrameDecoded(frame);
}

void SKUVCManager::showPagePoints(QList<QPointF> points, QSize frameSize)
{
    // A picture read back from the view has the size at which it was shown.
    if (const std::shared_ptr<LiveView> view = view_.lock())
        view->setPoints(LiveView::inFramePixels(std::move(points), frameSize, device_.currentFrameSize()));
}

} // namespace skrim
