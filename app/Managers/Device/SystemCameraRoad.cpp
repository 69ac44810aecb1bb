// The road on which the system's own camera driver streams the device, and the application watches USB itself: taken
// where the application type has app feature 18, so that `SKApplication::useDeviceHelper` answers false.

#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Imaging/ReadBarcodes.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKBusProber.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTimer>

#include <linux/videodev2.h>

#include <cmath>
#include <tuple>

namespace skrim {
namespace {

constexpr int kRenderFramesPerSecond = 15;
/// Ten seconds of frames at the rates of the scanners' cameras: a stream started again after a break that has run so
/// long is as good as a new one.
constexpr quint64 kBuffersOfAGoodRestart = 150;
/// Of a stream started again after a break, that give no still: the camera sets its exposure anew at each start, and
/// the helper's road passes over the first three frames of each stream.
constexpr quint64 kWarmUpBuffers = 3;
/// After the first frame of such a stream, by when the camera has set its exposure, whatever its rate: one whose frames
/// come seconds apart, as some send their largest, would otherwise give its still four frames after its start, past
/// the screens' time for a shot. Three frames of the scanners' own rates take a fraction of it.
constexpr auto kWarmUpTime = std::chrono::seconds(1);
/// Before a stream refused as another program's is tried again: the driver answers at once while the other streams.
constexpr auto kBusyCameraRetry = std::chrono::seconds(2);
/// Before a stream that stopped sending, or could not be started, is tried again, doubled at each try up to the
/// slowest: each try powers the camera up, and a camera that hangs may hold the driver's calls for its timeout of
/// seconds.
constexpr auto kStalledCameraRetry = std::chrono::seconds(5);
constexpr auto kSlowestCameraRetry = std::chrono::seconds(60);

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

bool isBiPlanar(quint32 subtype)
{
    return subtype == V4L2_PIX_FMT_NV12;
}

QByteArray jpegOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    if (!writer.write(picture))
        logError("Failed to write image to %@", writer.errorString());
    return bytes;
}

/// The drawn picture in RGB, as the detection takes it.
VideoFrame rgbFrameOf(const QImage& drawn)
{
    const QImage rgb = drawn.convertToFormat(QImage::Format_RGB888);
    VideoFrame frame{.size = rgb.size()};
    frame.rgb.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    for (int row = 0; row < rgb.height(); ++row)
        frame.rgb.append(reinterpret_cast<const char*>(rgb.constScanLine(row)), rgb.width() * 3);
    return frame;
}

} // namespace

namespace {

/// Widths and heights whose ratios differ by less than a hundredth, as 1920x1080 and 1920x1088 do, are of one shape.
bool ofAnotherShape(QSize listed, QSize stream)
{
    if (listed.isEmpty() || stream.isEmpty())
        return true;
    const double ratio = double(listed.width()) * stream.height() / (double(listed.height()) * stream.width());
    return std::abs(ratio - 1) >= 0.01;
}

/// Whether the picture fitted within the stream's size, its shape kept, as its frames are, would not be scaled up: its
/// stills have the pixels that the stream asks for.
bool givesAllThePixels(QSize listed, QSize stream)
{
    const QSize fitted = listed.scaled(stream, Qt::KeepAspectRatio);
    return !listed.isEmpty() && listed.width() >= fitted.width() * 99 / 100;
}

} // namespace

QSize SKUVCManager::nearestListedSize(const QList<CaptureDeviceFormat>& formats, QSize size)
{
    const auto whole = [size](QSize listed) { return givesAllThePixels(listed, size); };
    const auto anotherShape = [size](QSize listed) { return ofAnotherShape(listed, size); };
    const auto area = [](QSize listed) { return qint64(listed.width()) * listed.height(); };
    // A size of nothing, as a faulty driver may list, is none to stream at, nor one of a format that is not read, as
    // H.264, which `getAVCaptureDeviceFormat` would find nothing of.
    const auto readable = [](const CaptureDeviceFormat& format) {
        return isBiPlanar(format.mediaSubtype) || format.mediaSubtype == V4L2_PIX_FMT_MJPEG ||
               format.mediaSubtype == V4L2_PIX_FMT_YUYV;
    };
    QList<QSize> sizes;
    for (const CaptureDeviceFormat& format : formats) {
        if (!readable(format))
            continue;
        if (!format.dimensions.isEmpty())
            sizes += format.dimensions;
        // Of a range, the sizes even in both directions where it holds such, at which each format can be streamed: an
        // odd one of MJPEG, a pixel wider, would have it streamed in place of the NV12 that `getAVCaptureDeviceFormat`
        // takes at the even one. Else those that its format can have.
        const FrameSizeRange even = format.sizeRange.validFor(V4L2_PIX_FMT_NV12);
        if (!format.sizeRange.isEmpty())
            sizes += sizesOfRangeToWeigh(even.isEmpty() ? format.sizeRange.validFor(format.mediaSubtype) : even, size);
    }
    sizes.removeIf([](QSize listed) { return listed.isEmpty(); });
    // The stream's shape first: the user of a book scanner expects the whole page in the field, and a camera's size
    // of another shape is most often a crop of its sensor, as a mode of 16:9 of one of 4:3 is, whose stills would lose
    // the page's head and foot without a word, where a picture scaled up is told of (`pictureScaledUp`). 1920x1080 in
    // place of 1280x960 for a stream of 1536x1152 had a quarter of the field's height cut away. Of the stream's shape,
    // the smallest whose picture is not scaled up, as it gives the stills all the stream's pixels, else the largest;
    // of other shapes alone, the one whose stills hold the most of the camera's own pixels, those of its picture
    // fitted within the stream's frame on bands, or its own where it is scaled up, then the smallest. That of another
    // shape has the fewer the further its shape lies from the stream's: 1536x864 of 1920x1080 beside 1536x960 of
    // 1920x1200, and 1536x384 of a strip of 1920x480.
    const auto pixelsOfTheStills = [&](QSize listed) {
        if (!whole(listed))
            return area(listed);
        return anotherShape(listed) ? area(listed.scaled(size, Qt::KeepAspectRatio)) : area(size);
    };
    const auto nearest = std::ranges::min_element(sizes, {}, [&](QSize listed) {
        return std::tuple(anotherShape(listed), -pixelsOfTheStills(listed), area(listed));
    });
    return nearest == sizes.end() ? QSize() : *nearest;
}

