#pragma once

#include "protocol/LexioProtocol.h"

#include <stop_token>

namespace skrim::lexio {

using ShowMessage = std::function<void(Code, const QString& message)>;

/// Reads the pages, several at a time, and writes the document. Reports in order, on the calling thread, up to `Ended`.
/// A job that is cancelled before its document is in place writes nothing and returns without that message.
void runRecognitionJob(const Job& job, std::stop_token cancelled, const ShowMessage& showMessage);

} // namespace skrim::lexio
