#include "platform/SafeFile.h"

#include "platform/FormatText.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QScopeGuard>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace skrim::test {
namespace {

class SafeFile : public testing::Test {
protected:
    ~SafeFile() override { setFileFaultHook({}); }

    QStringList names() const { return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    /// Runs the action on a fresh folder with its first operation failed, then its second, … and last with none.
    void failEachOperation(const std::function<void()>& prepare, const std::function<Status()>& action,
                           const std::function<void(bool succeeded)>& check)
    {
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(failing);
            ASSERT_TRUE(emptyFolder(folder));
            prepare();
            int count = 0;
            setFileFaultHook([&](FileOperation, const QString&) { return count++ == failing ? ENOSPC : 0; });
            const Status status = action();
            setFileFaultHook({});
            EXPECT_EQ(status.errorNumber(), failing < count ? ENOSPC : 0);
            EXPECT_EQ(names().filter(".skrim-tmp"), QStringList());
            check(bool(status));
            if (failing >= count) {
                ASSERT_GT(count, 1);
                return;
            }
        }
    }

    TempDir temp;
    const QString folder = QString::fromStdString(temp.path());
    const QString source = folder + "/source.jpg";
    const QString target = folder + "/target.jpg";
};

TEST_F(SafeFile, AReplacedFileHoldsTheOldBytesOrTheNew)
{
    const auto prepare = [&] {
        makeFile(source, "new");
        makeFile(target, "old");
    };
    const auto check = [&](bool succeeded) {
        EXPECT_TRUE(fileBytes(target) == "new" || (!succeeded && fileBytes(target) == "old"));
    };
    failEachOperation(
        prepare, [&] { return writeFile(target, "new", IfExists::Replace); }, check);
    failEachOperation(
        prepare, [&] { return copyFile(source, target, IfExists::Replace); }, check);
}

TEST_F(SafeFile, AKeptFileTakesBackAReplacement)
{
    // With links, and on a disk that refuses them.
    for (const int linkError : {0, EPERM}) {
        SCOPED_TRACE(linkError);
        const auto takeBack = [&]() -> Status {
            int count = 0;
            if (linkError)
                setFileFaultHook([&](FileOperation, const QString&) { return count++ == 0 ? linkError : 0; });
            KeptFile kept(target);
            setFileFaultHook({});
            if (!kept.status())
                return kept.status();
            if (Status replaced = writeFile(target, "new", IfExists::Replace); !replaced)
                return replaced;
            return kept.putBack(FolderFlush::Now);
        };
        makeFile(target, "old");
        EXPECT_TRUE(takeBack());
        EXPECT_EQ(fileBytes(target), "old");
        EXPECT_EQ(names(), QStringList("target.jpg"));
    }

    failEachOperation(
        [&] { makeFile(target, "old"); },
        [&] {
            KeptFile kept(target);
            if (!kept.status())
                return kept.status();
            Status replaced = writeFile(target, "new", IfExists::Replace);
            return replaced ? kept.putBack(FolderFlush::Now) : replaced;
        },
        [&](bool succeeded) { EXPECT_TRUE(fileBytes(target) == "old" || (!succeeded && fileBytes(target) == "new")); });

    ASSERT_TRUE(emptyFolder(folder));
    KeptFile absent(target);
    EXPECT_TRUE(absent.status());
    makeFile(target, "new");
    EXPECT_TRUE(absent.putBack(FolderFlush::Now));
    EXPECT_EQ(names(), QStringList());
}

TEST_F(SafeFile, ANewFileIsWholeOrAbsent)
{
    failEachOperation([] {}, [&] { return writeFile(target, "new", IfExists::Fail); },
                      [&](bool succeeded) {
                          EXPECT_EQ(readFile(target), succeeded ? std::optional<QByteArray>("new") : std::nullopt);
                      });
}

TEST_F(SafeFile, AMovedFileIsInExactlyOnePlace)
{
    failEachOperation(
        [&] { makeFile(source, "page"); }, [&] { return moveFile(source, target); },
        [&](bool succeeded) { EXPECT_EQ(names(), QStringList(succeeded ? "target.jpg" : "source.jpg")); });
}

TEST_F(SafeFile, MovesAcrossFileSystems)
{
    makeFile(source, "page");
    bool refused = false;
    setFileFaultHook([&](FileOperation operation, const QString&) {
        return operation == FileOperation::Rename && !std::exchange(refused, true) ? EXDEV : 0;
    });
    ASSERT_TRUE(moveFile(source, target));
    EXPECT_EQ(names(), QStringList("target.jpg"));
    EXPECT_EQ(fileBytes(target), "page");
}

TEST_F(SafeFile, NewFilesAndMovesNeverReplace)
{
    makeFile(source, "new");
    makeFile(target, "old");
    EXPECT_EQ(writeFile(target, "new", IfExists::Fail).errorNumber(), EEXIST);
    EXPECT_EQ(copyFile(source, target, IfExists::Fail).errorNumber(), EEXIST);
    EXPECT_EQ(moveFile(source, target).errorNumber(), EEXIST);
    EXPECT_EQ(fileBytes(target), "old");
    EXPECT_EQ(names(), (QStringList{"source.jpg", "target.jpg"}));
}

// A folder whose holder could not be flushed is still there, and its caller may go on using it: the next make of it
// passed it as made, and a power cut could take it with every page flushed into it.
TEST_F(SafeFile, AFolderWhoseHolderWasNotFlushedIsFlushedWhenMadeAgain)
{
    const std::pair<QString, std::function<Status(const QString&)>> makes[] = {
        {"new", makeNewFolder},
        {"with its parents", [](const QString& path) { return makeFolder(path); }},
    };
    for (const auto& [name, make] : makes) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(emptyFolder(folder));
        const QString made = folder + "/run";
        bool refused = false;
        QStringList flushed;
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            if (operation != FileOperation::FlushFolder)
                return 0;
            flushed << path;
            return std::exchange(refused, true) ? 0 : EIO;
        });
        EXPECT_EQ(make(made).errorNumber(), EIO);
        EXPECT_TRUE(QFileInfo(made).isDir());
        flushed.clear();
        EXPECT_TRUE(makeFolder(made + "/pages"));
        EXPECT_EQ(flushed, QStringList({folder, made}));
        flushed.clear();
        EXPECT_TRUE(makeFolder(made + "/pages"));
        EXPECT_EQ(flushed, QStringList());
        setFileFaultHook({});
    }
}