QList<QSize> SKUVCManager::sizesOfRangeToWeigh(const FrameSizeRange& range, QSize size)
{
    if (range.isEmpty() || size.isEmpty() || range.smallest.width() > range.largest.width() ||
        range.smallest.height() > range.largest.height())
        return {};
    const auto onStep = [&range](int length, bool across) {
        return across ? FrameSizeRange::onStepAtOrAbove(length, range.smallest.width(), range.largest.width(),
                                                        range.step.width())
                      : FrameSizeRange::onStepAtOrAbove(length, range.smallest.height(), range.largest.height(),
                                                        range.step.height());
    };
    // Its largest, and the stream's size brought within it: of the sizes of another shape that give the stream all its
    // pixels, the smallest would be a strip of the stream's width and the range's least height.
    QList<QSize> sizes{range.largestHeld(), {onStep(size.width(), true), onStep(size.height(), false)}};
    // The smallest of the stream's shape that gives it all its pixels: its width and height are each within a fiftieth
    // of the stream's or above, and one of them a hundredth, so that the widths on the range's steps from there up are
    // looked at, each with the heights on their steps of the shape, until one of them is larger than the smallest
    // found.
    QSize smallestOfTheShape;
    const auto areaOf = [](QSize sized) { return qint64(sized.width()) * sized.height(); };
    for (int width = onStep(size.width() * 49 / 50, true);; width += std::max(range.step.width(), 1)) {
        const double height = double(width) * size.height() / size.width();
        if (width > range.largest.width() ||
            (!smallestOfTheShape.isEmpty() && qint64(width) * qint64(height * 0.98) > areaOf(smallestOfTheShape)))
            break;
        for (int candidate = onStep(int(height * 0.98), false);
             candidate <= std::min(int(height * 1.02) + 1, range.largest.height());
             candidate += std::max(range.step.height(), 1)) {
            const QSize sized(width, candidate);
            if (range.holds(sized) && !ofAnotherShape(sized, size) && givesAllThePixels(sized, size) &&
                (smallestOfTheShape.isEmpty() || areaOf(sized) < areaOf(smallestOfTheShape)))
                smallestOfTheShape = sized;
        }
    }
    if (!smallestOfTheShape.isEmpty())
        return sizes << smallestOfTheShape;
    // Else the largest of the stream's shape, which is scaled up: the whole field, where the others lose a part of it.
    // Its height is the tallest on the range's steps that a width of the range fits the shape of, from the top down,
    // with the widest of those widths.
    const int tallest = int(std::min<qint64>(range.largest.height(), qint64(range.largest.width()) * size.height() *
                                                                         101 / (size.width() * 100)));
    int height = range.largestHeld().height();
    for (const int step = std::max(range.step.height(), 1); height > tallest && height >= range.smallest.height();)
        height -= step;
    for (; height >= range.smallest.height() && height > 0; height -= std::max(range.step.height(), 1)) {
        const double width = double(height) * size.width() / size.height();
        QSize widest;
        for (int candidate = onStep(int(width * 0.99), true);
             candidate <= std::min(int(width * 1.01) + 1, range.largest.width());
             candidate += std::max(range.step.width(), 1))
            if (range.holds({candidate, height}) && !ofAnotherShape({candidate, height}, size))
                widest = QSize(candidate, height);
        if (!widest.isEmpty())
            return sizes << widest;
    }
    return sizes;
}

