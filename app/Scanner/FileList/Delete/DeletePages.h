#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <functional>

class QObject;

namespace skrim {

class WorkQueue;

/// Deletes the entries' files once a journal off the main thread has them as deleted, each on that thread too, from
/// where its entry has it then; the store then loosens their pairs and unlists them. An entry whose
/// file cannot be deleted stays as it is. `progress` comes after each entry. `done` comes once, with a warning for the
/// user that names those entries, or an empty text, also where the store hands those names over instead. Neither comes
/// once `context` is gone. Entries that stay because no journal could take their deletion, as with the home folder
/// full, are told of on the notice of the journal's failure instead, whatever the context. Main thread.
void deletePages(const ImageModels& entries, bool isMoveTrash, QObject* context,
                 std::function<void(qsizetype done)> progress, std::function<void(const QString& warning)> done);

/// The queue that the deletions wait for their journal on, one batch after another, and whose files they delete. Tests
/// hold it with a task of their own.
WorkQueue& deletionQueue();

} // namespace skrim
