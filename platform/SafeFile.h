#pragma once

#include "platform/Status.h"
#include "platform/UniqueFd.h"

#include <QByteArray>

#include <sys/types.h>

#include <functional>
#include <optional>

/// Every write of a page, a journal, an export or the settings goes through here. A file is whole or absent, and is on
/// the disk when success is reported. Any thread.
namespace skrim {

/// What to do when the target exists.
enum class IfExists {
    Fail,    ///< With EEXIST. After any failure, nothing new is at the target.
    Replace, ///< Atomically. After a failure, the target holds the old bytes or the new ones.
};

enum class FileAccess { Default, OwnerOnly };

/// A rename is quick and waiting for the disk is not. With `Later`, the caller owes a `flushFolder`: once for many
/// moves, or on another thread.
enum class FolderFlush { Now, Later };

/// A file that appears under its name only when it is whole. Until `commit` it is a hidden temporary file in the
/// target's folder, with the target's extension; without a successful commit that file is removed.
class AtomicFile {
public:
    AtomicFile(QString path, IfExists ifExists, FileAccess access = FileAccess::Default);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// The first failure so far. Once there is one, `write` and `commit` return it.
    const Status& status() const { return status_; }

    /// For libraries and programs that write by name.
    const QString& temporaryPath() const { return temporaryPath_; }
    /// Where the target's folder is now, which the user may have moved or renamed while the file was written; empty
    /// once it has been removed. The temporary file went with it, and is still flushed, named and removed there; with
    /// the folder removed, it is flushed and named from what is still open of it.
    QString folderNow() const;

    Status write(QByteArrayView bytes);
    Status commit();

    /// `commit` in two steps, for a file that a worker writes and whose name is settled afterwards: `flush` ends the
    /// writing, and `commitAs` names the file. After a failure of `commitAs`, another name may be tried.
    Status flush();
    Status commitAs(const QString& path, IfExists ifExists, FolderFlush folderFlush);

private:
    QString temporaryName() const;
    QString heldTemporaryPath() const;

    QString path_;
    IfExists ifExists_;
    QString temporaryPath_;
    UniqueFd folder_;
    UniqueFd file_;
    bool ownsTemporaryFile_ = false;
    bool isNameless_ = false; ///< Flushed, with no name left: committed as a copy of `file_`.
    Status status_;
};

/// The bytes that a file has now, kept aside in its folder so that a replacement of it can be taken back. The aside
/// file goes with this, unless it has been put back. A file that is not there is kept as absent.
class KeptFile {
public:
    explicit KeptFile(QString path);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    const Status& status() const { return status_; }

    /// Where the kept bytes lie while they are kept; empty when the file was absent.
    QString asidePath() const { return ownsAsideFile_ ? asidePath_ : QString(); }

    /// Atomically replaces what the file holds by then with the kept bytes, or removes it when it was absent.
    Status putBack(FolderFlush folderFlush);

private:
    QString path_;
    QString asidePath_;
    bool ownsAsideFile_ = false;
    Status status_;
};

/// A system call's failure on `path`, with the system's reason: the form of every failure of these functions.
Status systemFailure(const QString& path, int errorNumber);

Status writeFile(const QString& path, QByteArrayView bytes, IfExists ifExists, FileAccess access = FileAccess::Default);
/// Copies only a regular file, as `readFile` reads one, but of any size.
Status copyFile(const QString& from, const QString& to, IfExists ifExists);

/// Never replaces, and works across file systems. After a failure the file is where it was.
Status moveFile(const QString& from, const QString& to, FolderFlush folderFlush = FolderFlush::Now);
/// Atomically puts the file in the place of `to`, whatever that holds; within one file system.
Status moveOver(const QString& from, const QString& to, FolderFlush folderFlush = FolderFlush::Now);
Status flushFolder(const QString& folder);

/// A file that is not there counts as removed.
Status removeFile(const QString& path);
/// Into the user's Trash, whose files folder keeps it under `trashedAs`, a name of the Trash's choosing, and whose info
/// folder beside it says where it came from.
Status moveToTrash(const QString& path, QString* trashedAs = nullptr);

/// With its parents, which are on the disk when success is reported. `OwnerOnly` also tightens a folder that exists.
Status makeFolder(const QString& path, FileAccess access = FileAccess::Default);
/// A folder that was not there: fails with EEXIST when anything is at the path, as another run's folder of the same
/// name. The folder that holds it must be there; it is flushed.
Status makeNewFolder(const QString& path);
/// Whether files may be made in a folder. A failure gives the system's reason, which tells a disk that is read-only
/// from a folder that the user may not write to.
Status checkWritableFolder(const QString& path);
/// Whether a file may take the place of what stands at `path`, which is to be nothing, a regular file or a link
/// (replaced, not followed), and not a folder, a FIFO or a device, under a name that is not too long for its disk.
Status checkReplaceable(const QString& path);
/// For a writer whose file is long in the making, before the work: `checkReplaceable`, and whether the folder takes a
/// file, tried by making one there, which is removed.
Status checkFileTarget(const QString& path);

/// Removes all that a folder holds, but the entries that `keep` is given by path and answers true for. Symbolic links
/// are removed, never followed; a folder that is one is refused.
Status emptyFolder(const QString& path, const std::function<bool(const QString& entry)>& keep = {});

/// Removes the temporary files that a process which no longer runs left in a folder, also where a later process has
/// been given the writer's number.
void removeStaleTemporaryFiles(const QString& folder);
/// Removes this process's own temporary files in a folder: for a writer that gives its work up and ends.
void removeOwnTemporaryFiles(const QString& folder);
/// Whether `name`, a file's name without its folder, is that of a temporary file that the process `writer` makes.
bool isTemporaryFileOf(const QString& name, pid_t writer);

/// No page, import or setting is larger. A file that says it is, or grows past it while read, is refused.
inline constexpr qint64 kMaxReadBytes = qint64(1) << 30;

/// The whole of a regular file. Anything else in its place, such as a FIFO or a link to a device, is refused without
/// waiting for it, and so is a file above `maxBytes`; a refusal is logged with the path. A file that is not there is
/// not logged.
Status readFile(const QString& path, QByteArray& bytes, qint64 maxBytes = kMaxReadBytes);
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes = kMaxReadBytes);
/// For a reader that takes only part of a file: opens it as `readFile` does, and gives its size.
UniqueFd openRegularFile(const QString& path, Status& status, qint64* size = nullptr);
/// A path that opens again the very file that `file` holds, for a reader that takes only paths. Whatever is put in the
/// file's place afterwards, it is not read.
QString heldPath(const UniqueFd& file);

enum class FileOperation { Create, Write, Flush, Rename, FlushFolder, Remove, MakeFolder };

/// For tests: asked before each operation; a result other than 0 fails it with that error number.
using FileFaultHook = std::function<int(FileOperation, const QString& path)>;
/// `OneAtATime` asks it for one operation after another, whichever thread makes them, so that it may count them. A
/// hook that holds some operations, as a slow disk holds them, asks for `Concurrently`: the others go on meanwhile.
enum class HookCalls { OneAtATime, Concurrently };
void setFileFaultHook(FileFaultHook hook, HookCalls calls = HookCalls::OneAtATime);

} // namespace skrim
