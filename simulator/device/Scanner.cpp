#include "simulator/device/Scanner.h"

#include "platform/FormatText.h"
#include "simulator/scene/Calibration.h"

#include <QRegularExpression>

#include <libusb-1.0/libusb.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace skrim::sim {
namespace {

using namespace std::chrono_literals;

constexpr auto kPauseBeforeTurn = 700ms;
constexpr auto kPauseBeforeRestart = 300ms;
constexpr auto kRestartTime = 500ms;
constexpr qsizetype kLogLines = 100'000;
constexpr int kLoggedBytes = 12;
constexpr int kSetCurrent = 0x01;
constexpr int kGetCurrent = 0x81;
constexpr int kGetMinimum = 0x82;
constexpr int kGetMaximum = 0x83;
constexpr int kGetLength = 0x85;
constexpr int kGetInfo = 0x86;
constexpr int kGetDefault = 0x87;
constexpr int kRollSelector = 15;
/// How long after a reset the video driver has bound to the device again and udev has made its node.
constexpr auto kRebindTime = 300ms;

/// The camera terminal's roll, in degrees: its lowest, highest and default value.
std::optional<QByteArray> rollLimit(int request)
{
    const std::map<int, int> limits{{kGetMinimum, -180}, {kGetMaximum, 180}, {kGetDefault, 0}};
    const auto limit = limits.find(request);
    return limit == limits.end() ? std::nullopt : std::optional(littleEndian(quint32(limit->second), 2));
}

bool addressesEndpoint(const ControlTransfer& transfer)
{
    return (transfer.requestType & 0x1F) == LIBUSB_RECIPIENT_ENDPOINT;
}

bool addressesVideoControl(const ControlTransfer& transfer)
{
    return (transfer.requestType & 0x1F) == LIBUSB_RECIPIENT_INTERFACE &&
           (transfer.index & 0xFF) == kVideoControlInterface;
}

bool isExtensionUnit(int unit)
{
    return std::ranges::find(kExtensionUnits, unit) != kExtensionUnits.end();
}

/// "SET 1/29 30: 00 B0" is 30 bytes to selector 29 of unit 1, of which the leading ones that are not zero are shown.
QString describe(const ControlTransfer& transfer)
{
    QString target = formatText("%d/%d", transfer.index >> 8, transfer.value >> 8);
    if (addressesEndpoint(transfer))
        target = "sample-rate";
    else if (transfer.index == kVideoStreamingInterface)
        target = transfer.value >> 8 == 1 ? "probe" : "commit";

    QByteArray shown = transfer.data.left(kLoggedBytes);
    while (shown.size() > 1 && shown.endsWith('\0'))
        shown.chop(1);
    const QString line = formatText("%s %@ %d", transfer.isRead() ? "GET" : "SET", target, transfer.length);
    return shown.isEmpty() ? line : line + ": " + shown.toHex(' ').toUpper();
}

QByteArray calibrationOfVersion(int version)
{
    return QByteArrayView(laserCalibration(CalibrationVersion(version))).toByteArray();
}

QByteArray asLines(const QStringList& lines)
{
    return lines.isEmpty() ? QByteArray() : lines.join(u'\n').toUtf8() + '\n';
}

} // namespace

Scanner::Powered::Powered(Scanner& scanner)
    : video(scanner.options_.transport, scanner.camera_, scanner.faults_,
            [&scanner](const VideoStream::Shot& shot) { scanner.shotSent(shot); }),
      vendorUnit({.deviceType = scanner.options_.deviceType,
                  .calibration = scanner.calibration_,
                  .firmware = scanner.firmware_,
                  .ispVersion = scanner.options_.ispVersion,
                  .faults = scanner.faults_,
                  .video = video,
                  .takePhoto = [&scanner] { scanner.takePhoto(); },
                  .restart = [&scanner] { scanner.leaveAt_ = Clock::now() + kPauseBeforeRestart; }}),
      camera(scanner.camera_, scanner.faults_, scanner.options_.mjpeg422)
{
}

Scanner::Scanner(ScannerOptions options)
    : options_(std::move(options)), calibration_(calibrationOfVersion(options_.calibrationVersion)),
      firmware_(options_.firmwareDate), videoNodeNumber_(options_.videoNodeNumber)
{
    if (!camera_.setScene(options_.scene))
        throw std::invalid_argument("no such scene");
    if (!camera_.setPictures(options_.pictures))
        throw std::invalid_argument("a picture cannot be read");
    if (options_.pluggedIn)
        plug();
}

