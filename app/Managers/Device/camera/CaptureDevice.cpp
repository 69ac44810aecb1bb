#include "app/Managers/Device/camera/CaptureDevice.h"

#include "app/Managers/Device/camera/VideoNode.h"
#include "platform/FormatText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <linux/uvcvideo.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace skrim {
namespace {

/// Looked at whether or not sysfs lists them: a stand-in for the driver, as the simulated scanner is, has nodes that
/// sysfs does not know.
constexpr int kHighestUnlistedNode = 63;

QString fourCharacterCode(quint32 code)
{
    QString text;
    for (int shift = 0; shift < 32; shift += 8)
        text += QChar(char((code >> shift) & 0xFF));
    return text;
}

/// A number that sysfs gives as hexadecimal text in the file `name` of `folder`.
std::optional<quint16> hexNumberIn(const QDir& folder, const char* name)
{
    QFile file(folder.filePath(name));
    bool isNumber = false;
    const uint number = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toUInt(&isNumber, 16) : 0;
    return isNumber && number <= 0xFFFF ? std::optional(quint16(number)) : std::nullopt;
}

/// The numbers of the video nodes that sysfs lists in its class of the video driver's devices, in their order.
QList<int> listedVideoNodes(const QString& sysfsRoot)
{
    QList<int> numbers;
    const QDir nodes(sysfsRoot + "/class/video4linux");
    for (const QString& name : nodes.entryList({"video*"}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const int number = name.mid(5).toInt(&isNumber);
        if (isNumber && number >= 0)
            numbers += number;
    }
    std::ranges::sort(numbers);
    return numbers;
}

} // namespace

QList<FrameRateRange> frameRateRanges(const VideoNode& node, quint32 pixelFormat, QSize size)
{
    QList<FrameRateRange> ranges;
    v4l2_frmivalenum interval{
        .pixel_format = pixelFormat, .width = quint32(size.width()), .height = quint32(size.height())};
    for (; node.ioctl(VIDIOC_ENUM_FRAMEINTERVALS, &interval) == 0; ++interval.index) {
        // A stepwise or continuous range is taken at its two ends.
        const v4l2_fract slowest =
            interval.type == V4L2_FRMIVAL_TYPE_DISCRETE ? interval.discrete : interval.stepwise.max;
        const v4l2_fract fastest =
            interval.type == V4L2_FRMIVAL_TYPE_DISCRETE ? interval.discrete : interval.stepwise.min;
        if (!slowest.numerator || !fastest.numerator)
            continue;
        ranges += {double(slowest.denominator) / slowest.numerator, double(fastest.denominator) / fastest.numerator,
                   slowest.numerator, slowest.denominator};
        if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            break;
    }
    return ranges;
}

std::optional<UsbPlace> usbPlaceOfNode(const QString& sysfsRoot, dev_t device)
{
    // The node's device is the interface that the driver serves, "…/usb2/2-2/2-2:1.0", in the folder of its USB
    // device, which the kernel names by the bus and the port path.
    const QString interface =
        QFileInfo(formatText("%@/dev/char/%u:%u/device", sysfsRoot, major(device), minor(device))).canonicalFilePath();
    if (interface.isEmpty())
        return std::nullopt;
    const QDir usbDevice = QFileInfo(interface).dir();
    const QString name = usbDevice.dirName();
    bool isBus = false;
    const int bus = name.section(u'-', 0, 0).toInt(&isBus);
    const QString portPath = name.section(u'-', 1);
    if (!isBus || portPath.isEmpty() || !QFileInfo(interface).fileName().startsWith(name + u':'))
        return std::nullopt;
    const std::optional<quint16> vendorId = hexNumberIn(usbDevice, "idVendor"),
                                 productId = hexNumberIn(usbDevice, "idProduct");
    if (!vendorId || !productId)
        return std::nullopt;
    return UsbPlace{bus, portPath, *vendorId, *productId};
}

FrameSizeRange FrameSizeRange::of(const v4l2_frmsize_stepwise& range)
{
    const auto length = [](quint32 value) { return int(std::min<quint32>(value, 65535)); };
    return {{length(range.min_width), length(range.min_height)},
            {length(range.max_width), length(range.max_height)},
            {std::max(length(range.step_width), 1), std::max(length(range.step_height), 1)}};
}

bool FrameSizeRange::holds(QSize size) const
{
    // A continuous range's steps are of one pixel.
    const auto within = [](int length, int least, int most, int step) {
        return length > 0 && length >= least && length <= most && (length - least) % std::max(step, 1) == 0;
    };
    return within(size.width(), smallest.width(), largest.width(), step.width()) &&
           within(size.height(), smallest.height(), largest.height(), step.height());
}

int FrameSizeRange::onStepAtOrAbove(int length, int least, int most, int step)
{
    step = std::max(step, 1);
    const int last = least + std::max(most - least, 0) / step * step;
    if (length <= least)
        return least;
    return std::min(least + (length - least + step - 1) / step * step, last);
}

QSize FrameSizeRange::largestHeld() const
{
    return {onStepAtOrAbove(largest.width(), smallest.width(), largest.width(), step.width()),
            onStepAtOrAbove(largest.height(), smallest.height(), largest.height(), step.height())};
}

FrameSizeRange FrameSizeRange::validFor(quint32 pixelFormat) const
{
    if (isEmpty())
        return {};
    FrameSizeRange valid = *this;
    // Of one length: from the first even one on its steps, steps that keep it even; false where none is even.
    const auto even = [](int& least, int most, int& step) {
        step = std::max(step, 1);
        if (least % 2)
            least = step % 2 ? least + step : most + 1;
        step = step % 2 ? 2 * step : step;
        return least <= most;
    };
    const bool evenWidths = pixelFormat == V4L2_PIX_FMT_YUYV || pixelFormat == V4L2_PIX_FMT_NV12;
    const bool evenHeights = pixelFormat == V4L2_PIX_FMT_NV12;
    if (evenWidths && !even(valid.smallest.rwidth(), largest.width(), valid.step.rwidth()))
        return {};
    if (evenHeights && !even(valid.smallest.rheight(), largest.height(), valid.step.rheight()))
        return {};
    return valid;
}

QString CaptureDeviceFormat::description() const
{
    if (dimensions.isEmpty() && !sizeRange.isEmpty())
        return formatText("%@ %dx%d to %dx%d, steps of %dx%d", fourCharacterCode(mediaSubtype),
                          sizeRange.smallest.width(), sizeRange.smallest.height(), sizeRange.largest.width(),
                          sizeRange.largest.height(), sizeRange.step.width(), sizeRange.step.height());
    return formatText("%@ %dx%d", fourCharacterCode(mediaSubtype), dimensions.width(), dimensions.height());
}

QList<CaptureDevice> CaptureDevice::devices(const QString& sysfsRoot, QStringList* refused, QStringList* busy,
                                            QStringList* unopened)
{
    QList<CaptureDevice> found;
    for (const QString& path : videoNodePaths(sysfsRoot)) {
        int openError = 0;
        if (std::optional<CaptureDevice> device = atPath(path, &openError))
            found += *device;
        else if (refused && (openError == EACCES || openError == EPERM))
            *refused += path;
        else if (busy && openError == EBUSY)
            *busy += path;
        else if (unopened && (openError == EMFILE || openError == ENFILE))
            *unopened += path;
    }
    return found;
}

QStringList videoNodePaths(const QString& sysfsRoot)
{
    QList<int> numbers = listedVideoNodes(sysfsRoot);
    for (int number = 0; number <= kHighestUnlistedNode; ++number)
        numbers += number;
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList paths;
    for (const int number : numbers)
        paths += formatText("/dev/video%d", number);
    return paths;
}

QStringList CaptureDevice::nodeNames(const QString& sysfsRoot)
{
    QStringList names;
    for (const int number : listedVideoNodes(sysfsRoot)) {
        QFile file(formatText("%@/class/video4linux/video%d/name", sysfsRoot, number));
        if (file.open(QIODevice::ReadOnly))
            names += QString::fromUtf8(file.readAll()).trimmed();
    }
    return names;
}

std::optional<CaptureDevice> CaptureDevice::atPath(const QString& path, int* openError)
{
    const VideoNode node(path);
    if (openError)
        *openError = node ? 0 : errno;
    return node ? ofNode(node, path) : std::nullopt;
}

std::optional<CaptureDevice> CaptureDevice::ofNode(const VideoNode& node, const QString& path)
{
    v4l2_capability capability{};
    if (!node || node.ioctl(VIDIOC_QUERYCAP, &capability) != 0)
        return std::nullopt;
    // `capabilities` are those of the whole device, as uvcvideo tells the video capture of its metadata node there.
    const quint32 caps =
        capability.capabilities & V4L2_CAP_DEVICE_CAPS ? capability.device_caps : capability.capabilities;
    // A codec, a capture and an output queue on one node, as older drivers tell it, is no camera, nor a node of
    // metadata alone.
    constexpr quint32 kOutputs =
        V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_VIDEO_OUTPUT_MPLANE | V4L2_CAP_VIDEO_M2M | V4L2_CAP_VIDEO_M2M_MPLANE;
    if (!(caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) || (caps & kOutputs))
        return std::nullopt;
    CaptureDevice device;
    device.streams_ = (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
    device.capabilities_ = caps;
    device.path_ = path;
    device.name_ = QString::fromUtf8(reinterpret_cast<const char*>(capability.card));
    device.busInfo_ = QString::fromUtf8(reinterpret_cast<const char*>(capability.bus_info));
    struct stat status {};
    if (fstat(node.fd(), &status) == 0 && S_ISCHR(status.st_mode))
        device.usbPlace_ = usbPlaceOfNode("/sys", status.st_rdev);
    return device;
}

bool CaptureDevice::keepOpen()
{
    auto node = std::make_shared<const VideoNode>(path_);
    if (!*node)
        return false;
    openNode_ = std::move(node);
    return true;
}

std::shared_ptr<const VideoNode> CaptureDevice::node() const
{
    return openNode_ ? openNode_ : std::make_shared<const VideoNode>(path_);
}

QList<CaptureDeviceFormat> CaptureDevice::formats(const QList<QSize>& sizesInRanges) const
{
    QList<CaptureDeviceFormat> formats;
    const std::shared_ptr<const VideoNode> opened = node();
    const VideoNode& node = *opened;
    if (!node)
        return formats;
    v4l2_fmtdesc description{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    for (; node.ioctl(VIDIOC_ENUM_FMT, &description) == 0; ++description.index) {
        const auto add = [&](QSize dimensions, const FrameSizeRange& range = {}) {
            formats += {description.pixelformat, dimensions, frameRateRanges(node, description.pixelformat, dimensions),
                        range};
        };
        v4l2_frmsizeenum size{.pixel_format = description.pixelformat};
        for (; node.ioctl(VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                add({int(size.discrete.width), int(size.discrete.height)});
                continue;
            }
            // A range is the format's only entry, and holds more sizes than could be listed: a size of it is taken
            // by what is asked for, and the range alone tells what else it holds.
            // Of the sizes that it holds, those that the format can have: a range of steps of a pixel holds odd ones,
            // which a driver of NV12 or YUYV sets otherwise, or to a picture that cannot be read.
            const FrameSizeRange range = FrameSizeRange::of(size.stepwise);
            const qsizetype before = formats.size();
            for (const QSize wanted : sizesInRanges)
                if (range.validFor(description.pixelformat).holds(wanted))
                    add(wanted, range);
            if (formats.size() == before)
                formats += {description.pixelformat, {}, {}, range};
            break;
        }
    }
    return formats;
}

bool CaptureDevice::isConfiguredByAnotherOpen() const
{
    // Not the node kept open: once it had set the format, the stream's own open would be the one refused.
    const VideoNode node(path_);
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    if (!node || node.ioctl(VIDIOC_G_FMT, &format) != 0)
        return false;
    return node.ioctl(VIDIOC_S_FMT, &format) != 0 && errno == EBUSY;
}

namespace {

/// The items of an integer menu, by index, as the driver tells them: its menu may leave indices out between its
/// limits, each of which it answers with EINVAL. Empty for a control of another type.
QList<std::pair<int, qint64>> integerMenuItems(const VideoNode& node, const v4l2_queryctrl& query)
{
    QList<std::pair<int, qint64>> items;
    if (query.type != V4L2_CTRL_TYPE_INTEGER_MENU)
        return items;
    // A faulty driver may tell any maximum: more indices than a menu of a camera has are not asked.
    constexpr qint64 kMostIndices = 256;
    const qint64 first = std::max(query.minimum, 0), last = std::min<qint64>(query.maximum, first + kMostIndices - 1);
    for (qint64 index = first; index <= last; ++index) {
        v4l2_querymenu item{.id = query.id, .index = quint32(index)};
        if (node.ioctl(VIDIOC_QUERYMENU, &item) == 0)
            items += {int(index), qint64(item.value)};
    }
    return items;
}

/// The items of `id` where it is an integer menu, asked of the driver; `errno` stays as it was.
QList<std::pair<int, qint64>> integerMenuItems(const VideoNode& node, quint32 id)
{
    const int error = errno;
    v4l2_queryctrl query{.id = id};
    QList<std::pair<int, qint64>> items;
    if (node.ioctl(VIDIOC_QUERYCTRL, &query) == 0)
        items = integerMenuItems(node, query);
    errno = error;
    return items;
}

int clampedToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The item of an integer menu at `index`, else the index itself, of a control of another type.
int itemAt(const QList<std::pair<int, qint64>>& items, int index)
{
    const auto item = std::ranges::find(items, index, &std::pair<int, qint64>::first);
    return item == items.end() ? index : clampedToInt(item->second);
}

} // namespace

std::optional<int> CaptureDevice::setControl(quint32 id, int value) const
{
    const std::shared_ptr<const VideoNode> node = this->node();
    if (!*node)
        return std::nullopt;
    const QList<std::pair<int, qint64>> items = integerMenuItems(*node, id);
    v4l2_control control{id, value};
    if (!items.isEmpty())
        control.value =
            std::ranges::min(items, {}, [value](const auto& item) { return std::abs(item.second - value); }).first;
    if (askedAgainIfRefusedForAMoment(*node, VIDIOC_S_CTRL, control) != 0)
        return std::nullopt;
    return itemAt(items, control.value);
}

std::optional<int> CaptureDevice::control(quint32 id) const
{
    const std::shared_ptr<const VideoNode> node = this->node();
    v4l2_control control{id, 0};
    if (!*node || node->ioctl(VIDIOC_G_CTRL, &control) != 0)
        return std::nullopt;
    return itemAt(integerMenuItems(*node, id), control.value);
}

bool CaptureDevice::hasControl(quint32 id) const
{
    return controlRange(id).has_value();
}

std::optional<ControlRange> CaptureDevice::controlRange(quint32 id) const
{
    const std::shared_ptr<const VideoNode> node = this->node();
    v4l2_queryctrl query{.id = id};
    if (!*node || node->ioctl(VIDIOC_QUERYCTRL, &query) != 0)
        return std::nullopt;
    // As one that the driver lacks: the call itself succeeded, and would tell nothing of why.
    if (query.flags & V4L2_CTRL_FLAG_DISABLED) {
        errno = EINVAL;
        return std::nullopt;
    }
    ControlRange range{.readOnly = (query.flags & V4L2_CTRL_FLAG_READ_ONLY) != 0,
                       .writeOnly = (query.flags & V4L2_CTRL_FLAG_WRITE_ONLY) != 0,
                       .grabbed = (query.flags & V4L2_CTRL_FLAG_GRABBED) != 0};
    // The value of an integer menu is its item, not its index, and its limits are those of its items.
    if (const QList<std::pair<int, qint64>> items = integerMenuItems(*node, query); !items.isEmpty()) {
        const auto [least, most] = std::ranges::minmax(items, {}, &std::pair<int, qint64>::second);
        range.minimum = clampedToInt(least.second);
        range.maximum = clampedToInt(most.second);
        range.defaultValue = clampedToInt(std::ranges::min(items, {}, [&](const auto& item) {
                                              return std::abs(qint64(item.first) - query.default_value);
                                          }).second);
        return range;
    }
    // A faulty driver may answer the two limits the wrong way round, or a default beyond them, which a reset would
    // then send.
    range.minimum = std::min(query.minimum, query.maximum);
    range.maximum = std::max(query.minimum, query.maximum);
    range.defaultValue = std::clamp(query.default_value, range.minimum, range.maximum);
    return range;
}

bool CaptureDevice::queryExtensionUnit(int unit, int selector, int request, QByteArray& data) const
{
    const std::shared_ptr<const VideoNode> node = this->node();
    uvc_xu_control_query query{.unit = uint8_t(unit),
                               .selector = uint8_t(selector),
                               .query = uint8_t(request),
                               .size = uint16_t(data.size()),
                               .data = reinterpret_cast<uint8_t*>(data.data())};
    return *node && node->ioctl(UVCIOC_CTRL_QUERY, &query) == 0;
}

bool CaptureDevice::mapCameraTerminalControl(quint32 id, const char* name, int selector, int bits) const
{
    const std::shared_ptr<const VideoNode> node = this->node();
    uvc_xu_control_mapping mapping{.id = id,
                                   .entity = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                   .selector = uint8_t(selector),
                                   .size = uint8_t(bits),
                                   .offset = 0,
                                   .v4l2_type = V4L2_CTRL_TYPE_INTEGER,
                                   .data_type = UVC_CTRL_DATA_TYPE_SIGNED};
    std::strncpy(reinterpret_cast<char*>(mapping.name), name, sizeof mapping.name - 1);
    return *node && (node->ioctl(UVCIOC_CTRL_MAP, &mapping) == 0 || errno == EEXIST);
}

} // namespace skrim
