#pragma once

#include "app/Managers/Device/DeviceHelperDriver/SKDeviceHelperDriver.h"
#include "app/Managers/Device/DevicePresence.h"
#include "app/Managers/Device/HeardClock.h"
#include "app/Managers/Device/LiveDetection.h"
#include "app/Managers/Device/LiveView.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Device/SKDeviceManager.h"
#include "app/Managers/Device/StillPairWriter.h"
#include "app/Managers/Device/camera/CaptureSession.h"
#include "app/Managers/Device/camera/FramePipeline.h"

#include <mutex>

namespace skrim {

/// The hub of the live camera: it connects the device, runs its stream into a view, and announces its stills.
///
/// It belongs to the main thread, and so do its signals unless they say otherwise. Only `disconnectDevice` waits.
class SKUVCManager : public QObject {
    Q_OBJECT

public:
    /// Made on first use; it ends with the application object.
    static SKUVCManager& sharedUVCManager();

    explicit SKUVCManager(std::unique_ptr<FrameDetector> detector);
    ~SKUVCManager() override;

    SKCommand& command() { return command_; }
    LiveDetection& detection() { return detection_; }
    SKDevice& device() { return device_; }
    SKDeviceHelperDriver& helper() { return helper_; }
    /// On the helper's road, a clock that stands still while the helper is silent (`HeardClock`); off it, the steady
    /// clock. Any thread.
    [[nodiscard]] HeardClock::time_point helperTime() const;
    /// On the helper's road, where the helper has been silent for a while, as over a camera that sends nothing, asks it
    /// something that it answers at once, so that its time goes on while it runs; then `answered` runs, on any thread.
    /// False, and nothing asked, off that road or where the helper was heard from just now.
    bool askHelperWhetherRunning(std::function<void()> answered);

    /// Connects the device that this application expects, now or whenever it appears.
    void startReachability();
    /// Original stills that the store's journal names: no still pair of this run is given the name of one.
    void passOverStills(const QSet<QString>& namedOriginals) { stills_.passOver(namedOriginals); }
    /// The name that the still pairs of this run take before their counts.
    const QString& stillRun() const { return stills_.runName(); }
    /// The same for a device with these ids. While one is connected this only remembers them.
    void connectingDevice(int VID, int PID);
    /// The product id to connect. A device of type 132 whose camera calls itself a QK90 is one of type 153.
    static int productIdFor(int PID, int deviceType, const QStringList& cameraNames);
    /// A copy of the first entry of the application's device list with these ids; empty when none has them.
    static QVariantMap getDeivceConfigInfoByVondeId(quint64 vendorId, quint64 productId);
    /// Stops the stream and releases the device, waiting a second at most.
    void disconnectDevice();
    bool isReachability() const;
    /// What the user has to do while the helper is not installed; empty when it is.
    QString helperInstallAdvice() const;
    /// What the user has to check while the helper refuses access to the device; empty while it grants it.
    QString helperRefusalAdvice() const;
    /// What the user has to do when the stream of the last open could not be started because another program streams
    /// the system's camera; empty otherwise.
    QString cameraBusyAdvice() const;
    /// What the user has to do when the stream of the last open could not be started because the USB bus had no room
    /// for it beside the other devices on it; empty otherwise.
    QString busRoomAdvice() const;
    /// Why there is no picture when the stream of the last open could not be started because the camera sends none of
    /// the size in a way that can be read, which no replug changes; empty otherwise.
    QString cameraFormatAdvice() const;
    /// What happens when the system's camera sends no picture, its stream broken off or its start refused otherwise:
    /// it is tried again by itself, ever more seldom, until it sends; empty otherwise, and on the helper's road, whose
    /// stream waits for the user.
    QString stalledCameraAdvice() const;
    /// What the user has to do while the kernel does not let this user open the device's camera, which is plugged in,
    /// or its driver refuses the open as another program has the camera; empty otherwise.
    QString cameraAccessAdvice() const;

    /// The size to ask for at the next open. After an open, the size that was really asked for.
    QSize streamSize() const { return streamSize_; }
    void setStreamSize(QSize size) { streamSize_ = size; }