std::optional<CaptureDeviceFormat> SKUVCManager::getAVCaptureDeviceFormat(const QList<CaptureDeviceFormat>& formats,
                                                                          QSize size)
{
    std::optional<CaptureDeviceFormat> chosen;
    for (const CaptureDeviceFormat& format : formats) {
        logInfo("format: %@", format.description());
        if (format.dimensions != size)
            continue;
        if (isBiPlanar(format.mediaSubtype)) {
            logDebug("has 'kCVPixelFormatType_420YpCbCr8BiPlanarFullRange' format");
            chosen = format;
        } else if (format.mediaSubtype == V4L2_PIX_FMT_MJPEG &&
                   (!chosen || chosen->mediaSubtype == V4L2_PIX_FMT_YUYV)) {
            logDebug("has 'kCMVideoCodecType_JPEG_OpenDML' format");
            chosen = format;
        } else if (format.mediaSubtype == V4L2_PIX_FMT_YUYV && !chosen) {
            chosen = format;
        }
    }
    return chosen;
}

QList<std::pair<CaptureDeviceFormat, FrameRateRange>>
SKUVCManager::streamsToTry(const QList<CaptureDeviceFormat>& formats, const CaptureDeviceFormat& chosen)
{
    // Each of a format's slower rates that the driver lists one by one asks the bus for less room, and a stream of
    // MJPEG for far less than an uncompressed one of its size. A range of rates is opened at its slowest already.
    QList<std::pair<CaptureDeviceFormat, FrameRateRange>> streams;
    const auto addEachRate = [&streams](const CaptureDeviceFormat& format, FrameRateRange first) {
        streams.append({format, first});
        QList<FrameRateRange> slower = format.videoSupportedFrameRateRanges;
        std::ranges::stable_sort(slower, std::ranges::greater(), &FrameRateRange::minFrameRate);
        for (const FrameRateRange& range : slower)
            if (range.minFrameRate < streams.back().second.minFrameRate)
                streams.append({format, range});
    };
    addEachRate(chosen, selectedRangeForFormat(chosen));
    const auto mjpeg = std::ranges::find_if(formats, [&chosen](const CaptureDeviceFormat& format) {
        return format.mediaSubtype == V4L2_PIX_FMT_MJPEG && format.dimensions == chosen.dimensions;
    });
    if (chosen.mediaSubtype != V4L2_PIX_FMT_MJPEG && mjpeg != formats.end())
        addEachRate(*mjpeg, selectedRangeForFormat(*mjpeg));
    return streams;
}

FrameRateRange SKUVCManager::selectedRangeForFormat(const CaptureDeviceFormat& format)
{
    QList<FrameRateRange> ranges = format.videoSupportedFrameRateRanges;
    std::ranges::stable_sort(ranges, {}, &FrameRateRange::maxFrameRate);
    for (const FrameRateRange& range : ranges) {
        logDebug("frame rate: %f", range.maxFrameRate);
        logDebug("frame rate: %f", range.minFrameRate);
        logDebug("-----------------------");
    }
    return ranges.isEmpty() ? FrameRateRange() : ranges.back();
}

void SKUVCManager::listenToSystemCamera()
{
    // Made on the main thread, where it belongs, before the barcode reader announces anything from its own.
    Notifications::shared();
    deviceManager_ = std::make_unique<SKDeviceManager>([this] { return std::pair(device_.VID(), device_.PID()); });
    connect(deviceManager_.get(), &SKDeviceManager::usbVideoAttached, this,
            [this](const QString&, quint16, quint16, const QString& modelId, const CaptureDevice& device,
                   const UsbPlace& usbDevice) { usbVideoAttached(device, modelId, usbDevice); });
    // A camera whose node the driver makes anew, as after a USB reset, is the one that streamed; one plugged in again
    // may be another.
    connect(deviceManager_.get(), &SKDeviceManager::usbVideoRemoved, this, [this] {
        streamedSizes_.clear();
        usbVideoRemoved();
    });
    connect(deviceManager_.get(), &SKDeviceManager::usbVideoRefused, this, &SKUVCManager::setRefusedCameraNode);
    connect(deviceManager_.get(), &SKDeviceManager::usbVideoBusy, this, &SKUVCManager::setBusyCameraNode);
    connect(deviceManager_.get(), &SKDeviceManager::usbVideoUnopened, this, &SKUVCManager::setUnopenedCameraNode);
}

void SKUVCManager::setRefusedCameraNode(const QString& path)
{
    const bool none = path.isEmpty();
    setHeldCameraNode(path, none ? busyCameraNode_ : QString(), none ? unopenedCameraNode_ : QString());
}

void SKUVCManager::setBusyCameraNode(const QString& path)
{
    const bool none = path.isEmpty();
    setHeldCameraNode(none ? refusedCameraNode_ : QString(), path, none ? unopenedCameraNode_ : QString());
}

void SKUVCManager::setUnopenedCameraNode(const QString& path)
{
    const bool none = path.isEmpty();
    setHeldCameraNode(none ? refusedCameraNode_ : QString(), none ? busyCameraNode_ : QString(), path);
}

void SKUVCManager::setHeldCameraNode(const QString& refused, const QString& busy, const QString& unopened)
{
    // The node's last answer is the one told: a node refused to this user and then busy, as one whose user has been
    // let in while another program opened it meanwhile, was still told as refused, the user sent to the administrator
    // while it was the other program to close.
    const bool changed = refusedCameraNode_ != refused || busyCameraNode_ != busy || unopenedCameraNode_ != unopened;
    refusedCameraNode_ = refused;
    busyCameraNode_ = busy;
    unopenedCameraNode_ = unopened;
    if (changed)
        emit cameraAccessChanged();
}