BusDevice Scanner::enumerate()
{
    const std::lock_guard lock(mutex_);
    runTimedEvents();
    BusDevice device{.nodeOpenMs = int(options_.nodeOpenDelay.count()),
                     .webcamPort = options_.webcamPort,
                     .webcamNodeNumber = webcamNodeNumber_,
                     .hasMetadataNode = options_.hasMetadataNode,
                     .frameSizeType = options_.frameSizeType,
                     .videoNodeDenied = videoNodeDenied_,
                     .videoNodeBusy = videoNodeBusy_,
                     .videoNodeWithoutDescriptor = videoNodeWithoutDescriptor_,
                     .callsInterrupted = callsInterrupted_,
                     .toldIntervalNumerator = toldInterval_.first,
                     .toldIntervalDenominator = toldInterval_.second,
                     .toldFormat = toldFormat_,
                     .driverQuirks = driverQuirks_,
                     .busRoomMBps = options_.busRoomMBps,
                     .mostBuffers = options_.mostBuffers,
                     .largestSizeIntervalMs = options_.largestSizeIntervalMs,
                     .warmUpFrames = options_.warmUpFrames,
                     .formatsBySize = options_.formatsBySize,
                     .linePadding = options_.linePadding};
    if (!powered_)
        return device;
    device.address = address_;
    device.deviceDescriptor = deviceDescriptor(options_.vendorId);
    device.configuration = configurationDescriptor(options_.transport, !faults_.strikes(Fault::NoAudio));
    device.strings = {"Skrim", "Simulated scanner"};
    device.port = options_.port;
    device.hasVideoNode = Clock::now() - pluggedAt_ >= options_.videoNodeDelay && Clock::now() >= boundAt_;
    device.videoNodeNumber = videoNodeNumber_;
    device.driverBinding = driverBinding_;
    device.unplugWakesDequeue = options_.unplugWakesDequeue;
    return device;
}

bool Scanner::answersAt(int address)
{
    runTimedEvents();
    return powered_ && address == address_;
}

bool Scanner::cameraAnswersAt(int address, int driverBinding)
{
    return answersAt(address) && driverBinding == driverBinding_;
}

void Scanner::resetCamera(bool taken)
{
    ++driverBinding_;
    boundAt_ = Clock::now() + std::max<Clock::duration>(kRebindTime, options_.videoNodeDelay);
    const int before = videoNodeNumber_;
    // The old node keeps its number while a program holds it open, so the new one takes the next that is free.
    do
        ++videoNodeNumber_;
    while ((options_.hasMetadataNode && videoNodeNumber_ == 1) ||
           (options_.webcamPort && videoNodeNumber_ == webcamNodeNumber_));
    if (taken) {
        webcamNodeNumber_ = before;
        record(formatText("reset: the other camera takes /dev/video%d", before));
    }
    record(formatText("reset: the camera comes back at /dev/video%d", videoNodeNumber_));
}

void Scanner::runTimedEvents()
{
    const auto isDue = [now = Clock::now()](std::optional<Clock::time_point>& time) {
        return time && *time <= now && std::exchange(time, std::nullopt);
    };
    if (isDue(turnAt_))
        camera_.turn();
    if (isDue(leaveAt_)) {
        unplug();
        returnAt_ = Clock::now() + kRestartTime;
    }
    if (isDue(returnAt_))
        plug();
}

void Scanner::plug()
{
    if (powered_)
        return;
    powered_.emplace(*this);
    keptSourceSize_.reset();
    keptAlsoListed_ = {};
    ++address_;
    pluggedAt_ = Clock::now();
    record("plug");
    // The new node takes the lowest number that is free, from the first that the machine leaves its cameras: a node of
    // the device that went keeps its number while a program holds it open.
    const int before = videoNodeNumber_;
    videoNodeNumber_ = options_.videoNodeNumber;
    while (heldNodes_.contains(videoNodeNumber_) || (options_.hasMetadataNode && videoNodeNumber_ == 1) ||
           (options_.webcamPort && videoNodeNumber_ == webcamNodeNumber_))
        ++videoNodeNumber_;
    if (videoNodeNumber_ != before)
        record(formatText("plug: the camera comes at /dev/video%d", videoNodeNumber_));
}

