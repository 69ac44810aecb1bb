#include "bench/sitting_drops.h"

#include "bench/soak_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <sys/stat.h>

namespace skrim::sitting {

void dropStrangeFiles(const QString& imageFolder)
{
    QStringList folders{imageFolder};
    for (const QString& name : QDir(imageFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << imageFolder + u'/' + name;
    for (const QString& folder : folders) {
        const QString pipe = folder + u'/' + soak::kDroppedPrefix + "pipe.jpg";
        if (!QFileInfo(folder).isDir() || QFileInfo(pipe).exists())
            continue;
        constexpr qint64 kHugeBytes = qint64(4) << 30;
        QFile huge(folder + u'/' + soak::kDroppedPrefix + "huge.jpg");
        const bool dropped = mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 &&
                             QFile::link("/dev/zero", folder + u'/' + soak::kDroppedPrefix + "zero.jpg") &&
                             huge.open(QIODevice::WriteOnly) && huge.write("\xFF\xD8\xFF\xE0", 4) == 4 &&
                             huge.resize(kHugeBytes);
        if (!dropped)
            throw std::runtime_error("the strange files cannot be dropped into " + folder.toStdString());
    }
}

} // namespace skrim::sitting
