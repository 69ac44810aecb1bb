#pragma once

#include <QString>

/// The lock that makes a program the only one of its kind on a folder. It is held until the process ends, however it
/// ends, and through a start again in place: the program that the process runs next finds it held, so that no other
/// program can take it in between.
namespace skrim::instance_lock {

/// Whether this process holds the lock on `path`: taken now, or handed on by the program that it replaced. Where the
/// file cannot be made, as in a folder that cannot be written or made, the lock is taken in its place on a file of the
/// user's runtime folder named after that place, else on the nearest folder of the user's. With none, it answers true,
/// as nothing else could hold it either.
bool take(const QString& path);

/// Where a socket at `path`, beside the lock, cannot be made, as in a state folder that cannot be written: the one of
/// the user's runtime folder that stands in for it, named after its place as the lock is; empty without such a folder.
QString socketInRuntimeFolder(const QString& path);

/// Keeps the lock that `take` holds open through the next exec of `program`, and tells the new program where it is;
/// only where `program` is the very file that this process runs. Another file at its path, as a package upgrade leaves
/// it, may be a build that looks for no lock handed on: it would find the lock held, and quit as a second program. So
/// it is given none and takes the lock itself, once this process has let it go at the exec.
void handOnAtExec(const QString& program);

/// Undoes `handOnAtExec` once the exec has failed: the process goes on, and what it starts is given neither.
void keepAfterFailedExec();

} // namespace skrim::instance_lock
