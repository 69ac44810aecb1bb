#pragma once

#include "platform/Status.h"

/// The names of recordings, and what the screens say about them. Stateless.
namespace skrim {

/// "folder/prefix2024_03_05_14_07_09.extension". A second file within that second gets "_2" behind the time.
QString timeStampedPath(const QString& folder, const QString& prefix, const QString& extension);

enum class TimeFormat { MinutesAndSeconds, WithHours };

/// Whole seconds, as "01:15" or "01:02:05".
QString stringWithTimeInterval(double seconds, TimeFormat format);

/// "01:15 / 04:00" under a video: both with hours when the video lasts an hour or more, so that they line up.
QString playbackTimeText(double elapsedSeconds, double durationSeconds);

/// "( 00:01:15 / 12.34 MB )". Sizes are in MB at the least.
QString timeAndSizeText(double seconds, quint64 fileBytes);

/// The warning for a failed `Recorder::recordingFinished`.
QString recordingFailureText(const QString& path, const Status& status);

} // namespace skrim