void Scanner::unplug()
{
    leaveAt_ = returnAt_ = std::nullopt;
    if (powered_)
        record("unplug");
    powered_.reset();
    // The leaf goes on over while the camera is away, on either road, and lies at rest by its return.
    camera_.streamStopped();
}

BusReply Scanner::control(int address, const ControlTransfer& transfer)
{
    const std::lock_guard lock(mutex_);
    if (!answersAt(address))
        return {LIBUSB_ERROR_NO_DEVICE};
    // The kernel lets a program address an interface only once it has claimed it, which it cannot while the video
    // driver is bound to it.
    if (addressesVideoControl(transfer) && !powered_->driverDetached[kVideoControlInterface]) {
        record(describe(transfer) + " (busy)");
        return {LIBUSB_ERROR_BUSY};
    }
    return answer(transfer, "");
}

BusReply Scanner::driverRequest(int address, int driverBinding, const ControlTransfer& transfer)
{
    const std::lock_guard lock(mutex_);
    if (!cameraAnswersAt(address, driverBinding))
        return {LIBUSB_ERROR_NO_DEVICE};
    if (powered_->driverDetached[kVideoControlInterface])
        return {LIBUSB_ERROR_NO_DEVICE};
    return answer(transfer, isExtensionUnit(transfer.index >> 8) ? "XU " : "DRIVER ");
}

BusReply Scanner::answer(const ControlTransfer& transfer, const QString& route)
{
    const Occasion occasion{.selector = transfer.value >> 8};
    if (faults_.strikes(Fault::NoAnswer, occasion)) {
        record(route + describe(transfer) + " (no answer)");
        return {.status = LIBUSB_ERROR_TIMEOUT, .waitMs = std::numeric_limits<int>::max()};
    }
    const std::optional<Faults::Order> slow = faults_.strikes(Fault::Slow, occasion);
    const int waitMs = slow ? slow->delayMs : 0;

    std::optional<QByteArray> reply = faults_.strikes(Fault::Stall, occasion) ? std::nullopt : dispatch(transfer);
    record(route + describe(transfer) + (reply ? "" : " (stalled)"));
    if (!reply)
        return {.status = LIBUSB_ERROR_PIPE, .waitMs = waitMs};
    if (transfer.isRead() && faults_.strikes(Fault::ShortRead, occasion))
        reply->truncate(reply->size() / 4);
    return {LIBUSB_SUCCESS, {*reply}, waitMs};
}

std::optional<QByteArray> Scanner::dispatch(const ControlTransfer& transfer)
{
    const auto taken = [](bool isTaken) { return isTaken ? std::optional(QByteArray()) : std::nullopt; };
    if ((transfer.requestType & 0x60) != LIBUSB_REQUEST_TYPE_CLASS)
        return std::nullopt;
    if (addressesEndpoint(transfer)) {
        const QByteArray rate = littleEndian(kSampleRate, 3);
        if (transfer.index != kAudioEndpoint)
            return std::nullopt;
        return transfer.isRead() ? rate : taken(transfer.data == rate);
    }
    if (transfer.index == kVideoStreamingInterface)
        return powered_->video.control(transfer);

    const int selector = transfer.value >> 8;
    const int unit = transfer.index >> 8;
    if ((transfer.index & 0xFF) != kVideoControlInterface)
        return std::nullopt;
    if (transfer.isRead() && transfer.request == kGetInfo && transfer.length == 1)
        return VendorUnit::hasControl(unit, selector) ? std::optional(QByteArray(1, '\x03')) : std::nullopt;
    if (transfer.isRead() && transfer.request == kGetLength && transfer.length == 2) {
        const std::optional<int> size = VendorUnit::extensionControlSize(unit, selector);
        return size ? std::optional(littleEndian(quint32(*size), 2)) : std::nullopt;
    }
    if (transfer.isRead() && unit == kCameraUnit && selector == kRollSelector && transfer.length == 2 &&
        transfer.request != kGetCurrent)
        return rollLimit(transfer.request);
    if (transfer.request != (transfer.isRead() ? kGetCurrent : kSetCurrent))
        return std::nullopt;
    if (unit != kCameraUnit) {
        if (transfer.isRead())
            return powered_->vendorUnit.getExtension(unit, selector, transfer.length);
        return taken(powered_->vendorUnit.setExtension(unit, selector, transfer.data));
    }
    if (transfer.isRead())
        return powered_->vendorUnit.get(selector, transfer.length);
    return taken(powered_->vendorUnit.set(selector, transfer.data));
}

