#include "image_service/engine/UnwrittenFiles.h"

#include <mutex>

namespace skrim::engine {
namespace {

std::mutex unwrittenMutex;
std::vector<UnwrittenFile> unwritten;

} // namespace

FileNotWritten::FileNotWritten(QString path, const Status& status)
    : std::runtime_error(status.reason().toStdString()), path(std::move(path)), errorNumber(status.errorNumber())
{
}

void noteUnwritten(const std::exception& error)
{
    if (const auto* file = dynamic_cast<const FileNotWritten*>(&error)) {
        const std::scoped_lock lock(unwrittenMutex);
        unwritten.push_back({file->path, file->errorNumber});
    }
}

std::vector<UnwrittenFile> takeUnwrittenFiles()
{
    const std::scoped_lock lock(unwrittenMutex);
    return std::exchange(unwritten, {});
}

} // namespace skrim::engine
