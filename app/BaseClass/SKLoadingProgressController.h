#pragma once

#include "app/Common/CustomizeView/SKSheet.h"

#include <functional>

namespace skrim {

class SKProgressIndicator;

/// Counts the restored pages as they are processed, and closes after the last. Cancelling gives up the rest and empties
/// the list; the sheet says so, and in which folders the pages already on the disk stay.
class SKLoadingProgressController : public SKSheet {
    Q_OBJECT

public:
    explicit SKLoadingProgressController(QWidget* parent);

    void reject() override;

private:
    void showCount();

    qsizetype finishedCount_ = 0;
    SKProgressIndicator* progressBar_;
    QLabel* percentageLabel_;
};

/// If an earlier run left its list behind, asks whether to restore it and does so. `done` runs once the list is settled
/// either way, and not at all when there was nothing to ask.
void offerRestore(QWidget* parent, std::function<void()> done);

} // namespace skrim
