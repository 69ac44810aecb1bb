#pragma once

#include <QString>

namespace skrim {

/// The folder that new pages go to. Main thread.
class TargetFolder {
public:
    /// Chosen anew when unset or gone: a new folder named by the time, inside the user's image folder. If that cannot
    /// be made, its path is answered all the same, and the pages for it fail where the user hears of it.
    QString userSelectedDirectory();

    /// Makes the folder if need be. One that cannot be read and written, like the empty text, unsets it.
    void setUserSelectedDirectory(const QString& path);

    /// Unsets it when it is the image folder itself, so that the next page starts a folder of its own.
    void suitableCreateFolder();

    /// As it stands, without choosing or making one. May be empty.
    const QString& current() const { return path_; }

private:
    QString path_;
};

} // namespace skrim
