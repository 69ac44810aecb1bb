// What the simulated camera's driver offers of formats and frame sizes, and what it makes of a program's wish.

#include "simulator/libv4l2/Formats.h"

#include "simulator/device/CameraFunction.h"
#include "simulator/device/Descriptors.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace skrim::sim {

namespace {

/// The frame sizes of a camera that gives them as a range rather than one by one: any within it, on its step.
constexpr v4l2_frmsize_stepwise kSizeRange{320, 3072, 8, 240, 1728, 8};
constexpr v4l2_frmsize_stepwise kContinuousSizeRange{320, 3072, 1, 240, 1728, 1};

/// The size that the driver makes of a wish: of those of the format, the first whose rectangle differs least from the
/// wish's, both laid from one corner, by the area of the one outside the other, as uvcvideo measures it; which favours
/// no shape, so that 1280x720 is nearer to 1280x960 than 1600x1200 is. Of a range, the wish within it.
QSize fittedSize(QSize wish, quint32 pixelFormat, const Lineup& lineup)
{
    if (lineup.frameSizeType != V4L2_FRMSIZE_TYPE_DISCRETE) {
        const v4l2_frmsize_stepwise range = sizeRangeOf(lineup);
        const auto onStep = [](int length, quint32 least, quint32 most, quint32 step) {
            const quint32 within = std::clamp(quint32(std::max(length, 0)), least, most);
            return int(least + (within - least) / step * step);
        };
        return {onStep(wish.width(), range.min_width, range.max_width, range.step_width),
                onStep(wish.height(), range.min_height, range.max_height, range.step_height)};
    }
    const auto apart = [wish](QSize candidate) {
        const qint64 shared =
            qint64(std::min(candidate.width(), wish.width())) * std::min(candidate.height(), wish.height());
        return qint64(candidate.width()) * candidate.height() + qint64(wish.width()) * wish.height() - 2 * shared;
    };
    const QList<QSize> sizes = discreteSizesOf(pixelFormat, lineup);
    QSize size = sizes.front();
    for (const QSize candidate : sizes)
        if (apart(candidate) < apart(size))
            size = candidate;
    return size;
}

} // namespace

v4l2_frmsize_stepwise sizeRangeOf(const Lineup& lineup)
{
    v4l2_frmsize_stepwise range =
        lineup.frameSizeType == V4L2_FRMSIZE_TYPE_CONTINUOUS ? kContinuousSizeRange : kSizeRange;
    if (!lineup.largestInRange.isEmpty()) {
        range.max_width = std::max(range.min_width, quint32(lineup.largestInRange.width()));
        range.max_height = std::max(range.min_height, quint32(lineup.largestInRange.height()));
    }
    return range;
}

QList<quint32> formatsOf(const Lineup& lineup)
{
    if (lineup.formatsBySize)
        return {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV};
    return QList<quint32>(kCameraPixelFormats.begin(), kCameraPixelFormats.end());
}

bool hasFormat(quint32 pixelFormat, const Lineup& lineup)
{
    return formatsOf(lineup).contains(pixelFormat);
}

QList<QSize> discreteSizesOf(quint32 pixelFormat, const Lineup& lineup)
{
    if (!lineup.sourceSizes.isEmpty())
        return lineup.sourceSizes;
    const QList<QSize> all(kFrameSizes.begin(), kFrameSizes.end());
    if (!lineup.formatsBySize)
        return all;
    return pixelFormat == V4L2_PIX_FMT_YUYV ? all.mid(all.size() - 1) : all.first(all.size() - 1);
}

bool hasSize(QSize size, quint32 pixelFormat, const Lineup& lineup)
{
    if (lineup.frameSizeType == V4L2_FRMSIZE_TYPE_DISCRETE)
        return discreteSizesOf(pixelFormat, lineup).contains(size);
    const v4l2_frmsize_stepwise range = sizeRangeOf(lineup);
    const auto within = [](int length, quint32 least, quint32 most, quint32 step) {
        return length >= int(least) && length <= int(most) && (quint32(length) - least) % step == 0;
    };
    return within(size.width(), range.min_width, range.max_width, range.step_width) &&
           within(size.height(), range.min_height, range.max_height, range.step_height);
}

/// What the driver makes of a wish: the format when the camera has it, else MJPEG; the size as `fittedSize`.
v4l2_pix_format fitted(v4l2_pix_format wish, const Lineup& lineup)
{
    v4l2_pix_format format{};
    format.pixelformat = hasFormat(wish.pixelformat, lineup) ? wish.pixelformat : V4L2_PIX_FMT_MJPEG;
    const QSize size = fittedSize(QSize(int(wish.width), int(wish.height)), format.pixelformat, lineup);
    format.width = size.width();
    format.height = size.height();
    format.field = V4L2_FIELD_NONE;
    format.colorspace = V4L2_COLORSPACE_SRGB;
    const quint32 pixels = format.width * format.height;
    const quint32 padding = quint32(lineup.linePadding);
    switch (format.pixelformat) {
    case V4L2_PIX_FMT_YUYV:
        format.bytesperline = format.width * 2 + padding;
        format.sizeimage = format.bytesperline * format.height;
        break;
    case V4L2_PIX_FMT_NV12:
        format.bytesperline = format.width + padding;
        format.sizeimage = format.bytesperline * format.height * 3 / 2;
        break;
    default:
        format.sizeimage = pixels * 2;
    }
    return format;
}

QByteArray laidOut(const QByteArray& packed, const v4l2_pix_format& format)
{
    const qsizetype line = format.pixelformat == V4L2_PIX_FMT_YUYV   ? qsizetype(format.width) * 2
                           : format.pixelformat == V4L2_PIX_FMT_NV12 ? qsizetype(format.width)
                                                                     : 0;
    const qsizetype stride = qsizetype(format.bytesperline);
    if (line == 0 || stride <= line)
        return packed;
    const qsizetype lines = packed.size() / line;
    // What the driver leaves between the lines is what the buffer held before.
    QByteArray out(lines * stride, '\x5A');
    for (qsizetype row = 0; row < lines; ++row)
        std::memcpy(out.data() + row * stride, packed.constData() + row * line, size_t(line));
    return out;
}

} // namespace skrim::sim
