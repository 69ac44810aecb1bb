#include "app/Managers/Device/camera/CaptureDevice.h"
#include "platform/FormatText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace skrim {
namespace {

// What stands at a path that is looked at for a camera may be something else: a FIFO, whose open for reading alone
// would wait for a writer; /dev/zero or /dev/null, which answer a read with bytes without end or with none; a plain
// file, a folder, or nothing; or a link to any of them, as a node of udev's own links is. None is taken for a camera,
// none holds up the search, and none is told as a node that refuses the user.
TEST(CaptureDevices, NoneIsFoundAtAPathOfAnythingButAVideoNode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath("video0"), plain = folder.filePath("video1");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\0'));
    file.close();
    QStringList paths{fifo, "/dev/zero", "/dev/null", plain, folder.path(), folder.filePath("video2")};
    for (const QString& target : QStringList(paths)) {
        paths += folder.filePath(formatText("link%d", paths.size()));
        ASSERT_TRUE(QFile::link(target, paths.back()));
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        int openError = -1;
        QElapsedTimer looked;
        looked.start();
        EXPECT_FALSE(CaptureDevice::atPath(path, &openError).has_value());
        EXPECT_LT(looked.elapsed(), 1000);
        EXPECT_NE(openError, EACCES);
        EXPECT_NE(openError, EPERM);
    }
}

} // namespace
} // namespace skrim