    /// Runs the stream into the view, now or as soon as the device is there, and again after each loss, until
    /// `stopStreaming`. `hardTake` arms the device's button and refreshes the laser calibration.
    void openDeviceWithOpenGLView(LiveView* view, bool hardTake);
    /// Disarms the device's button while `held`, and arms it again after, where the open armed it: its presses take
    /// no shot meanwhile, as a capture control that rests. Also across the stream's starts.
    void holdButton(bool held);
    void stopStreaming();
    /// Frames have reached the view since the last open.
    bool inStreaming() const { return inStreaming_; }
    /// The stream of the last open could not be started, by the helper even when asked again, or from the system's
    /// camera; the user has to act.
    bool streamStartFailed() const { return failedStarts_ >= kStartRequests; }
    void stopStreamingWhenSleep();
    void retryVideoStream();

    /// The screen has given up the shots asked for so far: a frame not yet made the still of one is not made so any
    /// more. `then` runs on the main thread once the stills taken before have been announced.
    void withdrawShots(std::function<void()> then);

    /// Brings the device's still size in line with the chosen resolution. A change of that setting calls it.
    void updateDeviceResolution();

    /// A photo is taken after each page turn. Switched on, it takes none of the spread that lies there already.
    bool autoScan() const { return autoScan_; }
    void setAutoScan(bool on);
    /// A photo was taken otherwise, as by the button. A turn whose page had come to rest before it is not taken again;
    /// one whose leaf was still moving is, once the page lies still, as is every turn after.
    void shotTaken();

    /// While frozen, `screenShot` keeps its frame. The view still gets new ones.
    bool streamFrozen() const { return streamFrozen_; }
    void setStreamFrozen(bool frozen) { streamFrozen_ = frozen; }
    /// The JPEG of the frame on show; empty while nothing streams, and always on the system-camera road, where
    /// `finishScreenShot` gives it.
    QByteArray screenShot() const { return tempFrame_.toByteArray(); }
    /// The next frame comes as `finishScreenShot`.
    void setIsScreenshot(bool wanted) { isScreenshot_ = wanted; }
    /// On the system-camera road, the barcodes of live frames come as `Notifications::decodeBar`: the first frame's,
    /// then those of every `fps`-th drawn one.
    void setIsScanBar(bool on) { isScanBar_ = on; }
    bool isScanBar() const { return isScanBar_; }
    static constexpr int fps = 10;

    /// The format of `formats` that the system-camera road opens at `size`: the last bi-planar one, else the first
    /// MJPEG one, else the first YUYV one.
    static std::optional<CaptureDeviceFormat> getAVCaptureDeviceFormat(const QList<CaptureDeviceFormat>& formats,
                                                                       QSize size);
    /// The size of `formats` to stream at where the camera lists `size` no more, of the sizes of its formats that can
    /// be read: one of its shape first, the whole field, the smallest that fills `size` without being scaled up, else
    /// the largest; of other shapes alone, that whose stills hold the most of the camera's own pixels, those of its
    /// picture fitted within `size`, or its own where it is scaled up, then the smallest. Of a range, sizes that every
    /// format can be streamed at, even in both directions, where it holds such. Its frames are scaled to `size`, their
    /// shape kept. Empty where nothing is listed.
    static QSize nearestListedSize(const QList<CaptureDeviceFormat>& formats, QSize size);
    /// The sizes of a range that `nearestListedSize` weighs for `size`, as it weighs those listed one by one: its
    /// largest, `size` brought within it, and of the shape of `size` the smallest whose picture fills it without being
    /// scaled up, else the largest, where the range holds one; each on its steps.
    static QList<QSize> sizesOfRangeToWeigh(const FrameSizeRange& range, QSize size);
    /// The range whose lowest rate the camera runs at: that with the highest rate.
    static FrameRateRange selectedRangeForFormat(const CaptureDeviceFormat& format);
    /// The streams of `chosen`'s size to start, one after the other, while the USB bus has no room for them, or a
    /// format's stream cannot be read: `chosen` at the rate of `selectedRangeForFormat`, then at each of its slower
    /// rates, then the same for the first MJPEG format of `formats` of that size, unless `chosen` is one.
    static QList<std::pair<CaptureDeviceFormat, FrameRateRange>> streamsToTry(const QList<CaptureDeviceFormat>& formats,
                                                                              const CaptureDeviceFormat& chosen);

signals:
    /// True comes once `SKApplication` knows the model. False comes after the stills that the device had sent.
    void deviceReachability(bool present);
    /// The helper has begun or ceased to refuse access, or been found or lost: `helperRefusalAdvice` or
    /// `helperInstallAdvice` has changed.
    void helperAccessChanged();
    /// `streamStartFailed` has become true.
    void streamStartGaveUp();
    /// `cameraAccessAdvice` has changed.
    void cameraAccessChanged();

