#pragma once

#include "platform/Log.h"

namespace skrim::engine {

/// Runs `work`. If it throws, logs `failureText` with the cause and answers false.
template <class Work>
bool attempt(const QString& failureText, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logError("%@ (%@)", failureText, QString::fromUtf8(error.what()).trimmed());
    } catch (...) {
        logError("%@", failureText);
    }
    return false;
}

} // namespace skrim::engine
