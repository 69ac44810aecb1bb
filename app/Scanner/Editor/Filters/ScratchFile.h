#pragma once

#include "app/Common/Foundation/AppFolders.h"

#include <QFile>

namespace skrim {

/// A name in the reset folder that nothing has had before, so that a job which fails cannot pass off an older file as
/// its result. The file, if one was made, goes with this object.
class ScratchFile {
public:
    ScratchFile() = default;
    ~ScratchFile() { QFile::remove(path_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const QString& path() const { return path_; }

private:
    const QString path_ = appRandomResetPath();
};

} // namespace skrim
