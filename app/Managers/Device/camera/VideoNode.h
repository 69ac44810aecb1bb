#pragma once

#include <QString>

#include <libv4l2.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <fcntl.h>

namespace skrim {

/// An open video device node, through libv4l2. Closed with the object.
class VideoNode {
public:
    /// An open that a signal interrupts, as while the driver powers the camera up, is made again.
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

    /// 0, or -1 with `errno`. An interrupted call is made again.
    int ioctl(unsigned long request, void* argument) const
    {
        int result = 0;
        do
            result = v4l2_ioctl(fd_, request, argument);
        while (result < 0 && errno == EINTR);
        return result;
    }

private:
    static int opened(const QString& path, bool nonBlocking)
    {
        const QByteArray name = path.toLocal8Bit();
        int fd = -1;
        do
            fd = v4l2_open(name.constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
        while (fd < 0 && errno == EINTR);
        return fd;
    }

    const int fd_;
};

} // namespace skrim
