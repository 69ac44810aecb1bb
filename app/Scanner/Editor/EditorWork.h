#pragma once

#include "platform/Status.h"
#include "platform/WorkQueue.h"

class QWidget;

/// What all editor tools need for work that takes a while. Main thread.
namespace skrim {

class SkrimScannerHUD;

/// It outlives the tools, so that leaving a mode never waits for a job that is stuck behind a page in the service.
WorkQueue& editorQueue();

/// Covers the screen's whole window until it is dismissed.
SkrimScannerHUD* showBusy(QWidget& screen);

/// Says what did not happen, and under it why.
void warnOfFailure(QWidget& screen, const QString& message, const Status& status = {});

void fadeIn(QWidget& view, int durationMs);

} // namespace skrim