// The folder left unflushed, and the folder that held it, were removed since, as a user deletes a run's folder: a make
// of it again must not fail on the flush of a folder that is no longer there.
TEST_F(SafeFile, AFolderLeftUnflushedAndRemovedSinceIsMadeAgain)
{
    ASSERT_TRUE(makeFolder(folder + "/day"));
    setFileFaultHook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::FlushFolder ? EIO : 0; });
    EXPECT_EQ(makeNewFolder(folder + "/day/run").errorNumber(), EIO);
    setFileFaultHook({});
    ASSERT_TRUE(QDir(folder + "/day").removeRecursively());
    EXPECT_TRUE(makeFolder(folder + "/day/run/pages"));
    EXPECT_TRUE(QFileInfo(folder + "/day/run/pages").isDir());
}

TEST_F(SafeFile, EmptyingFollowsNoLink)
{
    makeFile(folder + "/pages/page.jpg", "page");
    makeFile(folder + "/home/temp/.work", "work");
    ASSERT_TRUE(QFile::link(folder + "/pages", folder + "/home/temp/link"));
    ASSERT_TRUE(QFile::link(folder + "/pages", folder + "/link"));

    EXPECT_FALSE(emptyFolder(folder + "/link/"));
    EXPECT_TRUE(emptyFolder(folder + "/home"));
    EXPECT_TRUE(QDir(folder + "/home").isEmpty());
    EXPECT_EQ(fileBytes(folder + "/pages/page.jpg"), "page");
}

/// Empties `home` while another thread removes, from the last, the files that it first puts into a folder within.
Status emptyWhileAnotherWriterTakesFilesAway(const QString& home)
{
    constexpr int kFiles = 200;
    const auto pathOf = [&](int file) { return QString("%1/temp/reset/%2.jpg").arg(home).arg(file); };
    for (int file = 0; file < kFiles; ++file)
        makeFile(pathOf(file), "");
    std::thread other([&] {
        for (int file = kFiles - 1; file >= 0; --file)
            unlink(QFile::encodeName(pathOf(file)).constData());
    });
    Status emptied = emptyFolder(home);
    other.join();
    return emptied;
}

/// What another writer takes away while a folder is emptied, as the rename at the end of an atomic write takes its
/// temporary name, counts as removed: the removal stopped at it and reported a failure, and the folder kept the rest.
TEST_F(SafeFile, EmptyingGoesOnPastWhatAnotherWriterTakesAway)
{
    const QString home = folder + "/home";
    for (int round = 0; round < 50; ++round) {
        const Status emptied = emptyWhileAnotherWriterTakesFilesAway(home);
        ASSERT_TRUE(emptied) << "round " << round << ": " << emptied.reason().toStdString();
        ASSERT_TRUE(QDir(home).isEmpty());
    }
}

