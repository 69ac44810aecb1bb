#pragma once

#include <QString>

/// The lock that makes a program the only one of its kind on a folder. It is held until the process ends, however it
/// ends, and through a start again in place: the program that the process runs next finds it held, so that no other
/// program can take it in between.
namespace skrim::instance_lock {

/// Whether this process holds the lock on `path`: taken now, or handed on by the program that it replaced. A lock that
/// cannot be made on that folder at all answers true, as nothing else could hold it either.
bool take(const QString& path);

/// Keeps the lock that `take` holds open through the next exec, and tells the new program where it is.
void handOnAtExec();

/// Undoes `handOnAtExec` once the exec has failed: the process goes on, and what it starts is given neither.
void keepAfterFailedExec();

} // namespace skrim::instance_lock