void SKUVCManager::usbVideoAttached(const CaptureDevice& device, const QString& modelId, const UsbPlace& usbDevice)
{
    setHeldCameraNode({}, {}, {});
    device_.setCaptureDevice(device);
    device_.setLocationId(modelId);
    device_.setUsbDevice(usbDevice);
    if (std::exchange(cameraPresent_, true))
        return;
    device_.conntectBusProber();
    openStream();
    emit deviceReachability(true);
}

void SKUVCManager::usbVideoRemoved()
{
    scaledUpTold_ = false;
    frequencyBeforeStream_ = false;
    setHeldCameraNode({}, {}, {});
    device_.setCaptureDevice(std::nullopt);
    device_.disconnectBusProber();
    firstFrame_ = false;
    if (!std::exchange(cameraPresent_, false))
        return;
    // As over the helper's going: a turn whose leaf was in the air as the camera went is recognised once it is back.
    endStream(StreamEndKeeps::PageTurns);
    emit deviceReachability(false);
}

void SKUVCManager::cameraNodeGone()
{
    if (!cameraPresent_)
        return;
    // The driver unbinds from a device that is reset, and binds to it again with a new node; a device that is pulled
    // out is told of by the hot-plug watch too, which ends the search.
    logWarning("the camera's video node has gone while its device stays; it is looked for again");
    const UsbPlace device = device_.usbDevice();
    usbVideoRemoved();
    deviceManager_->lookForCameraAgain(device);
}

void SKUVCManager::cameraNodeHeld(const QString& path, SKDeviceManager::HeldNode held)
{
    if (!cameraPresent_)
        return;
    logWarning(held == SKDeviceManager::HeldNode::Unopened
                   ? "this process has no descriptor left to open the camera's node %@; it is looked at until it opens"
                   : "another program has taken the camera's node %@ since it was found; it is looked at until let go",
               path);
    const UsbPlace device = device_.usbDevice();
    usbVideoRemoved();
    deviceManager_->watchHeldCamera(device, path, held);
}

void SKUVCManager::openSystemStream(LiveView& view)
{
    const std::optional<CaptureDevice>& camera = device_.captureDevice();
    if (!camera)
        return;
    view.setExpectedVideoSize(streamSize_);
    // The driver powers the camera up to open it, and agrees the stream with it, which can take it a good part of a
    // second: the commands' queue does it, once the device has taken the stop.
    command_.run(
        this,
        [this, camera = *camera, size = streamSize_, fiftyHertz = app().frequency() == 50, ends = streamEnds_.load(),
         before = streamRestarted_ || sourceChanged_ || streamedSizes_.contains(streamSize_)] {
            return openCamera(camera, size, fiftyHertz, ends, before);
        },
        [this, ends = streamEnds_.load()](const OpenedCamera& opened) { cameraOpened(opened, ends); });
}

