// Linked into every program of the tsan preset, but into no shared library: the sanitizer finds the clone that it
// calls in turn as the next one after itself, which must be the system's.

#include <linux/sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int __interceptor_clone(int (*function)(void*), void* stack, int flags, void* argument, pid_t* parentTid,
                                   void* tls, pid_t* childTid);

/// QProcess starts a program as spawning does, with a clone that shares the parent's memory until the exec. The
/// sanitizer takes every clone for a fork and keeps the books of a forked child in it: on shared memory those are the
/// books of the parent's thread, which from then on ignore that thread's reads, writes and locks. Nothing that the
/// thread hands over afterwards is seen, and what it wrote before is reported as a race on whichever thread reads it
/// next. Such a child runs on a copy here, as the services' own start does; it tells of a failed exec by a pipe, and
/// threads, which share memory by design, are left alone.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto* const parentTid = va_arg(rest, pid_t*);
    void* const tls = va_arg(rest, void*);
    auto* const childTid = va_arg(rest, pid_t*);
    va_end(rest);
    if ((flags & CLONE_THREAD) == 0)
        flags &= ~CLONE_VM;
    return __interceptor_clone(function, stack, flags, argument, parentTid, tls, childTid);
}