BusReply Scanner::readEndpoint(int address, int endpoint)
{
    const std::lock_guard lock(mutex_);
    if (!answersAt(address))
        return {LIBUSB_ERROR_NO_DEVICE};
    if (endpoint == kAudioEndpoint)
        return powered_->microphone.read();

    BusReply reply = powered_->video.read();
    if (reply.status == LIBUSB_ERROR_NO_DEVICE)
        unplug();
    else if (options_.turnsItself && powered_->video.isRunning())
        camera_.prepare(powered_->video.frameSize(), stillSize());
    else if (powered_->video.isRunning())
        camera_.prepareStills(stillSize());
    return reply;
}

int Scanner::changeInterface(int address, InterfaceStep step, int interface, int setting)
{
    const std::lock_guard lock(mutex_);
    if (!answersAt(address))
        return LIBUSB_ERROR_NO_DEVICE;
    if (size_t(interface) >= powered_->driverDetached.size())
        return LIBUSB_ERROR_NOT_FOUND;

    auto detached = powered_->driverDetached[interface];
    switch (step) {
    case InterfaceStep::AskDriverActive:
        return !detached;
    case InterfaceStep::DetachDriver:
    case InterfaceStep::AttachDriver: {
        const bool detach = step == InterfaceStep::DetachDriver;
        if (detached == detach)
            return detach ? LIBUSB_ERROR_NOT_FOUND : LIBUSB_ERROR_BUSY;
        detached = detach;
        record(formatText("%s driver %d", detach ? "detach" : "attach", interface));
        return LIBUSB_SUCCESS;
    }
    case InterfaceStep::Claim:
        return detached ? LIBUSB_SUCCESS : LIBUSB_ERROR_BUSY;
    case InterfaceStep::Release:
    case InterfaceStep::SelectSetting:
        return detached ? selectSetting(interface, setting) : LIBUSB_ERROR_NOT_FOUND;
    }
    return LIBUSB_ERROR_INVALID_PARAM;
}

int Scanner::selectSetting(int interface, int setting)
{
    if (interface == kVideoStreamingInterface)
        return powered_->video.selectSetting(setting) ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
    if (interface == kAudioStreamingInterface)
        powered_->microphone.setRunning(setting > 0);
    return LIBUSB_SUCCESS;
}