SKUVCManager::OpenedCamera SKUVCManager::openCamera(const CaptureDevice& camera, QSize size, bool fiftyHertz, int ends,
                                                    bool streamedBefore)
{
    // One that the main thread has not taken yet would keep the camera from this one.
    std::shared_ptr<CaptureSession> untaken;
    {
        const std::lock_guard lock(*openedCameraMutex_);
        untaken = std::exchange(openedCamera_, {}).second;
    }
    untaken.reset();
    // The stream that it is for has ended since, as where the camera went while the open waited on the queue: the
    // camera at its node may be the next one, which the driver would power up and set for this open only for the open
    // of its own connect, behind it, to close it again.
    const auto ended = [this, ends] {
        if (ends == streamEnds_)
            return false;
        logInfo("the stream that the camera's open was for has ended: the camera is not opened for it");
        return true;
    };
    if (ended())
        return {};
    // Its controls answer, but no stream of it can be had here, now or at another try.
    if (!camera.streams()) {
        logError(camera.capabilities() & V4L2_CAP_VIDEO_CAPTURE_MPLANE
                     ? "the camera's node %@ streams in multiplanar buffers alone, which are not supported"
                     : "the camera's node %@ offers no streaming, only read(), which is not supported",
                 camera.path());
        return {.fiftyHertz = fiftyHertz, .cannotBeRead = true};
    }
    // Also before the first stream at the size, of a driver that is not yet known to hold its controls while the
    // camera streams, which the first stream after each plug then ran without. The connect's reading of the controls
    // has run before on this queue.
    const bool frequencyFirst = frequencyBeforeStream_ || (!streamedBefore && command_.controlsAnswered());
    const bool frequencySet = frequencyFirst && setMainsFrequency(camera, fiftyHertz);
    if (frequencyFirst && !frequencySet)
        logWarning("the camera did not take the mains frequency before its stream");
    QList<CaptureDeviceFormat> formats = camera.formats({size});
    OpenedCamera opened{
        .format = getAVCaptureDeviceFormat(formats, size), .fiftyHertz = fiftyHertz, .frequencySet = frequencySet};
    // The camera has streamed at the size since it was plugged in, and lists it no more: a capture bridge whose source
    // has changed its size lists the one that the source sends now, and sets it whatever is asked, at a restart as at
    // the screens' next open. The stream is started in what it offers, at the size listed that `nearestListedSize`
    // takes, which is asked for as it is listed: the driver measures the nearest its own way, which favours no shape.
    // Its frames are scaled to the size as those of a stream that the driver sets otherwise than asked, their shape
    // kept, and its stills are of their picture alone.
    if (!opened.format && streamedBefore) {
        const QSize listed = nearestListedSize(formats, size);
        // A size of a range has its rates once it is asked for.
        if (!listed.isEmpty() && std::ranges::none_of(formats, [listed](const CaptureDeviceFormat& format) {
                return format.dimensions == listed;
            }))
            formats = camera.formats({listed});
        opened.format = listed.isEmpty() ? std::nullopt : getAVCaptureDeviceFormat(formats, listed);
        if (opened.format)
            logWarning(
                "the camera offers no format of %dx%d any more, as a capture bridge whose source has changed its "
                "size; it is streamed at %dx%d, the nearest that it lists",
                size.width(), size.height(), listed.width(), listed.height());
    }
    // As when the driver has let go of the camera since it was found, or while it was opened; or when udev has given
    // the node to another user's session at the seat, as they switch, so that the opens made before go on alone; or
    // when another program has opened it meanwhile, of a driver that lets one program open a camera at a time.
    const auto lookAtNode = [&camera, &opened] {
        int openError = 0;
        const std::optional<CaptureDevice> there = CaptureDevice::atPath(camera.path(), &openError);
        if (there && there->isSameCameraAs(camera))
            return;
        // The driver let go of the camera after it was found, and another camera took the number of its node, as one
        // plugged in at that moment: the camera is looked for again, as one whose node has gone. Taken for the camera,
        // the other was told as one that sends no picture that can be read, and the camera at its new node was not
        // looked for until the scanner was plugged in again.
        if (there) {
            opened.nodeGone = true;
            return logError("the camera's node %@ is another camera's now, %@", camera.path(), there->localizedName());
        }
        opened.isRefused = openError == EACCES || openError == EPERM;
        opened.nodeBusy = openError == EBUSY;
        // Not the node's doing: this process has as many files open as its limit lets it.
        opened.nodeUnopened = openError == EMFILE || openError == ENFILE;
        opened.nodeGone = !opened.isRefused && !opened.nodeBusy && !opened.nodeUnopened;
        logError(opened.isRefused      ? "the camera's node %@ refuses this user"
                 : opened.nodeBusy     ? "the camera's node %@ is held by another program"
                 : opened.nodeUnopened ? "this process has no descriptor left to open the camera's node %@"
                                       : "the camera's node %@ has gone",
                 camera.path());
    };
    if (!opened.format) {
        lookAtNode();
        opened.cannotBeRead = !opened.nodeGone && !opened.isRefused && !opened.nodeUnopened;
        if (opened.cannotBeRead)
            logError("the camera offers no format of %dx%d", size.width(), size.height());
        return opened;
    }
    // A node that has gone ends the stream with no word from the hot-plug watch when its device stays; so does a
    // stream that the driver gives up.
    const auto lost = [this, self = QPointer<QObject>(this), ends](int error) {
        logInfo("the camera stopped streaming");
        postToMainThread(self, [this, ends, error] {
            if (ends != streamEnds_)
                return;
            if (error == ENODEV)
                cameraNodeGone();
            else if (error == ESTALE)
                systemSourceChanged();
            else
                systemStreamBroke(error == EOVERFLOW);
        });
    };
    // Its frames reach the receiver only once the main thread has taken it. The driver may set another stream than
    // the one asked, as the camera answers its probe: one that the bus had no room for is not asked again, and a camera
    // whose format cannot be set has no other stream to try. A format of the size whose stream cannot be read, as one
    // whose buffers the driver makes too short for its pictures, cannot at any rate, while the camera's MJPEG of the
    // size may well be read.
    std::shared_ptr<CaptureSession> session;
    QList<std::pair<CaptureDeviceFormat, double>> withoutRoom;
    std::optional<quint32> unreadable;
    const auto refusedBefore = [&](const CaptureDeviceFormat& format, const FrameRateRange& range) {
        return format.mediaSubtype == unreadable || std::ranges::any_of(withoutRoom, [&](const auto& refused) {
                   return refused.first.mediaSubtype == format.mediaSubtype &&
                          refused.first.dimensions == format.dimensions &&
                          std::abs(refused.second - range.maxFrameDuration()) <= 0.01 * refused.second;
               });
    };
    for (const auto& [format, range] : streamsToTry(formats, *opened.format)) {
        if (ended())
            return opened;
        if (session && refusedBefore(format, range))
            continue;
        logInfo("will open video format: %@", format.description());
        logDebug("format size = (%d,%d) , real max rate = %f, min rate = %f", format.dimensions.width(),
                 format.dimensions.height(), range.maxFrameRate, range.minFrameRate);
        session = std::make_shared<CaptureSession>(
            [this, ends](const SampleBuffer& buffer) { captureOutput(buffer, ends); }, lost);
        opened.format = format;
        if (session->open(camera, format, range, size))
            break;
        // A stream that no setting of the camera carries leaves the bus's refusals of those before it standing.
        const bool tooFast = session->wasTooFastForTheCamera();
        if (!tooFast)
            opened.noBusRoom = session->hadNoBusRoom();
        if (session->cannotBeRead() && session->formatWasSet()) {
            logWarning("the camera's stream of %@ cannot be read at any rate", format.description());
            unreadable = format.mediaSubtype;
            continue;
        }
        if (!session->hadNoBusRoom() && !tooFast)
            break;
        logWarning(tooFast ? "the camera's stream of %@ at %.0f frames a second cannot be started, as where none of "
                             "its USB settings carries it"
                           : "the USB bus has no room for the camera's stream of %@ at %.0f frames a second",
                   session->activeFormat().description(),
                   session->activeFrameDuration() > 0 ? 1 / session->activeFrameDuration() : range.minFrameRate);
        if (!session->formatWasSet())
            break;
        withoutRoom.append({session->activeFormat(), session->activeFrameDuration()});
    }
    if (!session->isRunning()) {
        logError("创建设备输入流出错");
        opened.isBusy = session->wasBusy();
        opened.cannotBeRead = session->cannotBeRead();
        // A driver busy streaming for another open refuses the stream, one that gives the camera to one open at a time
        // the open of the node itself.
        if (!opened.noBusRoom)
            lookAtNode();
        return opened;
    }
    logInfo("active video format: %@", session->activeFormat().description());
    opened.started = true;
    const std::lock_guard lock(*openedCameraMutex_);
    openedCamera_ = {ends, std::move(session)};
    return opened;
}

