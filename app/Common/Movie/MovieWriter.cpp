#include "app/Common/Movie/MovieWriter.h"

#include "app/Common/Movie/MovieTracks.h"
#include "platform/FormatText.h"

#include <sys/statvfs.h>

namespace skrim {
namespace {

using ffmpeg::statusOf;

/// A movie cannot be played without the index at its end, so this much of the disk is left for it.
constexpr qint64 kReserveBytes = 32 << 20;

} // namespace

qint64 freeBytesOnDisk(const QString& path)
{
    struct statvfs disk {};
    const bool isKnown = statvfs(QFile::encodeName(path).constData(), &disk) == 0 && disk.f_blocks > 0;
    return isKnown ? qint64(disk.f_bavail * disk.f_frsize) : std::numeric_limits<qint64>::max();
}

struct MovieWriter::Muxer {
    ffmpeg::Owned<AVFormatContext> file;
    ffmpeg::VideoTrack video;
    ffmpeg::SoundTrack sound;
};

MovieWriter::MovieWriter(const MovieSettings& settings)
    : settings_(settings), path_(settings.path), file_(settings.path, IfExists::Replace),
      muxer_(std::make_unique<Muxer>()), status_(file_.status() ? open() : file_.status())
{
}

MovieWriter::~MovieWriter() = default;

Status MovieWriter::open()
{
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    const char* format = settings_.container == MovieContainer::QuickTime ? "mov" : "mp4";
    Status status = statusOf(avformat_alloc_output_context2(&file, nullptr, format, nullptr));
    muxer_->file.reset(file);
    if (status)
        status = muxer_->video.open(*file, settings_.size);
    if (status && settings_.sound != MovieSound::None)
        status = muxer_->sound.open(*file, settings_.sound);
    if (status)
        status = statusOf(avio_open(&file->pb, ffmpeg::urlOf(file_.temporaryPath()).constData(), AVIO_FLAG_WRITE));
    return status ? statusOf(avformat_write_header(file, nullptr)) : status;
}

Status MovieWriter::appendFrame(const QImage& picture, std::chrono::microseconds time)
{
    if (!status_)
        return status_;
    if (settings_.freeBytes(file_.temporaryPath()) < kReserveBytes)
        return statusOf(AVERROR(ENOSPC));
    hasFrames_ = true;
    return status_ = muxer_->video.append(picture, time);
}

Status MovieWriter::appendSound(const AudioFrame& sound)
{
    if (status_ && settings_.sound != MovieSound::None)
        status_ = muxer_->sound.append(sound);
    return status_;
}

Status MovieWriter::finish()
{
    if (status_)
        status_ = hasFrames_ ? muxer_->video.finish() : statusOf(AVERROR(ENODATA));
    if (status_ && settings_.sound != MovieSound::None)
        status_ = muxer_->sound.finish();
    if (status_)
        status_ = statusOf(av_write_trailer(muxer_->file.get()));
    if (status_)
        status_ = statusOf(avio_closep(&muxer_->file->pb));
    if (status_)
        status_ = file_.flush();
    return status_ ? status_ = commit() : status_;
}

/// A recording that began before the last one's movie was on the disk may have been given its name, as may one whose
/// clock was put back onto the second at which another began: neither takes the place of the other.
Status MovieWriter::commitAtFreeName(const QString& path)
{
    const QFileInfo planned(path);
    const QString extension = planned.suffix().isEmpty() ? QString() : u'.' + planned.suffix();
    const QString stem = path.chopped(extension.size());
    path_ = path;
    Status named = file_.commitAs(path_, IfExists::Fail, FolderFlush::Now);
    for (int number = 2; named.errorNumber() == EEXIST; ++number) {
        path_ = formatText("%@_%d%@", stem, number, extension);
        named = file_.commitAs(path_, IfExists::Fail, FolderFlush::Now);
    }
    return named;
}

Status MovieWriter::commit()
{
    const Status named = commitAtFreeName(settings_.path);
    if (named)
        return named;
    path_ = settings_.path;
    const QFileInfo planned(settings_.path);
    const QString folderNow = file_.folderNow();
    if (named.errorNumber() != ENOENT || folderNow.isEmpty() || folderNow == planned.absolutePath())
        return named;
    // The user moved the folder while the movie was written, and a movie written in place would have gone with it.
    if (commitAtFreeName(folderNow + u'/' + planned.fileName()))
        return {};
    path_ = settings_.path;
    return named;
}

qint64 MovieWriter::bytesWritten() const
{
    return muxer_->file && muxer_->file->pb ? avio_tell(muxer_->file->pb) : 0;
}

} // namespace skrim
