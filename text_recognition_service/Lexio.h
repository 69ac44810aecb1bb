#pragma once

#include "platform/WorkQueue.h"
#include "protocol/LexioProtocol.h"

#include <stop_token>

namespace skrim::lexio {

/// The service's end of the protocol. Jobs run one at a time on a thread of their own, so that a cancel gets through.
class Lexio {
public:
    explicit Lexio(UniqueFd socket);

    /// Returns when the application has gone. A job that is still running then is cancelled.
    void serve();

private:
    void addTaskWithFilePaths(const Job& job);
    void cancelCurrentOCR();

    Channel channel_;
    std::stop_source cancel_;
    WorkQueue jobs_{"job"};
};

} // namespace skrim::lexio
