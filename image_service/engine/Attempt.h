#pragma once

#include "image_service/engine/UnwrittenFiles.h"
#include "image_service/engine/WantOfMemory.h"
#include "platform/Log.h"

namespace skrim::engine {

/// Runs `work`. If it throws, logs `failureText` with the cause, notes a want of memory or a file not written, and
/// answers false.
template <class Work>
bool attempt(const QString& failureText, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logError("%@ (%@)", failureText, QString::fromUtf8(error.what()).trimmed());
        noteFailure(error);
        noteUnwritten(error);
    } catch (...) {
        logError("%@", failureText);
    }
    return false;
}

} // namespace skrim::engine