CameraFrame Scanner::cameraFrame(int address, int driverBinding, quint32 pixelFormat, int width, int height)
{
    const std::lock_guard lock(mutex_);
    if (!cameraAnswersAt(address, driverBinding))
        return {LIBUSB_ERROR_NO_DEVICE};
    // The driver gives up the stream in place of the frame.
    if (faults_.strikes(Fault::StreamError, {.isVideoFrame = true}))
        return {.breaks = StreamBreak::Error};
    if (faults_.strikes(Fault::StreamStops, {.isVideoFrame = true}))
        return {.breaks = StreamBreak::Silence};
    if (const auto change = faults_.strikes(Fault::SourceChange, {.isVideoFrame = true})) {
        record("source changed");
        const QSize changedTo = change->size.isEmpty() ? QSize(width / 4 * 2, height / 4 * 2) : change->size;
        // A bridge whose source sends another size from now on lists that size alone, at each open of its node.
        if (change->keeps) {
            keptSourceSize_ = changedTo;
            keptAlsoListed_ = change->alsoListed;
        }
        // With EIO the driver gives up the stream's queue at the change too, as a bridge's may whose buffers no longer
        // fit the source.
        return {.breaks = change->error == EIO ? StreamBreak::Error : StreamBreak::None,
                .sourceChanges = true,
                .sourceWidth = changedTo.width(),
                .sourceHeight = changedTo.height()};
    }
    CameraFrame frame = powered_->camera.frame(pixelFormat, QSize(width, height));
    // The frame's first half has come when the device goes: its buffer comes back marked as an error with those bytes.
    if (!frame.isStill && !frame.bytes.isEmpty() && faults_.strikes(Fault::UnplugMidFrame, {.isVideoFrame = true})) {
        record("unplug mid-frame");
        frame.bytes.truncate(frame.bytes.size() / 2);
        frame.status = LIBUSB_ERROR_IO;
        frame.unplugged = true;
        unplug();
        return frame;
    }
    // As uvcvideo hands on a frame whose transfer failed partway, marked as an error with the bytes that came, and one
    // whose payloads carried no picture with none.
    if (!frame.isStill && !frame.bytes.isEmpty() && faults_.strikes(Fault::BrokenFrame, {.isVideoFrame = true})) {
        frame.status = LIBUSB_ERROR_IO;
        frame.bytes.truncate(frame.bytes.size() / 2);
    } else if (!frame.isStill && !frame.bytes.isEmpty() && faults_.strikes(Fault::EmptyFrame, {.isVideoFrame = true})) {
        frame.bytes.clear();
        frame.isEmpty = true;
    } else if (!frame.isStill && !frame.bytes.isEmpty() && faults_.strikes(Fault::CutFrame, {.isVideoFrame = true})) {
        // The driver cannot know where a compressed frame ends, and hands it on as it came; an uncompressed one
        // short of its size it marks as an error.
        frame.bytes.truncate(frame.bytes.size() * 2 / 3);
        if (pixelFormat != V4L2_PIX_FMT_MJPEG)
            frame.status = LIBUSB_ERROR_IO;
    }
    // As a camera that sends something else under the name of MJPEG: bytes of no picture, without a start-of-image
    // marker.
    if (!frame.isStill && !frame.bytes.isEmpty() && pixelFormat == V4L2_PIX_FMT_MJPEG &&
        faults_.strikes(Fault::NotJpeg, {.isVideoFrame = true}))
        frame.bytes.fill('\x55');
    if (!frame.isStill && !frame.bytes.isEmpty() && faults_.strikes(Fault::OverlongFrame, {.isVideoFrame = true}))
        frame.toldOverlong = true;
    if (!frame.isStill && !frame.bytes.isEmpty())
        if (const std::optional<Faults::Order> held = faults_.strikes(Fault::HeldFrames, {.isVideoFrame = true})) {
            record(formatText("frames held for %d ms", held->delayMs));
            frame.holdMs = held->delayMs;
        }
    if (!frame.isStill && !frame.bytes.isEmpty()) {
        if (const std::optional<Faults::Order> early = faults_.strikes(Fault::EarlyStamps, {.isVideoFrame = true}))
            frame.stampOffsetMs = -early->delayMs;
        else if (const std::optional<Faults::Order> late = faults_.strikes(Fault::LateStamps, {.isVideoFrame = true}))
            frame.stampOffsetMs = late->delayMs;
    }
    if (const std::optional<Faults::Order> slow = faults_.strikes(Fault::Slow, {.isVideoFrame = true}))
        frame.waitMs = slow->delayMs;
    if (!frame.isStill && !frame.bytes.isEmpty())
        if (const std::optional<Faults::Order> anew = faults_.strikes(Fault::CountAnew, {.isVideoFrame = true})) {
            record("frames counted anew");
            frame.countsAnew = true;
            stampsBackMs_ += anew->delayMs;
        }
    if (!frame.isStill)
        frame.stampOffsetMs -= stampsBackMs_;
    if (frame.isStill)
        shotSent({.number = ++shotCount_,
                  .firstPage = camera_.firstPageOfStills(),
                  .page = frame.bytes,
                  .laser = frame.bytes});
    else if (options_.turnsItself)
        camera_.prepare(QSize(width, height), QSize(width, height));
    return frame;
}

SourceSize Scanner::cameraSource(int address, int driverBinding)
{
    const std::lock_guard lock(mutex_);
    if (!cameraAnswersAt(address, driverBinding) || !keptSourceSize_)
        return {0, 0, 0, 0};
    return {keptSourceSize_->width(), keptSourceSize_->height(), keptAlsoListed_.width(), keptAlsoListed_.height()};
}

