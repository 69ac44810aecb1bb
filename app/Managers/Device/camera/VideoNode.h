#pragma once

#include <QString>

#include <libv4l2.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>

namespace skrim {

/// An open video device node, through libv4l2. Closed with the object.
class VideoNode {
public:
    /// An open that a signal interrupts, as while the driver powers the camera up, is made again, up to
    /// `kMostInterruptions` times in a row.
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

    /// A signal interrupts a call of the driver only where it sleeps, and each one at most once: so many in a row are
    /// signals that do not stop coming, as from a timer far faster than any that a program sets, which would hold the
    /// thread for ever. The call then fails with EINTR.
    static constexpr int kMostInterruptions = 100;

    /// 0, or -1 with `errno`. An interrupted call is made again, up to `kMostInterruptions` times in a row.
    int ioctl(unsigned long request, void* argument) const
    {
        int result = 0;
        int interrupted = 0;
        do
            result = v4l2_ioctl(fd_, request, argument);
        while (result < 0 && errno == EINTR && ++interrupted < kMostInterruptions);
        return result;
    }

private:
    static int opened(const QString& path, bool nonBlocking)
    {
        const QByteArray name = path.toLocal8Bit();
        int fd = -1;
        int interrupted = 0;
        do
            fd = v4l2_open(name.constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
        while (fd < 0 && errno == EINTR && ++interrupted < kMostInterruptions);
        return fd;
    }

    const int fd_;
};

/// A request that the camera refused for a moment, made again twice, 30 ms apart, each time from what the caller asked:
/// uvcvideo answers EBUSY where the camera says that it is not ready, and EIO or EPIPE where it stalls the request or
/// fails to answer it whole. A request that the driver lacks (EINVAL, ENOTTY), a value out of range (ERANGE), or one
/// that the driver waited for in vain, for longer than a moment, up to its own time-out of seconds, is not asked again.
template <class Argument>
int askedAgainIfRefusedForAMoment(const VideoNode& node, unsigned long request, Argument& argument)
{
    constexpr int kTries = 3;
    constexpr auto kPause = std::chrono::milliseconds(30);
    constexpr auto kMoment = std::chrono::seconds(1);
    const Argument asked = argument;
    for (int tried = 1;; ++tried) {
        const auto started = std::chrono::steady_clock::now();
        const int result = node.ioctl(request, &argument);
        const int error = errno;
        if (result == 0 || tried == kTries || std::chrono::steady_clock::now() - started > kMoment ||
            (error != EBUSY && error != EIO && error != EPIPE && error != EAGAIN)) {
            errno = error;
            return result;
        }
        std::this_thread::sleep_for(kPause);
        argument = asked;
    }
}

} // namespace skrim