/// Going on past what another writer takes away does not pass over what cannot be removed: a file in a folder that
/// refuses it, as one on a read-only disk or held by the system would, is still told as a failure, while the rest goes.
TEST_F(SafeFile, EmptyingStillTellsWhatCannotBeRemovedWhileAnotherWriterTakesEntriesAway)
{
    const QString home = folder + "/home";
    const QString locked = home + "/locked";
    makeFile(locked + "/page.jpg", "page");
    const int handle = open(QFile::encodeName(locked).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    int flags = 0;
    if (ioctl(handle, FS_IOC_GETFLAGS, &flags) != 0 ||
        (flags |= FS_IMMUTABLE_FL, ioctl(handle, FS_IOC_SETFLAGS, &flags)) != 0) {
        close(handle);
        GTEST_SKIP() << "this file system or user cannot make a folder immutable";
    }
    const auto unlock = qScopeGuard([&] {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(handle, FS_IOC_SETFLAGS, &flags);
        close(handle);
    });
    const Status emptied = emptyWhileAnotherWriterTakesFilesAway(home);
    EXPECT_FALSE(emptied);
    EXPECT_TRUE(emptied.reason().contains(locked)) << emptied.reason().toStdString();
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("locked"));
    EXPECT_TRUE(QFile::exists(locked + "/page.jpg"));
}

