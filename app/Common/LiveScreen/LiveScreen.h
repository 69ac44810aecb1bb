#pragma once

#include <QString>

class QHBoxLayout;

/// What the scanning screen and the video booth have in common.
namespace skrim {

class SKUVCManager;

/// An empty row of controls above or below the live picture.
QHBoxLayout* makeLiveBar(int heightPx);

/// What the user should check while there is no live picture.
QString waitingHint(const SKUVCManager& session);

} // namespace skrim