    /// A page was turned, and a pair has been asked for.
    void autoScanTookPhoto();
    /// `LiveDetection::holdsTurn` has changed.
    void holdsTurnChanged();
    /// A take-photo request has ended: `SKCommand::unansweredPhotos` is one less. From any thread.
    void shotRequestAnswered();
    /// The computer is too busy to watch every frame, or the service that watches them keeps ending, so a turn may get
    /// no photo. `message` is for the user.
    void autoScanFellBehind(const QString& message);
    /// True when a pair has arrived. Either `receivedPairFiles` follows, or false and `stillPairLost`.
    void pendingReceviedPictures(bool pending);
    void receivedPairFiles(const QString& originalPath, const QString& laserPath, const QString& prefixName);
    /// `message` is for the user.
    void stillPairLost(const QString& message);
    /// The helper has the first still of its shot number `shot`, counted from 1 in each stream: that shot's pair or
    /// loss follows. Every pair from the helper, and every loss but `NoStillCame`, ends the shot begun last. A helper
    /// of an earlier build tells none. In order with the pairs and losses. The still came after the frame that arrived
    /// as `afterFrame` (`LiveDetection::framesArrived`).
    void shotBegun(int shot, qint64 afterFrame);
    /// A shot that the device took reached the helper incomplete, and will not come. Once for each loss that the
    /// helper tells, after the pairs that came before it.
    void shotLost(skrim::helper::ShotLoss why);

    void finishScreenShot(const QImage& image);
    /// The system's camera sends its picture at `sent`, fewer pixels than its place in the frames, `shown`, to which
    /// it is scaled up, and the stills with it: the pages keep their size, with less detail than their resolution
    /// promises. Once each time the device is plugged in, with a still taken of such a picture.
    void pictureScaledUp(QSize sent, QSize shown);

    // For recorders. The sound is `SKDeviceHelperDriver::audioStreamOutput`.
    /// Each frame that the view was given.
    void videoFrameDecoded(const skrim::VideoFrame& frame);

private:
    void listenToHelper();
    void listenToFrames();
    void listenToPageTurns();
    void listenToStills();
    void listenToSettings();

    void presenceChanged(bool present);
    void openStream();
    void requestStream();
    /// What a stream's end leaves to the stream that follows.
    enum class StreamEndKeeps {
        Nothing,
        /// The page turns that are still being looked for, as where the device or the helper goes and comes back:
        /// the detector goes on with the frames that follow, and a page that lies still once the stream is back and
        /// differs from the last one before the end is taken as a turn's (`LiveDetection::streamBroke`). A shot under
        /// way is given up, and a turn held for a press is taken at once.
        PageTurns,
        /// Those and the shot under way, for a stream started again at once into the same view: each takes the page
        /// from the frames that follow.
        PageTurnsAndShot,
    };
    void endStream(StreamEndKeeps keeps = StreamEndKeeps::Nothing);
    /// The next frame of the stream becomes a still pair, as the take-photo packet cannot reach the device; of shots
    /// asked before a frame comes, each takes a frame of its own, one after another.
    void wantStill();
    /// Makes the frame the still of the shot asked for, when one is wanted; `jpegOfFrame` runs only then. Any thread.
    /// A frame that the camera had sent whole by `doneBy`, before the shot was asked for, is of the page before it, and
    /// leaves the still to a later one; the epoch where that is not known.
    void takeWantedStill(const std::function<SharedBytes()>& jpegOfFrame,
                         std::chrono::steady_clock::time_point doneBy = {});
    void dropWantedStill();
    void startVideoStreamCallback(int code);
    void displayDecodedFrame(const VideoFrame& frame);
    void showPagePoints(QList<QPointF> points, QSize frameSize);

