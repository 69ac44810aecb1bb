#pragma once

#include "app/Managers/Network/SKNetwork.h"
#include "platform/Status.h"

namespace skrim {

inline constexpr auto kFeedbackZipName = "ProcessingErrorFile.zip";

/// What support needs to reproduce a badly processed page. Files that are missing are left out.
struct FeedbackFiles {
    QString originalPath;
    QString laserImagePath;
    QString laserDataPath;
    QString logPath;
    QString leftImagePath;
    QString rightImagePath;
};

/// The user's words, with the facts about the software and the scanner. Main thread.
WebParams feedbackRecord(const QString& description);
QByteArray feedbackJson(const WebParams& record);

/// Packs the record and the files. Any thread.
Status makeFeedbackZip(const WebParams& record, const FeedbackFiles& files, QByteArray& zip);

/// With an empty `zip` it is a suggestion. `failure` is empty after a success, and otherwise for the user.
void uploadFeedback(const WebParams& record, const QByteArray& zip, QObject* context,
                    std::function<void(const QString& failure)> done);

} // namespace skrim