ProbedFrame Scanner::cameraProbe(int address, int driverBinding, quint32 pixelFormat, int width, int height)
{
    const std::lock_guard lock(mutex_);
    ProbedFrame probed{width, height, pixelFormat};
    if (!cameraAnswersAt(address, driverBinding))
        return probed;
    if (const auto frame = std::ranges::find(kFrameSizes, QSize(width, height));
        frame != kFrameSizes.end() && faults_.strikes(Fault::ProbeSize, {.isVideoFrame = true})) {
        const QSize other = std::next(frame) == kFrameSizes.end() ? kFrameSizes.front() : *std::next(frame);
        record(formatText("probe %dx%d answered with %dx%d", width, height, other.width(), other.height()));
        probed.width = other.width();
        probed.height = other.height();
    }
    // uvcvideo takes the format of the descriptors whose index the device answers with.
    if (const auto format = std::ranges::find(kCameraPixelFormats, pixelFormat);
        format != kCameraPixelFormats.end() && faults_.strikes(Fault::ProbeFormat, {.isVideoFrame = true})) {
        probed.pixelFormat =
            std::next(format) == kCameraPixelFormats.end() ? kCameraPixelFormats.front() : *std::next(format);
        const auto code = [](quint32 fourCc) { return QString::fromLatin1(reinterpret_cast<const char*>(&fourCc), 4); };
        record(formatText("probe of %@ answered with %@", code(pixelFormat), code(probed.pixelFormat)));
    }
    return probed;
}

DriverCallReply Scanner::driverCall(int address, int driverBinding, int call, bool onMainThread)
{
    const std::lock_guard lock(mutex_);
    if (onMainThread)
        record(formatText("call %d on the main thread", call));
    if (cameraAnswersAt(address, driverBinding) &&
        faults_.strikes(Fault::UnplugAtCall, {.selector = call, .isVideoFrame = true})) {
        record(formatText("unplug at call %d", call));
        unplug();
    } else if (cameraAnswersAt(address, driverBinding) &&
               faults_.strikes(Fault::ReplugAtCall, {.selector = call, .isVideoFrame = true})) {
        // Plugged back while the program still holds the node that went, in the call: its camera comes at the next
        // number. The call itself finds the device gone.
        record(formatText("replug at call %d", call));
        unplug();
        plug();
        return {ENODEV, 0};
    }
    if (!cameraAnswersAt(address, driverBinding))
        return {ENODEV, 0};
    if (const std::optional<Faults::Order> slow =
            faults_.strikes(Fault::SlowCall, {.selector = call, .isVideoFrame = true})) {
        record(formatText("call %d waits %d ms", call, slow->delayMs));
        return {0, slow->delayMs};
    }
    const std::optional<Faults::Order> failed =
        faults_.strikes(Fault::CallError, {.selector = call, .isVideoFrame = true});
    if (!failed)
        return {0, 0};
    record(formatText("call %d failed: %@", call, std::strerror(failed->error)));
    return {failed->error, failed->delayMs};
}

HandedBuffer Scanner::handedBuffer(int address, int driverBinding, int handedLast)
{
    const std::lock_guard lock(mutex_);
    if (!cameraAnswersAt(address, driverBinding))
        return HandedBuffer::Filled;
    if (faults_.strikes(Fault::RepeatedBuffer, {.selector = handedLast, .isVideoFrame = true})) {
        record("buffer handed again");
        return HandedBuffer::Again;
    }
    if (faults_.strikes(Fault::ForeignBuffer, {.isVideoFrame = true})) {
        record("foreign buffer handed");
        return HandedBuffer::Foreign;
    }
    if (faults_.strikes(Fault::NewestFirst, {.isVideoFrame = true}))
        return HandedBuffer::Newest;
    if (faults_.strikes(Fault::LostBuffer, {.isVideoFrame = true})) {
        record("buffer lost at a dequeue");
        return HandedBuffer::Lost;
    }
    return HandedBuffer::Filled;
}

bool Scanner::nodeOpened(const QString& path, bool onMainThread)
{
    const std::lock_guard lock(mutex_);
    record("open " + path + (onMainThread ? " on the main thread" : ""));
    bool isNumber = false;
    if (const int number = path.mid(10).toInt(&isNumber); isNumber && path.startsWith("/dev/video"))
        ++heldNodes_[number];
    return true;
}

void Scanner::nodeClosed(const QString& path)
{
    const std::lock_guard lock(mutex_);
    bool isNumber = false;
    const int number = path.mid(10).toInt(&isNumber);
    if (const auto held = heldNodes_.find(number); isNumber && held != heldNodes_.end() && --held->second <= 0)
        heldNodes_.erase(held);
}

bool Scanner::streamStarted(const QString& path)
{
    const std::lock_guard lock(mutex_);
    record("stream on " + path);
    return true;
}

bool Scanner::streamRefused(const QString& path, const QString& stream)
{
    const std::lock_guard lock(mutex_);
    record("no room for stream on " + path + ": " + stream);
    return true;
}

