#include "tests/app/Managers/FileManager/PowerCut.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <filesystem>

namespace skrim::test {
namespace {

constexpr QLatin1String kFoldersList("folders"), kFiles("files");

QString pictureOf(const QString& shadow, const QString& folder)
{
    return shadow + u'/' + QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Md5).toHex();
}

QStringList entriesOf(const QString& folder, QDir::Filters kind)
{
    return QDir(folder).entryList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool isFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

ino_t inodeOf(const QString& path)
{
    struct stat facts {};
    return lstat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_ino : 0;
}

/// An entry that the program removes while its folder's picture is taken, from another of its threads, was not there
/// by the time the picture was: it is left out, as it would be from a flush a moment later.
void link(const QString& from, const QString& to)
{
    const int linked = ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData());
    if (linked != 0 && errno == ENOENT && !QFileInfo::exists(from))
        return;
    EXPECT_EQ(linked, 0) << from.toStdString() << " -> " << to.toStdString() << ": " << strerror(errno);
}

/// The folder's entries as they are now count as on the disk.
void keepPicture(const QString& shadow, const QString& folder)
{
    const QString picture = pictureOf(shadow, folder);
    std::filesystem::remove_all(QFile::encodeName(picture).toStdString());
    ASSERT_TRUE(QDir().mkpath(picture + u'/' + kFiles));
    QStringList folders;
    for (const QString& name : entriesOf(folder, QDir::AllEntries)) {
        if (isFolder(folder + u'/' + name))
            folders << name;
        else
            link(folder + u'/' + name, picture + u'/' + kFiles + u'/' + name);
    }
    QFile list(picture + u'/' + kFoldersList);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly) && list.write(folders.join(u'\n').toUtf8()) >= 0);
}

void keepPicturesUnder(const QString& shadow, const QString& folder)
{
    keepPicture(shadow, folder);
    for (const QString& name : entriesOf(folder, QDir::Dirs | QDir::NoSymLinks))
        keepPicturesUnder(shadow, folder + u'/' + name);
}

void putBack(const QString& shadow, const QString& folder)
{
    const QString picture = pictureOf(shadow, folder);
    QFile list(picture + u'/' + kFoldersList);
    // Never flushed since it was made: of what it holds, nothing is on the disk.
    const QStringList folders = list.open(QIODevice::ReadOnly)
                                    ? QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                    : QStringList();
    const QStringList files = entriesOf(picture + u'/' + kFiles, QDir::AllEntries);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : entriesOf(folder, QDir::AllEntries)) {
        const QString path = folder + u'/' + name;
        if (isFolder(path)) {
            if (!folders.contains(name))
                std::filesystem::remove_all(QFile::encodeName(path).toStdString());
        } else if (!files.contains(name) || inodeOf(path) != inodeOf(picture + u'/' + kFiles + u'/' + name)) {
            ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
        }
    }
    for (const QString& name : files) {
        if (!QFileInfo(folder + u'/' + name).exists() && !QFileInfo(folder + u'/' + name).isSymLink())
            link(picture + u'/' + kFiles + u'/' + name, folder + u'/' + name);
    }
    for (const QString& name : folders)
        putBack(shadow, folder + u'/' + name);
}

} // namespace

PowerCut::PowerCut(QStringList roots, QString shadow) : shadow_(std::move(shadow))
{
    std::filesystem::remove_all(QFile::encodeName(shadow_).toStdString());
    for (const QString& root : roots) {
        roots_ << QDir::cleanPath(root);
        keepPicturesUnder(shadow_, roots_.back());
    }
}

void PowerCut::watch() const
{
    setFileFaultHook([*this](FileOperation operation, const QString& path) {
        see(operation, path);
        return 0;
    });
}

void PowerCut::see(FileOperation operation, const QString& path) const
{
    if (operation != FileOperation::FlushFolder)
        return;
    const QString folder = QDir::cleanPath(path);
    for (const QString& root : roots_) {
        if (folder == root || folder.startsWith(root + u'/'))
            return keepPicture(shadow_, folder);
    }
}

void PowerCut::cut(const QString& shadow, const QStringList& roots)
{
    for (const QString& root : roots)
        putBack(shadow, QDir::cleanPath(root));
}

} // namespace skrim::test