TEST_F(SafeFile, TheTrashIsTheUsersEvenBeforeTheirDataFolderExists)
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString workingFolder = QDir::currentPath();
    qputenv("XDG_DATA_HOME", (folder + "/data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(folder + "/working"));
    QDir::setCurrent(folder + "/working");
    makeFile(source, "page");

    QString trashedAs;
    const Status trashed = moveToTrash(source, &trashedAs);
    QDir::setCurrent(workingFolder);
    qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_TRUE(trashed);
    EXPECT_EQ(trashedAs, folder + "/data/Trash/files/source.jpg");
    EXPECT_EQ(fileBytes(trashedAs), "page");
    EXPECT_TRUE(fileBytes(folder + "/data/Trash/info/source.jpg.trashinfo").startsWith("[Trash Info]"));
    EXPECT_TRUE(QDir(folder + "/working").isEmpty());
}

TEST_F(SafeFile, OnlyADeadWritersTemporaryFilesAreStale)
{
    makeFile(folder + "/.skrim-tmp-2000000000-0.jpg", "half");
    // Its writer had the number that this process has now, but started a tick after the boot.
    makeFile(folder + formatText("/.skrim-tmp-%d-0-1.jpg", getpid()), "half");
    AtomicFile inProgress(target, IfExists::Fail);
    // This process wrote it before it started its program again, as a relaunch does, under this or an earlier version.
    const QString ownName = QFileInfo(inProgress.temporaryPath()).fileName();
    const QString beforeRelaunch = ownName.section(u'-', 0, -2) + "-0000000f.jpg";
    const QString ofEarlierVersion = ownName.section(u'-', 0, -2) + ".jpg";
    ASSERT_NE(beforeRelaunch, ownName);
    makeFile(folder + u'/' + beforeRelaunch, "half");
    makeFile(folder + u'/' + ofEarlierVersion, "half");
    removeStaleTemporaryFiles(folder);
    EXPECT_TRUE(inProgress.commit());
    EXPECT_EQ(names(), QStringList("target.jpg"));
}

TEST_F(SafeFile, AFileWhoseFolderIsMovedAwayLeavesNothingBehindThere)
{
    const QString moved = folder + "/moved";
    makeFile(folder + "/pages/kept.jpg", "kept");
    {
        AtomicFile page(folder + "/pages/page.jpg", IfExists::Fail);
        ASSERT_TRUE(page.write("half"));
        ASSERT_TRUE(QDir().rename(folder + "/pages", moved));
        EXPECT_EQ(page.folderNow(), moved);
        EXPECT_EQ(page.commit().errorNumber(), ENOENT);
    }
    EXPECT_EQ(QDir(moved).entryList(QDir::Files | QDir::Hidden), QStringList("kept.jpg"));

    AtomicFile page(moved + "/page.jpg", IfExists::Fail);
    ASSERT_TRUE(page.write("whole") && page.flush());
    ASSERT_TRUE(QDir().rename(moved, folder + "/pages"));
    ASSERT_TRUE(page.commitAs(page.folderNow() + "/page.jpg", IfExists::Fail, FolderFlush::Now));
    EXPECT_EQ(QDir(folder + "/pages").entryList(QDir::Files | QDir::Hidden), (QStringList{"kept.jpg", "page.jpg"}));
    EXPECT_EQ(fileBytes(folder + "/pages/page.jpg"), "whole");
}

// What a writer judges before its work: the file can take the place of nothing, of a file or of a link, which is
// replaced and not followed, in a folder that takes a file. The look leaves nothing behind.
TEST_F(SafeFile, AFileCanBeWrittenInThePlaceOfAFileOrALinkAlone)
{
    makeFile(source, "page");
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/link.pdf"));
    ASSERT_EQ(mkfifo(qPrintable(folder + "/fifo.pdf"), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder + "/folder.pdf"));
    const std::vector<std::pair<QString, int>> cases{
        {target, 0},
        {source, 0},
        {folder + "/link.pdf", 0},
        {folder + "/fifo.pdf", EINVAL},
        {"/dev/zero", EINVAL},
        {folder + "/folder.pdf", EISDIR},
        {source + "/a.pdf", ENOTDIR},
        {folder + "/no/a.pdf", ENOENT},
        // The temporary file's name is short, and only the rename at the end would find it too long.
        {folder + "/" + QString(252, u'a') + ".pdf", ENAMETOOLONG},
    };
    for (const auto& [path, error] : cases) {
        const Status status = checkFileTarget(path);
        EXPECT_EQ(status.errorNumber(), error) << path.toStdString() << ": " << status.reason().toStdString();
        EXPECT_TRUE(status || status.reason().startsWith(path + ": ")) << status.reason().toStdString();
    }
    EXPECT_EQ(names(), (QStringList{"folder.pdf", "link.pdf", "source.jpg"}));
    struct stat fifo {};
    EXPECT_TRUE(lstat(qPrintable(folder + "/fifo.pdf"), &fifo) == 0 && S_ISFIFO(fifo.st_mode));
    EXPECT_EQ(fileBytes(source), "page");
}

// A folder that others may drop files into but not list, as an export's destination may be: the file was written, and
// then said not to be, as its folder could not be opened to be flushed.
TEST_F(SafeFile, AFileIsWrittenIntoAFolderThatMayNotBeListed)
{
    const QString drop = folder + "/drop";
    ASSERT_TRUE(QDir().mkdir(drop));
    ASSERT_EQ(chmod(qPrintable(folder), 0711), 0);
    ASSERT_EQ(chmod(qPrintable(drop), 0733), 0);
    makeFile(drop + "/old.pdf", "old");
    ASSERT_EQ(chmod(qPrintable(drop + "/old.pdf"), 0666), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // One who is not the folder's owner; one who may read every folder would not be kept out.
        const bool isRoot = geteuid() == 0;
        if (isRoot &&
            (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
            _exit(100);
        if (!isRoot && chmod(qPrintable(drop), 0333) != 0)
            _exit(101);
        const Status made = writeFile(drop + "/new.pdf", "new", IfExists::Fail);
        const Status replaced = writeFile(drop + "/old.pdf", "whole", IfExists::Replace);
        _exit(made.errorNumber() != 0 ? 1 : replaced.errorNumber() != 0 ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(chmod(qPrintable(drop), 0755), 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fileBytes(drop + "/new.pdf"), "new");
    EXPECT_EQ(fileBytes(drop + "/old.pdf"), "whole");
    EXPECT_EQ(QDir(drop).entryList(QDir::Files | QDir::Hidden), (QStringList{"new.pdf", "old.pdf"}));
}

TEST_F(SafeFile, OnlyARegularFileOfAPlausibleSizeIsRead)
{
    makeFile(source, "page");
    ASSERT_EQ(mkfifo(qPrintable(folder + "/fifo"), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/zero.jpg"));
    ASSERT_TRUE(QFile::link(source, folder + "/link.jpg"));
    {
        QFile sparse(folder + "/huge.jpg");
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(kMaxReadBytes + 1));
    }

    // On a thread of its own, left behind if it blocks, so that such a reader fails the test instead of hanging it.
    std::packaged_task<QStringList()> task([folder = folder, target = target] {
        QStringList refused;
        for (const QString name : {"fifo", "zero.jpg", "absent.jpg"}) {
            const std::optional<QByteArray> bytes = readFile(folder + '/' + name);
            const Status copied = copyFile(folder + '/' + name, target, IfExists::Replace);
            if (!bytes && !copied)
                refused += name;
        }
        // A copy may be larger: an export is.
        if (!readFile(folder + "/huge.jpg"))
            refused += "huge.jpg";
        return refused;
    });
    std::future<QStringList> reads = task.get_future();
    std::thread(std::move(task)).detach();
    ASSERT_EQ(reads.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(reads.get(), QStringList({"fifo", "zero.jpg", "absent.jpg", "huge.jpg"}));
    EXPECT_FALSE(QFile::exists(target));

    QByteArray bytes;
    EXPECT_EQ(readFile(source, bytes, 3).reason(), source + ": 4 bytes, more than any file that is read whole");
    EXPECT_EQ(readFile(folder + "/link.jpg"), "page");
    // Its size is 0 to the system, and it still has content.
    EXPECT_TRUE(readFile("/proc/self/stat").value_or(QByteArray()).startsWith(QByteArray::number(getpid())));
}

} // namespace
} // namespace skrim::test
