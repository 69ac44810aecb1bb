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

/// A folder's disk all but full: a hidden file there, `name`, takes all its room but `room` bytes, and goes with this,
/// or when the room is given back. Throws where the disk cannot be measured or filled.
class Filler {
public:
    Filler(const QString& folder, qint64 room, const QString& name = ".filler");
    ~Filler() { giveBack(); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

    /// The file grown until no more than `room` bytes are left beside it; never shrunk.
    void leave(qint64 room);
    void giveBack();

    /// The room left beside the file.
    qint64 room() const;

private:
    const QString folder_;
    const QString file_;
};

/// A folder's disk that fills slowly as the book grows, as other programs fill the disk of a long sitting: the room
/// that it had at first shrinks in step with the pages listed, and none is left from nine tenths of the book on. The
/// room comes back when this goes.
class FillingDisk {
public:
    FillingDisk(const QString& folder, qsizetype pages);

    /// The room shrunk for `listed` pages.
    void follow(qsizetype listed);

private:
    const qsizetype pages_;
    Filler filler_;
    const qint64 room_;
};

} // namespace skrim::sitting
