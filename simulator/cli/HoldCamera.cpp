// Another program of the machine that takes a camera for itself: it opens the video node through libv4l2, sets the
// format and asks for buffers, as a program does that is about to stream it, says "holding", and keeps it until its
// input ends or it is killed.

#include <libv4l2.h>
#include <linux/videodev2.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "/dev/video0";
    const int fd = v4l2_open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror(path);
        return 1;
    }
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    v4l2_requestbuffers request{.count = 2, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    if (v4l2_ioctl(fd, VIDIOC_G_FMT, &format) != 0 || v4l2_ioctl(fd, VIDIOC_S_FMT, &format) != 0 ||
        v4l2_ioctl(fd, VIDIOC_REQBUFS, &request) != 0) {
        std::perror(path);
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    v4l2_close(fd);
    return 0;
}
