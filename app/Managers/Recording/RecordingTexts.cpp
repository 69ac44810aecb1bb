#include "app/Managers/Recording/RecordingTexts.h"

#include "app/Common/Foundation/Localization.h"

#include <QFileInfo>

namespace skrim {
namespace {

constexpr quint64 kMegabyte = 1ULL << 20, kGigabyte = 1ULL << 30, kTerabyte = 1ULL << 40, kPetabyte = 1ULL << 50;

QString sizeText(quint64 bytes)
{
    if (bytes < kGigabyte || bytes >= kPetabyte)
        return formatText("%.2f MB", double(bytes) / kMegabyte);
    return bytes < kTerabyte ? formatText("%.2f GB", double(bytes) / kGigabyte)
                             : formatText("%.2f TB", double(bytes) / kTerabyte);
}

} // namespace

QString timeStampedPath(const QString& folder, const QString& prefix, const QString& extension)
{
    const QString stem = folder + u'/' + prefix + QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss");
    QString path = stem + u'.' + extension;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = formatText("%@_%d.%@", stem, number, extension);
    return path;
}

QString stringWithTimeInterval(double seconds, TimeFormat format)
{
    const auto whole = qint64(seconds);
    const QString minutesAndSeconds = formatText("%02ld:%02ld", whole % 3600 / 60, whole % 60);
    return format == TimeFormat::WithHours ? formatText("%02ld:%@", whole / 3600, minutesAndSeconds)
                                           : minutesAndSeconds;
}

QString playbackTimeText(double elapsedSeconds, double durationSeconds)
{
    constexpr double kSecondsPerHour = 3600;
    const TimeFormat format = durationSeconds < kSecondsPerHour ? TimeFormat::MinutesAndSeconds : TimeFormat::WithHours;
    return formatText("%@ / %@", stringWithTimeInterval(elapsedSeconds, format),
                      stringWithTimeInterval(durationSeconds, format));
}

QString timeAndSizeText(double seconds, quint64 fileBytes)
{
    return formatText("( %@ / %@ )", stringWithTimeInterval(std::round(seconds), TimeFormat::WithHours),
                      sizeText(fileBytes));
}

QString recordingFailureText(const QString& path, const Status& status)
{
    if (path.isEmpty())
        return localized("录像未能保存。请检查磁盘空间和保存文件夹。\n%@", isolatedReason(status.reason()));
    return localized("磁盘已满，录像已停止。此前录制的内容已保存。");
}

} // namespace skrim