void SKUVCManager::cameraOpened(const OpenedCamera& opened, int ends)
{
    std::shared_ptr<CaptureSession> session;
    {
        const std::lock_guard lock(*openedCameraMutex_);
        if (openedCamera_.first == ends)
            session = std::exchange(openedCamera_, {}).second;
    }
    const std::shared_ptr<LiveView> view = view_.lock();
    // The stream that it was opened for has ended since.
    if (ends != streamEnds_ || !view)
        return closeCamera(std::move(session));
    device_.setCaptureDeviceFormat(opened.format);
    if (opened.nodeGone)
        return cameraNodeGone();
    const std::optional<CaptureDevice>& camera = device_.captureDevice();
    if ((opened.nodeBusy || opened.nodeUnopened) && camera)
        return cameraNodeHeld(camera->path(),
                              opened.nodeBusy ? SKDeviceManager::HeldNode::Busy : SKDeviceManager::HeldNode::Unopened);
    setRefusedCameraNode(opened.isRefused && camera ? camera->path() : QString());
    if (!opened.started || !session)
        return systemStreamFailed(opened.isBusy         ? StartRefusal::Busy
                                  : opened.noBusRoom    ? StartRefusal::NoBusRoom
                                  : opened.cannotBeRead ? StartRefusal::CannotBeRead
                                                        : StartRefusal::None);
    if (!streamedSizes_.contains(streamSize_))
        streamedSizes_ += streamSize_;
    firstFrame_ = false;
    buffers_ = 0;
    // A shot asked for during the restart, or kept over it, is of the page that the user saw before it; the stream of a
    // new open shows its picture first.
    stillsFromBuffer_ = streamRestarted_ || sourceChanged_ ? kWarmUpBuffers : 0;
    view->setReadBackReceiver([this](const QImage& drawn) { displayedFrame(drawn); });
    captureSession_ = std::move(session);
    captureSession_->deliver();
    // Once the stream is the main thread's, and not on a camera that left its controls unanswered as it connected,
    // which the driver would wait 5 s for again, holding up the commands behind it: the next connect sets it. Nor once
    // the camera took it before the stream.
    if (camera && !opened.frequencySet)
        command_.post([this, camera = *camera, fiftyHertz = opened.fiftyHertz, prober = device_.busProber()] {
            if (prober && prober->isSilent())
                return logWarning("the mains frequency is not set on a camera that leaves its controls unanswered");
            // Set before the stream, which the driver refuses it during.
            if (frequencyBeforeStream_ || setMainsFrequency(camera, fiftyHertz))
                return;
            // A driver that holds the control while the camera streams refuses it as busy at every open: from now on
            // it is set before each stream starts, else the camera never got it.
            const int error = errno;
            const std::optional<ControlRange> range = camera.controlRange(V4L2_CID_POWER_LINE_FREQUENCY);
            if (error == EBUSY && range && range->grabbed && !frequencyBeforeStream_.exchange(true))
                return logWarning("the driver holds the mains frequency while the camera streams: it is set before "
                                  "each stream starts");
            logWarning("the camera did not take the mains frequency");
        });
}

