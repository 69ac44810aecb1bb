#pragma once

#include <pthread.h>

#include <memory>

namespace skrim {

/// A lock as its holders see it: `lock`, `unlock` and `tryLock`, and so usable with `std::scoped_lock` and
/// `std::unique_lock`. Holders keep it through this interface, never through the class.
class SKLocking {
public:
    virtual ~SKLocking() = default;
    /// Waits, asleep, for as long as another thread holds it.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    /// Takes it if it is free; answers at once.
    [[nodiscard]] virtual bool tryLock() = 0;

    // The spelling of the standard library's lock guards.
    [[nodiscard]] bool try_lock() { return tryLock(); }
};

/// The application's mutual-exclusion lock: neither recursive nor fair. The thread that took it releases it, and no
/// thread takes it twice; either mistake ends the program with a message rather than leaving it deadlocked or
/// unguarded. Any thread.
class SKLock final : public SKLocking {
public:
    SKLock();
    ~SKLock() override;
    SKLock(const SKLock&) = delete;
    SKLock& operator=(const SKLock&) = delete;

    void lock() override;
    void unlock() override;
    [[nodiscard]] bool tryLock() override;

private:
    pthread_mutex_t mutex_;
};

/// A new lock, free, owned by the caller.
[[nodiscard]] std::unique_ptr<SKLocking> SKLockCreate();

} // namespace skrim
