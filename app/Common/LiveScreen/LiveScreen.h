#pragma once

#include <QString>

class QHBoxLayout;

/// What the scanning screen and the video booth have in common.
namespace skrim {

class SKScannerLoadingView;
class SKUVCManager;

/// An empty row of controls above or below the live picture.
QHBoxLayout* makeLiveBar(int heightPx);

/// What the user should check while there is no live picture, and whether the picture may still come without them.
struct WaitingHint {
    QString text;
    /// The helper is missing or refuses, or the scanner never started sending: nothing comes until the user acts.
    bool userMustAct = false;
};
WaitingHint waitingHint(const SKUVCManager& session);

/// Puts the hint on the waiting view: a turning ring while the picture may still come, the advice alone when not.
void showWaitingHint(SKScannerLoadingView& view, const WaitingHint& hint);

} // namespace skrim