bool SKUVCManager::setMainsFrequency(const CaptureDevice& camera, bool fiftyHertz)
{
    return camera
        .setControl(V4L2_CID_POWER_LINE_FREQUENCY,
                    fiftyHertz ? V4L2_CID_POWER_LINE_FREQUENCY_50HZ : V4L2_CID_POWER_LINE_FREQUENCY_60HZ)
        .has_value();
}

void SKUVCManager::systemStreamFailed(StartRefusal why, bool told)
{
    // The user is told, once for each cause: the bus's room is shared with the other devices on it, and a camera that
    // sends no picture that can be read sends none at the next try either; those wait for the next plugging in, or open
    // of the screen. The camera that another program streams is the driver's to give to one program at a time, and
    // comes back once that program lets go of it; a camera that stopped sending, as one that hangs or whose port
    // suspends it, may come back by itself too: both are tried again, the one soon and the other ever more seldom,
    // until frames come or the screen gives the stream up. Left to the user, the picture came back only at a replug,
    // though the other program had long let go.
    told = told || (streamStartFailed() && startRefusal_ == why);
    failedStarts_ = kStartRequests;
    startRefusal_ = why;
    if (!told)
        emit streamStartGaveUp();
    if (why != StartRefusal::Busy && why != StartRefusal::None)
        return;
    const auto delay = why == StartRefusal::Busy
                           ? kBusyCameraRetry
                           : std::min(kStalledCameraRetry * (1 << std::min(startRetries_, 4)), kSlowestCameraRetry);
    ++startRetries_;
    trySystemStreamAgain(delay, why == StartRefusal::Busy);
}

void SKUVCManager::trySystemStreamAgain(std::chrono::milliseconds delay, bool whileBusy)
{
    QTimer::singleShot(delay, this, [this, ends = streamEnds_.load(), whileBusy] {
        if (ends != streamEnds_ || !cameraPresent_)
            return;
        // A camera that another program streams is looked at in silence until its driver lets it be set: each start
        // tried logged its formats, rates and refusals, 34 lines every 2 s, 61,000 an hour of a camera held all day.
        const std::optional<CaptureDevice>& camera = device_.captureDevice();
        if (whileBusy && camera)
            return command_.run(
                this, [camera = *camera] { return camera.isConfiguredByAnotherOpen(); },
                [this, ends](bool held) {
                    if (ends != streamEnds_ || !cameraPresent_)
                        return;
                    if (held)
                        return trySystemStreamAgain(kBusyCameraRetry, true);
                    startSystemStreamAgain();
                });
        startSystemStreamAgain();
    });
}

void SKUVCManager::startSystemStreamAgain()
{
    logInfo("the camera's stream is tried again");
    // A start that breaks off before it has run a while is one more that failed, told as before.
    streamRestarted_ = true;
    openStream();
}

void SKUVCManager::systemStreamBroke(bool framesOverflowed)
{
    // uvcvideo gives up a stream whose USB transfer failed, or whose camera has stalled, and keeps the camera and its
    // node: a new start often brings the picture back. One that breaks again soon after is not started again and
    // again, but told as a start that failed, for which the user unplugs the scanner. A camera whose frames are all
    // longer than the driver's buffers for them, from the start of its stream, sends them so at every start, which no
    // replug changes; one that streamed before may have had a page too detailed for them for a while.
    const bool brokeAgainSoon = streamRestarted_ && buffers_ < kBuffersOfAGoodRestart;
    const bool cannotBeRead = framesOverflowed && (buffers_ == 0 || brokeAgainSoon);
    // A stream tried again after a failure that the user was told of, which has not come back.
    const bool toldBefore = streamStartFailed() && startRefusal_ == StartRefusal::None;
    endStream(!brokeAgainSoon && !cannotBeRead ? StreamEndKeeps::PageTurnsAndShot : StreamEndKeeps::Nothing);
    if (cannotBeRead)
        return systemStreamFailed(StartRefusal::CannotBeRead);
    if (brokeAgainSoon)
        return systemStreamFailed(StartRefusal::None, toldBefore);
    logWarning("the camera's stream has broken off while the camera stays; it is started again");
    streamRestarted_ = true;
    openStream();
}

void SKUVCManager::systemSourceChanged()
{
    // The driver has told that the camera's source changed its size, which is no break of the stream: it is started
    // again in the format that the driver sets now, as often as the source changes, as one switched from one mode to
    // another may do twice in a moment, and a shot is kept over it. One that changes again before its new stream has
    // come to the frame that a shot kept over the restart is taken from, as one that tells a change at each of its
    // starts, would be started again and again and give no still: it counts as a stream that broke, soon given up.
    if (buffers_ <= kWarmUpBuffers)
        return systemStreamBroke();
    const bool restarted = streamRestarted_;
    endStream(StreamEndKeeps::PageTurnsAndShot);
    streamRestarted_ = restarted;
    sourceChanged_ = true;
    openStream();
}

void SKUVCManager::stopAVCaptureSession()
{
    // The session's last frame may still be on its way to the main thread; its stream has ended.
    if (captureSession_)
        captureSession_->stopDelivering();
    closeCamera(std::move(captureSession_));
    const std::lock_guard lock(*sampleMutex_);
    newestSample_.reset();
}

