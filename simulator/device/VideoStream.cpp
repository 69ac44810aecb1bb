#include "simulator/device/VideoStream.h"

#include <QtEndian>
#include <libusb-1.0/libusb.h>

namespace skrim::sim {
namespace {

enum Selector { Probe = 1, Commit = 2 };

// The probe and commit record of UVC 1.0.
enum Offset { FormatIndex = 2, FrameIndex = 3, FrameInterval = 4, MaxFrameSize = 18, MaxPayloadSize = 22 };
constexpr int kControlBytes = 26;

enum HeaderBit { FrameId = 0x01, EndOfFrame = 0x02, TimeStamps = 0x0C, Still = 0x20, Error = 0x40, EndOfHeader = 0x80 };
constexpr int kHeaderBytes = 12;

constexpr int kWideSetting = 2;
/// The host looks again this soon, so that a rendered pair need not wait for the next video frame.
constexpr int kLookAgainMs = 10;

/// Puts a comment after the JPEG's first segment, which leaves the picture as it is.
QByteArray withComment(QByteArray jpeg, const QByteArray& text)
{
    QByteArray segment = QByteArray::fromHex("FF FE 00 00") + text;
    qToBigEndian<quint16>(text.size() + 2, segment.data() + 2);
    return jpeg.insert(4 + qFromBigEndian<quint16>(jpeg.constData() + 4), segment);
}

/// No two shots of a real camera have the same bytes, hardly two the same sizes, and a page outweighs its laser frame.
VideoStream::Shot markedShot(int number, int firstPage, const QList<QByteArray>& stills)
{
    constexpr int kSizeVariants = 251;
    constexpr int kFillerBytes = 60'000;
    const QByteArray mark = "shot " + QByteArray::number(number) + QByteArray(number % kSizeVariants, ' ');
    VideoStream::Shot shot{number, firstPage, withComment(stills[0], mark), withComment(stills[1], mark)};
    while (shot.page.size() <= 3 * shot.laser.size())
        shot.page = withComment(shot.page, QByteArray(kFillerBytes, ' '));
    return shot;
}

/// Of the right length, but without the header that a decoder needs.
QByteArray corrupted(QByteArray jpeg)
{
    constexpr int kStartMarkerBytes = 2;
    std::fill(jpeg.begin() + kStartMarkerBytes, jpeg.end(), '\x55');
    return jpeg;
}

} // namespace

VideoStream::VideoStream(VideoTransport transport, DeskCamera& camera, Faults& faults,
                         std::function<void(const Shot&)> shotSent)
    : transport_(transport), camera_(camera), faults_(faults), shotSent_(std::move(shotSent)),
      probe_(negotiated(QByteArray(kControlBytes, '\0')))
{
}

QByteArray VideoStream::negotiated(QByteArray wish) const
{
    wish[FormatIndex] = 1;
    wish[FrameIndex] = std::clamp<char>(wish[FrameIndex], 1, kFrameSizes.size());
    if (!std::ranges::count(kFrameIntervals, qFromLittleEndian<quint32>(wish.constData() + FrameInterval)))
        qToLittleEndian(kFrameIntervals[0], wish.data() + FrameInterval);
    const QSize size = kFrameSizes[wish[FrameIndex] - 1];
    qToLittleEndian<quint32>(size.width() * size.height() * 2, wish.data() + MaxFrameSize);
    qToLittleEndian<quint32>(payloadBytes(transport_), wish.data() + MaxPayloadSize);
    return wish;
}

std::optional<QByteArray> VideoStream::control(const ControlTransfer& transfer)
{
    const int selector = transfer.value >> 8;
    if (transfer.length != kControlBytes || (selector != Probe && selector != Commit))
        return std::nullopt;
    if (transfer.isRead())
        return probe_;
    if (selector == Probe) {
        probe_ = negotiated(transfer.data);
        return QByteArray();
    }

    // Only what a probe has agreed on can be committed.
    if (transfer.data != probe_)
        return std::nullopt;
    stop();
    committed_ = true;
    frameSize_ = kFrameSizes[probe_[FrameIndex] - 1];
    frameInterval_ = std::chrono::nanoseconds(100) * qFromLittleEndian<quint32>(probe_.constData() + FrameInterval);
    return QByteArray();
}

bool VideoStream::selectSetting(int setting)
{
    if (setting > (transport_ == VideoTransport::Bulk ? 0 : kWideSetting))
        return false;
    if (setting == 0)
        stop();
    setting_ = setting;
    return true;
}

void VideoStream::stop()
{
    camera_.streamStopped();
    committed_ = false;
    captures_.clear();
    unacknowledged_.clear();
    lateLaser_.reset();
    silent_ = false;
}

bool VideoStream::isRunning() const
{
    return committed_ && (transport_ == VideoTransport::Bulk || setting_ > 0);
}

void VideoStream::takePhoto(int shotNumber, QSize stillSize)
{
    const std::optional<Faults::Order> late = faults_.strikes(Fault::LatePair);
    captures_.push_back({shotNumber, camera_.firstPageOfStills(), camera_.stillPair(stillSize),
                         Clock::now() + std::chrono::milliseconds(late ? late->delayMs : 0)});
}

QByteArray VideoStream::pendingSizes() const
{
    return unacknowledged_.empty() ? QByteArray() : unacknowledged_.front();
}

void VideoStream::acknowledge()
{
    if (!unacknowledged_.empty())
        unacknowledged_.pop_front();
}

BusReply VideoStream::read()
{
    BusReply reply{.waitMs = kLookAgainMs};
    if (!isRunning() || silent_)
        return reply;

    const Clock::time_point now = Clock::now();
    if (lateLaser_ && now >= lateLaser_->second) {
        sendStill(std::exchange(lateLaser_, std::nullopt)->first, reply);
    } else if (!lateLaser_ && !captures_.empty() && captures_.front().stills->ready &&
               now >= captures_.front().notBefore) {
        sendPair(captures_.front(), reply);
        captures_.pop_front();
    } else if (now >= nextFrameAt_ && faults_.strikes(Fault::StreamStops, {.isVideoFrame = true})) {
        silent_ = true;
    } else if (now >= nextFrameAt_) {
        nextFrameAt_ = std::max(nextFrameAt_ + frameInterval_, now);
        if (const QByteArray frame = camera_.nextPreviewFrame(frameSize_); !frame.isEmpty())
            sendFrame(frame, false, reply);
    }
    return reply;
}

void VideoStream::sendPair(const Capture& capture, BusReply& reply)
{
    const Shot shot = markedShot(capture.number, capture.firstPage, capture.stills->pictures);
    const int error = faults_.strikes(Fault::WrongSize) ? 1000 : 0;
    unacknowledged_.push_back(littleEndian(shot.page.size() + error, 4) + littleEndian(shot.laser.size(), 4));
    sendStill(shot.page, reply);
    if (const std::optional<Faults::Order> late = faults_.strikes(Fault::LateLaser))
        lateLaser_.emplace(shot.laser, Clock::now() + std::chrono::milliseconds(late->delayMs));
    else
        sendStill(shot.laser, reply);
    shotSent_(shot);
}

void VideoStream::sendStill(const QByteArray& jpeg, BusReply& reply)
{
    if (reply.status == LIBUSB_SUCCESS && !faults_.strikes(Fault::LostStill))
        sendFrame(jpeg, true, reply);
}

void VideoStream::sendFrame(QByteArray jpeg, bool isStill, BusReply& reply)
{
    const Occasion occasion{.isVideoFrame = !isStill};
    isStill |= faults_.strikes(Fault::StillBit, occasion).has_value();
    if (faults_.strikes(Fault::CorruptJpeg, occasion))
        jpeg = corrupted(jpeg);
    if (faults_.strikes(Fault::EndlessScans, occasion))
        jpeg = withEndlessScans(jpeg);
    const bool withError = faults_.strikes(Fault::ErrorBit, occasion).has_value();
    const bool pullPlug = faults_.strikes(Fault::UnplugMidFrame, occasion).has_value();

    frameId_ = !frameId_;
    const qsizetype imageBytes = payloadBytes(transport_) - kHeaderBytes;
    const qsizetype count = (jpeg.size() + imageBytes - 1) / imageBytes;
    for (qsizetype index = 0; index < count; ++index) {
        const bool isMiddle = index == count / 2;
        if (pullPlug && isMiddle) {
            reply.status = LIBUSB_ERROR_NO_DEVICE;
            return;
        }
        QByteArray header(kHeaderBytes, '\0');
        header[0] = kHeaderBytes;
        header[1] = char(EndOfHeader | TimeStamps | (frameId_ ? FrameId : 0) | (isStill ? Still : 0) |
                         (index == count - 1 ? EndOfFrame : 0) | (withError && isMiddle ? Error : 0));
        reply.packets += header + jpeg.mid(index * imageBytes, imageBytes);
    }
}

} // namespace skrim::sim
