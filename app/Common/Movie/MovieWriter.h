#pragma once

#include "app/Common/Foundation/AudioFrame.h"
#include "platform/SafeFile.h"

#include <QImage>

#include <chrono>
#include <memory>

namespace skrim {

enum class MovieContainer { QuickTime, Mpeg4 };

/// Both kinds are at 48000 Hz, whatever is put in.
enum class MovieSound { None, StereoPcm, MonoAac };

/// On the disk of an existing file; as good as endless where that is not known.
qint64 freeBytesOnDisk(const QString& path);

struct MovieSettings {
    QString path;
    QSize size;
    MovieContainer container = MovieContainer::Mpeg4;
    MovieSound sound = MovieSound::None;
    std::function<qint64(const QString& path)> freeBytes = freeBytesOnDisk;
};

/// Writes H.264 Main at one bit per pixel and second, with sound. The file appears under its name only when `finish`
/// succeeds. One thread at a time.
class MovieWriter {
public:
    explicit MovieWriter(const MovieSettings& settings);
    ~MovieWriter();

    /// The picture is stretched over the whole frame. Times must rise, from 0.
    /// Fails with ENOSPC when the disk is nearly full; the movie can still be finished then.
    Status appendFrame(const QImage& picture, std::chrono::microseconds time);
    /// Follows the sound before it without a gap.
    Status appendSound(const AudioFrame& sound);
    /// Fails after any failed write, and when there is no frame.
    Status finish();
    /// Where the movie is once finished: the path it was begun at, or the same name in the folder's new place when
    /// the folder was moved meanwhile. A movie never replaces a file: when the name was taken meanwhile, there or in
    /// the folder's new place, the first free one of "<name>_2.mp4", "<name>_3.mp4" and so on.
    const QString& path() const { return path_; }

    qint64 bytesWritten() const;

private:
    struct Muxer;

    Status open();
    Status commit();
    /// At the path, or at the first free name after it with "_2", "_3" and so on; `path_` is where it went.
    Status commitAtFreeName(const QString& path);

    const MovieSettings settings_;
    QString path_;
    AtomicFile file_;
    std::unique_ptr<Muxer> muxer_;
    Status status_;
    bool hasFrames_ = false;
};

} // namespace skrim
