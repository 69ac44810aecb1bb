#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace skrim {

/// The folder that new pages go to. Main thread.
class TargetFolder {
public:
    using Clock = std::function<QDateTime()>;

    explicit TargetFolder(Clock now = &QDateTime::currentDateTime) : now_(std::move(now)) {}

    /// Chosen anew when unset or gone: a new folder named by the time, inside the user's image folder. A clock put
    /// back to the second of an earlier folder gives the first later second whose name is free, so that no run writes
    /// into another's folder. If that cannot be made, its path is answered all the same, and the pages for it fail
    /// where the user hears of it.
    QString userSelectedDirectory();

    /// Makes the folder if need be. One that cannot be read and written, like the empty text, unsets it.
    void setUserSelectedDirectory(const QString& path);

    /// Unsets it when it is the image folder itself, so that the next page starts a folder of its own.
    void suitableCreateFolder();

    /// As it stands, without choosing or making one. May be empty.
    const QString& current() const { return path_; }

private:
    Clock now_;
    QString path_;
};

} // namespace skrim
