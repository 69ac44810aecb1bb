#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <optional>

/// The record of the batch that is running, in the application's home folder: the start after a crash that cut a batch
/// short tells from it which pages that batch left as they were. Main thread.
namespace skrim {

struct InterruptedBatch {
    QString title;
    qsizetype pageCount = 0;
    /// The files that are still those the batch began with, in its order. A page that the batch found nothing to
    /// change in is among them.
    QStringList leftAsTheyWere;
};

/// Notes the pages as their files are now. A batch whose record cannot be written runs all the same.
void beginBatchRecord(const QString& title, const ImageModels& pages);
void endBatchRecord();

/// The batch that the last run was in when it ended. None after a run that ended between batches, or whose record
/// cannot be read, which is removed. A readable record stays until `endBatchRecord`, once the user has been told of
/// it, so that a crash before then tells of it again.
std::optional<InterruptedBatch> interruptedBatch();

} // namespace skrim
