#pragma once

#include <functional>

namespace skrim {

/// The way by which `DevicePresence` asks for the device: the helper's link.
class DeviceConnector {
public:
    /// Gets the helper's code, or the link's code for no answer.
    using Reply = std::function<void(int code)>;

    virtual ~DeviceConnector() = default;

    /// Whether a helper listens where it is looked for. Any thread.
    [[nodiscard]] virtual bool helperIsInstalled() const = 0;
    /// Stores the helper's version, and whether the helper is missing, in the settings; answers whether it is there.
    /// Main thread.
    [[nodiscard]] virtual bool checkDeviceHelperVersion() = 0;
    /// Asks the helper to open the device of these ids. `reply` runs once, on any thread.
    virtual void connectDeviceWithVonderId(int vonderId, int productId, Reply reply) = 0;
};

} // namespace skrim
