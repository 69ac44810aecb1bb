#pragma once

#include "platform/Status.h"

#include <QSize>

namespace skrim {

struct StillPreparation {
    QString originalPath;
    /// Empty where the helper has checked the pair's sizes already.
    QString laserPath;
    /// What the original is to measure, after its turn.
    QSize stillSize;
    int turnDegrees = 0; ///< Counter-clockwise.
    /// The share of the width and of the height that is cut from the border, half on each side.
    double frameCropRatio = 0;
    bool alwaysRedraw = false;
};

/// Checks a still pair, and redraws its original in place if that has to be turned, cropped or scaled. Otherwise only
/// the original's header is read. Any thread.
Status prepareStill(const StillPreparation& still);

} // namespace skrim
