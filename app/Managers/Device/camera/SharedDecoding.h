#pragma once

#include "app/Managers/Device/camera/VideoFrame.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace skrim {

class SKMJPEGDecoder;

/// The decoding of one live frame, shared by the live picture and the page-turn detection, so that the frame is
/// decoded once: the picture's decoding thread, where it takes the frame, makes the detection's reduced copy of its
/// own decoding; the detection decodes the frame itself only where that thread left it out, as a newer frame took its
/// place. Made as the frame arrives; the detection calls `want` as it takes the frame into its queue, before the
/// decoding thread's `claim`, and later `take`; that thread calls `claim` and then `give` or `leave`.
class SharedDecoding {
public:
    /// The least width that the detection looks at: its service reduces every frame to 640 columns.
    static constexpr int kLeastWidthPx = 640;
    /// The reduced copies made but not yet taken, over all frames: past them, as behind a detection that waits for its
    /// service, the detection decodes its frames itself again, so that the copies that wait take no more memory than
    /// the frames' bytes would.
    static constexpr int kMostWaitingCopies = 4;

    explicit SharedDecoding(SharedBytes jpeg) : jpeg_(std::move(jpeg)) {}
    ~SharedDecoding();
    SharedDecoding(const SharedDecoding&) = delete;
    SharedDecoding& operator=(const SharedDecoding&) = delete;

    const SharedBytes& jpeg() const { return jpeg_; }

    void want();
    /// The decoding thread, before it decodes the frame: whether to make the detection's copy, which it must then
    /// `give`. Not where the detection did not want it, or too many copies wait already; then, as where the thread
    /// drops the frame unseen, it must `leave` it.
    [[nodiscard]] bool claim();
    /// The copy, or nothing for a frame that could not be decoded.
    void give(std::optional<VideoFrame> reduced);
    void leave();

    /// The detection's thread: the copy once it is given, or the frame decoded here by `decoder` where it was left.
    /// Waits only while the decoding thread has the frame in hand or among its waiting tasks, which never wait for
    /// the detection.
    [[nodiscard]] std::optional<VideoFrame> take(SKMJPEGDecoder& decoder);

private:
    enum class State { Waiting, Claimed, Given, Left, Taken };

    const SharedBytes jpeg_;
    std::mutex mutex_;
    std::condition_variable settled_;
    State state_ = State::Waiting;
    bool wanted_ = false;
    std::optional<VideoFrame> reduced_;
};

} // namespace skrim
