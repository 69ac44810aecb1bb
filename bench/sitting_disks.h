#pragma once

#include <QString>
#include <QStringList>

namespace skrim::sitting {

/// Memory disks (tmpfs) mounted on folders of the sitting's home, which takes root; each still mounted is let go when
/// this goes. For the sitting's thread alone.
class MemoryDisks {
public:
    MemoryDisks() = default;
    ~MemoryDisks();
    MemoryDisks(const MemoryDisks&) = delete;
    MemoryDisks& operator=(const MemoryDisks&) = delete;

    /// A disk of `bytes` on `folder`, made where it is missing. Throws where none can be mounted.
    void mount(const QString& folder, qint64 bytes);
    /// The same, but false where none can be mounted.
    bool tryMount(const QString& folder, qint64 bytes);
    void unmount(const QString& folder);

private:
    /// The newest first.
    QStringList mounted_;
};

/// A folder's disk all but full: a hidden file there takes all its room but `room` bytes, and goes with this, or when
/// the room is given back. Throws where the disk cannot be measured or filled.
class Filler {
public:
    Filler(const QString& folder, qint64 room);
    ~Filler() { giveBack(); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

    /// The file grown until no more than `room` bytes are left beside it; never shrunk.
    void leave(qint64 room);
    void giveBack();

private:
    const QString folder_;
    const QString file_;
};

} // namespace skrim::sitting
