#include "app/Common/Foundation/SKLock.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

namespace skrim {
namespace {

/// Misuse of the lock is a fault of the program: carrying on would run unguarded or hang for good.
void checked(int status, const char* operation)
{
    if (status == EDEADLK)
        qFatal("SKLock: %s by the thread that holds it", operation);
    if (status == EPERM)
        qFatal("SKLock: %s by a thread that does not hold it", operation);
    if (status != 0)
        qFatal("SKLock: %s failed: %s", operation, std::strerror(status));
}

} // namespace

SKLock::SKLock()
{
    // The error-checking kind reports what the plain kind leaves undefined: a second take, or a foreign release.
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ERRORCHECK);
    checked(pthread_mutex_init(&mutex_, &attributes), "made");
    pthread_mutexattr_destroy(&attributes);
}

SKLock::~SKLock()
{
    pthread_mutex_destroy(&mutex_);
}

void SKLock::lock()
{
    checked(pthread_mutex_lock(&mutex_), "taken");
}

void SKLock::unlock()
{
    checked(pthread_mutex_unlock(&mutex_), "released");
}

bool SKLock::tryLock()
{
    const int status = pthread_mutex_trylock(&mutex_);
    if (status == EBUSY)
        return false;
    checked(status, "tried");
    return true;
}

std::unique_ptr<SKLocking> SKLockCreate()
{
    return std::make_unique<SKLock>();
}

} // namespace skrim