bool Scanner::streamTooFast(const QString& path, const QString& stream)
{
    const std::lock_guard lock(mutex_);
    record("no setting fast enough for stream on " + path + ": " + stream);
    return true;
}

CameraControlReply Scanner::cameraControl(int address, int driverBinding, quint32 control, bool set, int value)
{
    const std::lock_guard lock(mutex_);
    if (!cameraAnswersAt(address, driverBinding))
        return {LIBUSB_ERROR_NO_DEVICE, 0};
    const auto range = std::ranges::find(kCameraControls, control, &CameraControlRange::id);
    const QString name = range == kCameraControls.end() ? formatText("0x%x", control) : QString(range->name);
    // The driver makes a request of the camera for each read and each write, which the camera may leave unanswered.
    if (range != kCameraControls.end() && faults_.strikes(Fault::NoAnswer, {.selector = range->selector})) {
        record(formatText("CTRL %@ (no answer)", name));
        return {LIBUSB_ERROR_TIMEOUT, 0};
    }
    const std::optional<int> held = powered_->camera.control(control, set, value);
    if (set)
        record(formatText("CTRL %@ = %d", name, value) + (held ? "" : " (refused)"));
    return {held ? LIBUSB_SUCCESS : LIBUSB_ERROR_INVALID_PARAM, held.value_or(0)};
}

QSize Scanner::stillSize() const
{
    return options_.stillSize.isValid() ? options_.stillSize : powered_->vendorUnit.stillSize();
}

void Scanner::takePhoto()
{
    if (powered_->video.isRunning())
        powered_->video.takePhoto(++shotCount_, stillSize());
    else if (powered_->camera.isStreaming())
        powered_->camera.takePhoto();
}

void Scanner::shotSent(const VideoStream::Shot& shot)
{
    shots_ += formatText("%d %d %d %d %d %d", shot.number, shot.page.size(), crc32Of(shot.page), shot.laser.size(),
                         crc32Of(shot.laser), shot.firstPage);
    record(formatText("shot %d", shot.number));
    if (options_.turnsItself)
        turnAt_ = Clock::now() + kPauseBeforeTurn;
}

CommandResult Scanner::command(const QStringList& words)
{
    const std::lock_guard lock(mutex_);
    runTimedEvents();
    if (const std::optional<QByteArray> output = words.size() == 1 ? report(words[0]) : std::nullopt)
        return {true, *output};
    if (act(words.value(0), words.mid(1)))
        return {true, {}};
    return {false, "not understood: " + words.join(u' ').toUtf8() + '\n'};
}

std::optional<QByteArray> Scanner::report(const QString& name) const
{
    if (name == "log")
        return asLines(log_);
    if (name == "shots")
        return asLines(shots_);
    if (name == "spread")
        return QByteArray::number(camera_.firstPageOfStills()) + '\n';
    if (name == "calibration")
        return calibration_;
    if (name == "firmware")
        return firmware_.installed();
    return std::nullopt;
}

