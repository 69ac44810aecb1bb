#include "tests/support/MovieProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <span>

namespace skrim::test {
namespace {

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, QStringList{"-v", "error"} + arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return process.readAllStandardOutput();
}

} // namespace

ProbedMovie probeMovie(const QString& path)
{
    const QJsonDocument report = QJsonDocument::fromJson(outputOf(
        "ffprobe", {"-of", "json", "-show_streams", "-show_format", "-show_entries", "packet=codec_type,flags", path}));
    ProbedMovie movie;
    movie.brand = report["format"]["tags"]["major_brand"].toString().trimmed();
    for (const QJsonValue stream : report["streams"].toArray())
        (stream["codec_type"] == "video" ? movie.video : movie.sound) = stream.toObject();
    movie.videoSeconds = movie.video.value("duration").toString().toDouble();
    movie.soundSeconds = movie.sound.value("duration").toString().toDouble();
    int run = 0;
    for (const QJsonValue packet : report["packets"].toArray()) {
        if (packet["codec_type"] != "video")
            continue;
        ++movie.frameCount;
        run = packet["flags"].toString().contains('K') ? 1 : run + 1;
        movie.keyFrameInterval = std::max(movie.keyFrameInterval, run);
    }
    return movie;
}

QImage movieFrameAt(const QString& path, double seconds)
{
    return QImage::fromData(outputOf("ffmpeg", {"-ss", QString::number(seconds), "-i", path, "-frames:v", "1", "-c:v",
                                                "ppm", "-f", "image2pipe", "-"}));
}

double toneHertz(const QString& path)
{
    constexpr int kRate = 48000;
    const QByteArray pcm =
        outputOf("ffmpeg", {"-i", path, "-ac", "1", "-ar", QString::number(kRate), "-f", "s16le", "-"});
    const std::span all(reinterpret_cast<const qint16*>(pcm.constData()), size_t(pcm.size() / 2));
    const std::span samples(std::ranges::find_if(all, [](qint16 sample) { return sample > 500; }), all.end());
    int crossings = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        crossings += samples[index - 1] < 0 && samples[index] >= 0;
    return double(crossings) * kRate / double(samples.size());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &before_);
}

} // namespace skrim::test
