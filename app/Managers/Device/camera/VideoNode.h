#pragma once

#include <QString>

#include <libv4l2.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <thread>
#include <utility>

namespace skrim {

/// An open video device node, through libv4l2. Closed with the object.
class VideoNode {
public:
    /// An open that a signal interrupts, as while the driver powers the camera up, is made again, for as long as
    /// `madeAgainIfInterrupted` lets it.
    explicit VideoNode(const QString& path, bool nonBlocking = false) : fd_(opened(path, nonBlocking)) {}
    ~VideoNode()
    {
        if (fd_ >= 0)
            v4l2_close(fd_);
    }
    VideoNode(const VideoNode&) = delete;
    VideoNode& operator=(const VideoNode&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    /// A signal interrupts a call of the driver only where it sleeps, each one once, and how many come meanwhile is the
    /// program's: a profiler's timer of a thousand a second interrupts a wait of a second a thousand times. The driver
    /// sleeps for as long as it waits for the camera, uvcvideo up to 5 s for an answer, or for another call to it that
    /// does: signals that go on interrupting a call for longer do not stop coming, and would hold the thread for ever.
    static constexpr std::chrono::seconds kLongestInterruption{5};

    /// 0, or -1 with `errno`. An interrupted call is made again, as `madeAgainIfInterrupted` says.
    int ioctl(unsigned long request, void* argument) const
    {
        return madeAgainIfInterrupted([&] { return v4l2_ioctl(fd_, request, argument); });
    }

private:
    /// `call` made again while a signal interrupts it, until the interruptions have gone on for longer than
    /// `kLongestInterruption`; then it fails with EINTR.
    template <class Call>
    static int madeAgainIfInterrupted(const Call& call)
    {
        std::optional<std::chrono::steady_clock::time_point> firstInterrupted;
        for (;;) {
            const int result = call();
            if (result >= 0 || errno != EINTR)
                return result;
            const auto now = std::chrono::steady_clock::now();
            if (!firstInterrupted)
                firstInterrupted = now;
            else if (now - *firstInterrupted > kLongestInterruption) {
                errno = EINTR;
                return result;
            }
        }
    }

    static int opened(const QString& path, bool nonBlocking)
    {
        const QByteArray name = path.toLocal8Bit();
        return madeAgainIfInterrupted(
            [&] { return v4l2_open(name.constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0)); });
    }

    const int fd_;
};

/// Past this the driver has waited for the camera in vain, as uvcvideo does up to its time-out of seconds, rather than
/// been refused by it.
inline constexpr std::chrono::seconds kWaitedInVain{1};

/// A request of the camera that it refused for a moment, made again twice, 30 ms apart: uvcvideo answers EBUSY where
/// the camera says that it is not ready, and EIO or EPIPE where it stalls the request or fails to answer it whole. A
/// request that the driver lacks (EINVAL, ENOTTY), a value out of range (ERANGE), or one that the driver waited for in
/// vain, for longer than a moment, up to its own time-out of seconds, is not asked again. `request` answers whether it
/// was answered, with `errno` set where not, and is made from what the caller asked each time. `alsoForAMoment` is an
/// error that the caller knows to tell such a refusal too.
template <class Request>
bool madeAgainIfRefusedForAMoment(const Request& request, std::optional<int> alsoForAMoment = std::nullopt)
{
    constexpr int kTries = 3;
    constexpr auto kPause = std::chrono::milliseconds(30);
    for (int tried = 1;; ++tried) {
        const auto started = std::chrono::steady_clock::now();
        const bool answered = request();
        const int error = errno;
        if (answered || tried == kTries || std::chrono::steady_clock::now() - started > kWaitedInVain ||
            (error != EBUSY && error != EIO && error != EPIPE && error != EAGAIN && error != alsoForAMoment)) {
            errno = error;
            return answered;
        }
        std::this_thread::sleep_for(kPause);
    }
}

/// The driver's `request` of `argument`, as `madeAgainIfRefusedForAMoment` makes it: 0, or -1 with `errno`.
template <class Argument>
int askedAgainIfRefusedForAMoment(const VideoNode& node, unsigned long request, Argument& argument)
{
    const Argument asked = argument;
    bool again = false;
    const bool answered = madeAgainIfRefusedForAMoment([&] {
        if (std::exchange(again, true))
            argument = asked;
        return node.ioctl(request, &argument) == 0;
    });
    return answered ? 0 : -1;
}

} // namespace skrim
