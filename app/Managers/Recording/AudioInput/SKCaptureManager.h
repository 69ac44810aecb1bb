#pragma once

#include "app/Common/Foundation/AudioFrame.h"

#include <functional>
#include <thread>

namespace skrim {

/// Listens to the scanner's microphone, or else to the computer's first, on a thread of its own until it is destroyed.
/// A level that is too low is raised first.
class SKCaptureManager {
public:
    /// Both run on that thread. `noMicrophone` comes once, when there is none or it goes away.
    SKCaptureManager(std::function<void(const AudioFrame&)> captureBlock, std::function<void()> noMicrophone);

private:
    std::jthread thread_;
};

} // namespace skrim