    // The system-camera road, in SystemCameraRoad.cpp.
    void listenToSystemCamera();
    void usbVideoAttached(const CaptureDevice& device, const QString& modelId, const UsbPlace& usbDevice);
    void usbVideoRemoved();
    /// The camera's node has gone while its device was there: as when the device goes, and its node is looked for
    /// again, as the driver makes another when it binds to the device again.
    void cameraNodeGone();
    /// Another program has taken the camera's node at `path` since its camera was found, and its driver refuses the
    /// open of it as busy: as when the search ends at a node so held, the device is told as one whose camera another
    /// program uses, and the node is looked at until it is let go. So too for a node that this process has no
    /// descriptor left to open (`SKDeviceManager::HeldNode::Unopened`).
    void cameraNodeHeld(const QString& path, SKDeviceManager::HeldNode held);
    void openSystemStream(LiveView& view);
    /// What an open of the camera on the commands' queue came to: the format chosen, and whether the driver was busy.
    struct OpenedCamera {
        std::optional<CaptureDeviceFormat> format;
        /// The mains frequency to set once the stream is the main thread's.
        bool fiftyHertz = false;
        /// The camera took the mains frequency before its stream started.
        bool frequencySet = false;
        bool started = false;
        bool isBusy = false;
        /// The camera's node is no longer there.
        bool nodeGone = false;
        /// The driver refused the open of the camera's node as busy: another program has it open.
        bool nodeBusy = false;
        /// This process had no descriptor left to open the camera's node.
        bool nodeUnopened = false;
        /// The kernel did not let this user open the camera's node.
        bool isRefused = false;
        /// The USB bus had no room for any stream of the size.
        bool noBusRoom = false;
        /// The camera has no stream of the size that can be read.
        bool cannotBeRead = false;
    };
    /// On the commands' queue: opens the camera and starts the driver's stream, and leaves the session in
    /// `openedCamera_` for the open `ends`. `streamedBefore` where the camera has streamed at `size` since it was
    /// plugged in: a stream started once more, after a break or a change of the camera's source, or opened again by the
    /// screens.
    OpenedCamera openCamera(const CaptureDevice& camera, QSize size, bool fiftyHertz, int ends, bool streamedBefore);
    /// The mains frequency, as the setting "Frequency" holds it; false with `errno` set where the camera refused it.
    static bool setMainsFrequency(const CaptureDevice& camera, bool fiftyHertz);
    void cameraOpened(const OpenedCamera& opened, int ends);
    /// The node of the device's camera that the kernel does not let this user open, or none.
    void setRefusedCameraNode(const QString& path);
    /// The node of the device's camera that its driver refuses to open as another program holds it, or none.
    void setBusyCameraNode(const QString& path);
    /// The node of the device's camera that this process has no descriptor left to open, or none.
    void setUnopenedCameraNode(const QString& path);
    /// All at once, each a node or none, told once if any changes.
    void setHeldCameraNode(const QString& refused, const QString& busy, const QString& unopened);
    /// Why the driver would not start the stream of the system's camera.
    enum class StartRefusal { None, Busy, NoBusRoom, CannotBeRead };
    /// The camera cannot be streamed: the user is told, as of a start that the helper gave up, unless `told` of it
    /// already; a camera that another program has, or that stopped sending, is tried again until it streams.
    void systemStreamFailed(StartRefusal why = StartRefusal::None, bool told = false);
    /// Starts the stream of the system's camera again `delay` from now, unless it has ended meanwhile; `whileBusy`,
    /// once its driver no longer refuses its setting as another program's.
    void trySystemStreamAgain(std::chrono::milliseconds delay, bool whileBusy);
    void startSystemStreamAgain();
    /// The driver has given up the stream, or delivers nothing, while the camera's node stays.
    void systemStreamBroke(bool framesOverflowed = false);
    /// The driver has told that the source of the stream has changed its size.
    void systemSourceChanged();
    void stopAVCaptureSession();
    /// Closes the camera of a session that delivers no more, off the main thread.
    void closeCamera(std::shared_ptr<CaptureSession> session);
    /// On "videoOutputQueue", for the stream that the open `ends` started: the main thread counts the ends meanwhile.
    void captureOutput(const SampleBuffer& buffer, int ends);
    /// Sends `pictureScaledUp` for a still taken of `buffer`, where its picture was scaled up, once since the device
    /// was plugged in. Any thread.
    void tellIfScaledUp(const SampleBuffer& buffer, int ends);
    void displayNewestSample();
    void displayedFrame(const QImage& drawn);