void SKUVCManager::closeCamera(std::shared_ptr<CaptureSession> session)
{
    // The driver may take seconds over the close of a camera that answers no more, which would hold the window still.
    // The commands' queue closes it before it opens the camera again, which the open would find held otherwise. The
    // session is moved there: a copy left here was the last one where the queue came to it first, and closed it here.
    if (session)
        command_.post([session = std::move(session)]() mutable { session.reset(); });
}

void SKUVCManager::tellIfScaledUp(const SampleBuffer& buffer, int ends)
{
    // A camera that sends fewer pixels than the stream asks for, as one whose driver set a smaller size, or a capture
    // bridge whose source has taken one, has its pictures scaled up: the pages keep the size that their resolution
    // gives, but not its detail, which the user is told of rather than left to find in the pages. A frame of another
    // size now and then, that no still is taken from, tells nothing.
    const QSize shown = buffer.picture.isEmpty() ? buffer.size : buffer.picture.size();
    if (buffer.sentAt.isEmpty() || qint64(buffer.sentAt.width()) * 100 >= qint64(shown.width()) * 99 ||
        scaledUpTold_.exchange(true))
        return;
    logWarning("the camera sends its picture at %dx%d, which is scaled up to %dx%d in the stills",
               buffer.sentAt.width(), buffer.sentAt.height(), shown.width(), shown.height());
    postToMainThread(QPointer<QObject>(this), [this, ends, sent = buffer.sentAt, shown] {
        if (ends == streamEnds_)
            emit pictureScaledUp(sent, shown);
        else
            scaledUpTold_ = false;
    });
}

void SKUVCManager::captureOutput(const SampleBuffer& buffer, int ends)
{
    const QPointer<QObject> self(this);
    if (!firstFrame_.exchange(true)) {
        postToMainThread(self, [this, ends] {
            if (ends != streamEnds_)
                return;
            inStreaming_ = true;
            startRetries_ = 0;
            if (streamStartFailed()) {
                logInfo("the camera streams again after a start that failed");
                failedStarts_ = 0;
                startRefusal_ = StartRefusal::None;
            }
            logInfo("开始传输视频");
            if (const std::shared_ptr<LiveView> view = view_.lock())
                view->startRenderWithInterval(kRenderFramesPerSecond);
        });
    }
    const auto now = std::chrono::steady_clock::now();
    if (buffers_ == 0)
        firstBufferAt_ = now;
    if (buffers_ >= stillsFromBuffer_ || (buffers_ > 0 && now - firstBufferAt_ >= kWarmUpTime))
        takeWantedStill(
            [&] {
                tellIfScaledUp(buffer, ends);
                return jpegOf(buffer.pictureImage());
            },
            buffer.doneBy);
    if (isScreenshot_.exchange(false))
        postToMainThread(self, [this, picture = buffer.pictureImage()] { emit finishScreenShot(picture); });
    // Every second buffer is drawn, read back and looked at.
    if (buffers_++ % 2 != 0)
        return;
    if (isScanBar_ && isScanBarNum_++ % fps == 0) {
        isScanBarNum_ = 1;
        // The luma plane is the grey picture; the reader is a program of its own, whose crash does no harm. It takes
        // longer than a frame, so it reads beside the stream, one frame at a time.
        const bool posted = barcodeQueue_.tryPost(
            [buffer] {
                const QImage grey(buffer.luma(), buffer.size.width(), buffer.size.height(), buffer.size.width(),
                                  QImage::Format_Grayscale8);
                emit Notifications::shared().decodeBar(readBarcodes(grey).texts);
            },
            1);
        if (!posted)
            isScanBarNum_ = 0;
    }
    // A frozen picture is neither drawn nor read back, but the recorder goes on with the live frames.
    const std::lock_guard lock(*sampleMutex_);
    const bool wasWaiting = newestSample_.has_value();
    newestSample_ = VideoFrame{.size = buffer.size, .biPlanar = buffer.planes};
    if (!wasWaiting)
        postToMainThread(self, [this] { displayNewestSample(); });
}

void SKUVCManager::displayNewestSample()
{
    std::optional<VideoFrame> frame;
    {
        const std::lock_guard lock(*sampleMutex_);
        frame = std::exchange(newestSample_, std::nullopt);
    }
    const std::shared_ptr<LiveView> view = view_.lock();
    if (!frame || !view || !captureSession_)
        return;
    if (!streamFrozen_)
        view->setImageBuffer(*frame);
    emit videoFrameDecoded(*frame);
}

void SKUVCManager::displayedFrame(const QImage& drawn)
{
    const std::shared_ptr<LiveView> view = view_.lock();
    if (!view || drawn.isNull() || (!autoScan_ && !view->isScanPreview()))
        return;
    const VideoFrame frame = rgbFrameOf(drawn);
    detection_.frameArrived();
    if (autoScan_)
        detection_.autoScanDetect(frame);
    if (view->isScanPreview() && app().imageProcessingMethod() == SKImageProcessingMethod::FlatSinglePage)
        detection_.detectPagePoints(frame, app().isMultiplePage() && app().scanMode != ScanMode::Rescan);
}

} // namespace skrim
