#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace skrim {

/// Asks for a folder whose pictures are to take the place of the page list, after a warning if that is not empty.
/// It returns at once; `chosen` runs only if the user goes through with it.
void chooseFolderToImport(QWidget* presenter, std::function<void(const QString&)> chosen);

/// Asks, after the same warning, for pictures (and videos, where the product takes them) to join the page list.
void chooseFilesToImport(QWidget* presenter, std::function<void(const QStringList&)> chosen);

} // namespace skrim