    QSize streamSize_{0, 0};
    std::weak_ptr<LiveView> view_;
    bool isHardTake_ = false;
    /// Read on the commands' queue too, as a stream starts.
    std::atomic<bool> isButtonHeld_ = false;
    /// Counts the ends of streams, to tell the reply to an earlier open; read on the commands' queue too, where an open
    /// for a stream that has ended since opens nothing.
    std::atomic<int> streamEnds_ = 0;
    bool inStreaming_ = false;
    /// The helper tries a start many times itself. One more request outlasts a device that was still waking up.
    static constexpr int kStartRequests = 2;
    /// Of the last open.
    int failedStarts_ = 0;
    /// Of the last start of the system's camera that failed.
    StartRefusal startRefusal_ = StartRefusal::None;
    /// The tries of the system's camera since it last streamed, after starts that failed.
    int startRetries_ = 0;
    std::atomic<bool> autoScan_ = false;
    std::atomic<bool> streamFrozen_ = false;
    std::atomic<bool> isScreenshot_ = false;
    /// A withdrawal of the shot waits on the commands' queue while a frame is made its still.
    std::mutex takePhotoMutex_;
    /// Shots asked for whose stills are yet to be taken: the screens wait for a pair of each, as the device sends.
    std::atomic<int> wantedStills_ = 0;
    /// When a still was last wanted.
    std::atomic<std::chrono::steady_clock::time_point> shotAskedAt_{};
    SharedBytes tempFrame_;

    StillPairWriter stills_;
    FramePipeline frames_;
    LiveDetection detection_;
    SKDeviceHelperDriver helper_;
    SKCommand command_;
    SKDevice device_;
    DevicePresence presence_;

    // The system-camera road.
    std::unique_ptr<SKDeviceManager> deviceManager_;
    bool cameraPresent_ = false;
    /// The camera's driver refused the mains frequency as busy while the camera streamed, as one that holds its
    /// controls then: it is set before each stream starts, until the camera goes. Read on the commands' queue.
    std::atomic<bool> frequencyBeforeStream_ = false;
    /// The stream sizes at which the camera has streamed since the device was plugged in.
    QList<QSize> streamedSizes_;
    /// Of the device that is plugged in: found by the search for its camera, or by the open of its stream.
    QString refusedCameraNode_;
    /// Of the device that is plugged in: the node that the search for its camera found held by another program.
    QString busyCameraNode_;
    /// Of the device that is plugged in: the node that this process had no descriptor left to open.
    QString unopenedCameraNode_;
    std::atomic<bool> isScanBar_ = false;
    std::atomic<int> isScanBarNum_ = 0;
    std::atomic<bool> firstFrame_ = false;
    /// `pictureScaledUp` has been sent since the device was plugged in.
    std::atomic<bool> scaledUpTold_ = false;
    /// The stream has been started again after a break since the last open, arrival or loss.
    bool streamRestarted_ = false;
    /// The stream has been started again as its source changed its size, since the last open, arrival or loss.
    bool sourceChanged_ = false;
    /// Buffers since the session opened; every second one is drawn.
    std::atomic<quint64> buffers_ = 0;
    /// The first buffer of the session that may be a still.
    std::atomic<quint64> stillsFromBuffer_ = 0;
    /// When the session's first buffer came; of its thread alone.
    std::chrono::steady_clock::time_point firstBufferAt_;
    const std::unique_ptr<SKLocking> sampleMutex_ = SKLockCreate();
    std::optional<VideoFrame> newestSample_;
    WorkQueue barcodeQueue_{"live barcodes"};
    std::shared_ptr<CaptureSession> captureSession_;
    /// A session that the commands' queue has opened and the main thread has yet to take, with the open it is of.
    const std::unique_ptr<SKLocking> openedCameraMutex_ = SKLockCreate();
    std::pair<int, std::shared_ptr<CaptureSession>> openedCamera_;
};

} // namespace skrim
