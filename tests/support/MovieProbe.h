#pragma once

#include <QImage>
#include <QJsonObject>

#include <sys/resource.h>

/// Reads movies with FFmpeg's own programs, so that our writer is not judged by our reader.
namespace skrim::test {

struct ProbedMovie {
    /// As ffprobe names things. A missing track is empty.
    QJsonObject video, sound;
    QString brand;
    double videoSeconds = 0, soundSeconds = 0;
    int frameCount = 0;
    /// The most frames from one key frame to the next, or to the end.
    int keyFrameInterval = 0;

    QSize size() const { return {video["width"].toInt(), video["height"].toInt()}; }
};

ProbedMovie probeMovie(const QString& path);
QImage movieFrameAt(const QString& path, double seconds);
/// The pitch of a steady tone, by its rising crossings of zero. Silence before it does not count.
double toneHertz(const QString& path);

/// While it exists no file of this process can grow beyond a size, as on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit before_{};
};

} // namespace skrim::test
