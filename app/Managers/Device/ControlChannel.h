#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <tuple>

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
    /// The take-photo packet of the shot asked `request`th, the requests numbered upwards; otherwise as `setDataThen`.
    virtual void takePhotoThen(const QByteArray& packet, Control control, int request, std::function<void()> answered)
    {
        std::ignore = request;
        setDataThen(packet, control, std::move(answered));
    }
    /// Takes back the shots asked up to the request `throughRequest` that have not begun to come, where the way can:
    /// the device is not asked for those not sent yet, and the stills of a shot that it takes for the others are not
    /// passed on. Any thread, at once, ahead of what waits to be sent.
    virtual void withdrawPhotos(int throughRequest) { std::ignore = throughRequest; }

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
