#pragma once

#include "app/Managers/FileManager/DocumentList.h"
#include "app/Managers/FileManager/FileChanges.h"

/// Scanning a listed page again. The new capture is made in the reset folder, outside the list, and the old page stays
/// untouched until the re-scan is committed. Main thread.
namespace skrim {

/// What to keep of a spread that is scanned in the place of one page.
enum class KeptPage { Left = 0, Right = 1, WholeSpread = 2 };

/// A pair can only take the place of a pair.
bool canAutoRescanByReplace(const SKImageModel& rescan, const SKImageModel& old);

/// Names a capture after the entry or pair that it is to replace. False, changing nothing, when it may not.
[[nodiscard]] bool prepareRescan(const DocumentList& list, const ImageModelPtr& rescan, qsizetype index);

/// The same for a spread of which the user keeps one page.
[[nodiscard]] bool prepareRescan(const DocumentList& list, const ImageModelPtr& rescan, qsizetype index, KeptPage kept);

/// Replaces file and entry of each old page whose re-scan has been written.
Status commitRescan(DocumentList& list, const ImageModelPtr& rescan, const PlanRecorder& record);

} // namespace skrim