bool Scanner::act(const QString& name, const QStringList& arguments)
{
    if (name == "fault")
        return faults_.order(arguments);
    if (name == "scene")
        return arguments.size() == 1 && camera_.setScene(arguments[0]);
    if (name == "type")
        return arguments.size() == 1 && changeType(arguments[0].toInt());
    if (name == "focus-mode") {
        bool isNumber = false;
        const int mode = arguments.value(0).toInt(&isNumber);
        if (arguments.size() != 1 || !isNumber || mode < 0 || mode > 255 || !powered_)
            return false;
        powered_->vendorUnit.setAutoFocusMode(mode);
        return true;
    }
    if (name == "bus-room") {
        bool isNumber = false;
        const int room = arguments.value(0).toInt(&isNumber);
        if (arguments.size() != 1 || !isNumber || room < 0)
            return false;
        options_.busRoomMBps = room;
        return true;
    }
    if (name == "node-access") {
        if (arguments.size() != 1 || (arguments[0] != "denied" && arguments[0] != "busy" &&
                                      arguments[0] != "no-descriptor" && arguments[0] != "granted"))
            return false;
        videoNodeDenied_ = arguments[0] == "denied";
        videoNodeBusy_ = arguments[0] == "busy";
        videoNodeWithoutDescriptor_ = arguments[0] == "no-descriptor";
        return true;
    }
    if (name == "interrupted-calls") {
        bool isNumber = false;
        const int inARow = arguments.value(0) == "on"    ? 1
                           : arguments.value(0) == "off" ? 0
                                                         : arguments.value(0).toInt(&isNumber);
        if (arguments.size() != 1 || (!isNumber && arguments[0] != "on" && arguments[0] != "off") || inARow < 0)
            return false;
        callsInterrupted_ = inARow;
        return true;
    }
    if (name == "told-interval") {
        const QStringList fraction = arguments.value(0).split(u'/');
        bool isNumerator = false, isDenominator = false;
        const int numerator = fraction.value(0).toInt(&isNumerator),
                  denominator = fraction.value(1).toInt(&isDenominator);
        if (arguments == QStringList{"off"}) {
            toldInterval_ = {-1, 1};
            return true;
        }
        if (arguments.size() != 1 || fraction.size() != 2 || !isNumerator || !isDenominator || numerator < 0 ||
            denominator < 0)
            return false;
        toldInterval_ = {numerator, denominator};
        return true;
    }
    if (name == "told-format") {
        if (arguments == QStringList{"off"}) {
            toldFormat_.clear();
            return true;
        }
        static const QRegularExpression option(
            R"(^(format=[0-9A-Z]{4}|size=\d+x\d+|field=\d+|bytesperline=\d+|sizeimage=\d+)$)");
        if (arguments.isEmpty() ||
            !std::ranges::all_of(arguments, [](const QString& told) { return option.match(told).hasMatch(); }))
            return false;
        toldFormat_ = arguments;
        return true;
    }
    if (name == "driver-quirks") {
        static const QStringList kQuirks{
            "no-formats",        "zero-steps",       "inverted-controls",   "outside-defaults", "exposure-start-stamps",
            "no-buffers",        "source-events",    "read-only-controls",  "whole-buffers",    "multiplanar",
            "read-write-only",   "memory-to-memory", "write-only-controls", "grabbed-controls", "inactive-exposure",
            "volatile-exposure", "coarse-steps",     "integer-menu",        "unknown-stamps",   "copied-stamps"};
        if (arguments == QStringList{"off"}) {
            driverQuirks_.clear();
            return true;
        }
        if (arguments.isEmpty() ||
            !std::ranges::all_of(arguments, [](const QString& quirk) { return kQuirks.contains(quirk); }))
            return false;
        driverQuirks_ = arguments;
        return true;
    }
    if (name == "turn") {
        // Slowed for a host that draws few of the camera's frames, which would see too little of a turn at its pace.
        constexpr int kSlowestTurn = 30;
        bool isNumber = true;
        int slowness = 1;
        if (!arguments.isEmpty())
            slowness =
                arguments.size() == 1 && arguments[0].startsWith("slow=") ? arguments[0].mid(5).toInt(&isNumber) : 0;
        if (!isNumber || slowness < 1 || slowness > kSlowestTurn)
            return false;
        camera_.turn(slowness);
        return true;
    }
    // `taken`: the machine's other camera takes the number of the camera's node, which needs one.
    if (name == "reset" && arguments == QStringList{"taken"}) {
        if (!powered_ || !options_.webcamPort)
            return false;
        resetCamera(true);
        return true;
    }
    if (!arguments.isEmpty())
        return false;

    if (name == "press") {
        record("press");
        // The helper's stream carries the pair that the armed button makes the device send; through the system's
        // driver the host finds the press by polling, and asks for the still.
        if (powered_ && powered_->video.isRunning()) {
            if (powered_->vendorUnit.isButtonArmed())
                takePhoto();
        } else if (powered_) {
            powered_->vendorUnit.latchPress();
        }
    } else if (name == "plug") {
        plug();
    } else if (name == "unplug") {
        unplug();
    } else if (name == "reset") {
        if (!powered_)
            return false;
        resetCamera(false);
    } else if (name == "clear-log") {
        log_.clear();
    } else {
        return false;
    }
    return true;
}

bool Scanner::changeType(int deviceType)
{
    if (deviceType < 1 || deviceType > kHighestDeviceType)
        return false;
    options_.deviceType = deviceType;
    if (powered_) {
        unplug();
        plug();
    }
    return true;
}

void Scanner::record(const QString& line)
{
    if (log_.size() == kLogLines)
        log_.removeFirst();
    log_ += line;
}

} // namespace skrim::sim
