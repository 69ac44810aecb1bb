#pragma once

#include "platform/SafeFile.h"

#include <QStringList>

namespace skrim::test {

/// What a power cut leaves of the folders under some roots, as far as their entries go: a change in a folder (a file
/// or folder that appears there, goes, or takes another's name) is on the disk only once that folder has been flushed
/// after it, and a folder made since the last flush of the one that holds it is not there at all. The folders as they
/// are when this is made count as on the disk. The bytes of a file are taken as they are: the safe-file layer flushes
/// every file before it gives it its name.
///
/// Each flush of a folder that the file-fault hook is told of keeps a picture of that folder in `shadow`, in hard links
/// that hold the files' bytes, so that another process can make the cut after this one has been killed.
class PowerCut {
public:
    /// `shadow` lies outside the roots, on their file system.
    PowerCut(QStringList roots, QString shadow);

    /// Installs `see` as the file-fault hook, and fails nothing.
    void watch() const;
    /// For a hook that does more: what it is asked, before the operation is made.
    void see(FileOperation operation, const QString& path) const;

    /// Puts each folder under `roots`, which are among those that were watched, back as it was at its last flush.
    static void cut(const QString& shadow, const QStringList& roots);

private:
    QStringList roots_;
    QString shadow_;
};

} // namespace skrim::test
