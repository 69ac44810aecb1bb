#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Asking where an export goes, in a dialog that is modal to `parent` and does not block. Main thread.
namespace skrim {

/// Runs once, after the dialog has closed; with an empty path when it was cancelled.
using DestinationChosen = std::function<void(const QString& path)>;

/// The path always ends in the extension, which is given without its dot.
void chooseSaveFile(QWidget* parent, const QString& suggestedName, const QString& extension, DestinationChosen chosen);

void chooseFolder(QWidget* parent, DestinationChosen chosen);

/// Whether anything stands at the path, also a link that leads nowhere: an export puts its file in the place of each.
bool isTaken(const QString& path);

/// For the end of an export: how many pages went where. `path` is the file, or the folder of a file per page.
QString describeExport(qsizetype pages, const QString& path);

/// The next dialog starts in the folder of `path`, a file or a folder. Called once something has been written there,
/// so that a place that refused an export is not offered again.
void rememberDestination(const QString& path);

} // namespace skrim
