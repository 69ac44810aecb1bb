#pragma once

#include <chrono>
#include <mutex>

namespace skrim {

/// The steady clock without the silences of a link: of a stretch in which nothing was heard from it, only the first
/// `kLongestSilence` counts. A wait measured by it is one in which the other end went on working, so that it does not
/// run out while the other end stands still, stopped or left without a processor, with what it was asked unread.
///
/// Any thread may call.
class HeardClock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    /// Longer than the pause between two live frames of a stream that runs.
    static constexpr std::chrono::milliseconds kLongestSilence{1000};

    /// Something came from the link.
    void heard();
    [[nodiscard]] time_point now() const;
    /// How long ago the link was last heard from, on the steady clock.
    [[nodiscard]] std::chrono::steady_clock::duration silence() const;

private:
    [[nodiscard]] std::chrono::steady_clock::duration leftOutAt(time_point steady) const;

    mutable std::mutex mutex_;
    time_point lastHeard_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration leftOut_{};
};

} // namespace skrim
