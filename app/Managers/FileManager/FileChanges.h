#pragma once

#include "app/Managers/FileManager/PageNaming.h"
#include "app/Managers/FileManager/TaskJournal.h"

/// Changes that touch several page files. Each is journaled as a plan before its first step, and the entries follow
/// their files step by step, so that neither a failure nor a crash parts an entry from its pixels. Main thread.
namespace skrim {

/// Journals the list as it stands together with a plan, and waits for the disk. The empty plan, which ends one, need
/// not be waited for.
using PlanRecorder = std::function<Status(const FilePlan&)>;

/// Gives the entries their new names, all or none. No file is ever replaced.
Status renameFiles(const ImageModels& list, const QList<Renaming>& renamings, const PlanRecorder& record);

/// Puts a copy of a re-scan's file over that of the entry that it replaces, and gives it that entry's name.
/// Does no harm when repeated.
Status replaceFile(const SKImageModel& old, SKImageModel& rescan);

/// At start-up: finishes the plan of a run that was cut short.
void finishPlan(ImageModels& list, const FilePlan& plan, const PlanRecorder& record);

} // namespace skrim
