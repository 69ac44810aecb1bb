#pragma once

#include "platform/WorkQueue.h"

#include <QImage>

namespace skrim {

/// The preview's work off the main thread: decoding, reducing and backing up. Of each the newest request wins.
class PreviewLoader : public QObject {
public:
    struct Picture {
        QImage whole;   ///< Null when the file cannot be read.
        QImage reduced; ///< Fitted to the pane; null when `whole` fits as it is.
    };

    /// With `backUp`, the bytes that were decoded become the backup.
    void load(const QString& path, QSize fitting, bool backUp, std::function<void(Picture)> done);
    void cancelLoad();

    /// Lets go of a picture on a worker: giving a large page's memory back takes longer than a frame.
    void discard(QImage image);

    void reduce(const QImage& image, QSize size, std::function<void(QImage)> done);

    /// The file as it was loaded with `backUp`. Empty until it is whole on the disk, and after `forgetBackup`.
    const QString& backupPath() const { return backupPath_; }
    void forgetBackup();
    /// Whether no backup of any preview is on its way into the home folder, which the quit empties.
    static bool backupsAreWritten();

private:
    void writeBackup(const QByteArray& bytes);

    int newestLoad_ = 0;
    int newestBackup_ = 0;
    QString backupPath_;
    WorkQueue decoder_{"preview"};
    WorkQueue reducer_{"preview-reduce"};
    WorkQueue discarder_{"preview-discard"};
    WorkQueue backupWriter_{"preview-backup"};
};

} // namespace skrim
