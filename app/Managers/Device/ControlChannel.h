#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace skrim {

/// A control of the USB Video Class: its selector, on a unit of the device.
struct Control {
    int selector = 0;
    int unit = 1;
};

/// The way by which `SKCommand` reaches the device. It calls from one thread at a time, and requests arrive in order.
class ControlChannel {
public:
    virtual ~ControlChannel() = default;

    /// True when the device took the whole packet.
    [[nodiscard]] virtual bool setData(const QByteArray& packet, Control control) = 0;
    virtual void setDataWithoutWait(const QByteArray& packet, Control control) = 0;
    /// The same, and then `answered`, on any thread, once the request has ended, whether the device took the packet or
    /// not. Where the way gives no answer of its own, that is once the packet has been sent.
    virtual void setDataThen(const QByteArray& packet, Control control, std::function<void()> answered)
    {
        setDataWithoutWait(packet, control);
        answered();
    }

    /// Reads the current value over the start of `buffer`, and answers how many bytes came; they may be fewer than
    /// the buffer holds. A failure answers nothing and leaves the buffer as it was.
    [[nodiscard]] virtual std::optional<int> getData(QByteArray& buffer, Control control) = 0;

    // The shutter polls of the two camera modules. They return at once; a press posts the take-photo notification.
    virtual void getTeshData(const QByteArray& packet, Control control) = 0;
    virtual void getTeshKexData(const QByteArray& packet, Control control) = 0;

    virtual void autoFocus() = 0;
    virtual void switchDocumentMode() = 0;
};

} // namespace skrim
