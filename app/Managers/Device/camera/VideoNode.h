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
    explicit VideoNode(const QString& path, bool nonBlocking = false)
        : fd_(v4l2_open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0)))
    {
    }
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
    const int fd_;
};

} // namespace skrim
