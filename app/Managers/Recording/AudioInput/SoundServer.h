#pragma once

#include <pulse/pulseaudio.h>

#include <chrono>
#include <functional>
#include <memory>

namespace skrim {

/// A connection to the desktop's sound server, whose callbacks run inside the waiting calls. It belongs to the thread
/// that makes it, which should not be the main thread: each wait can take a second.
class SoundServer {
public:
    SoundServer();

    /// Null when there is no server, or it has gone.
    pa_context* context() const;
    /// Takes the operation, which may be null. False unless it came to its end.
    [[nodiscard]] bool complete(pa_operation* operation);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
    /// Handles what comes within that time. False once the connection is broken.
    [[nodiscard]] bool poll(std::chrono::microseconds limit);

private:
    struct Release {
        void operator()(pa_mainloop* loop) const;
        void operator()(pa_context* context) const;
    };

    std::unique_ptr<pa_mainloop, Release> loop_;
    std::unique_ptr<pa_context, Release> context_;
};

} // namespace skrim
