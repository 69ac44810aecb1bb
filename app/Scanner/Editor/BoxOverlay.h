#pragma once

#include <QRect>

namespace skrim {

class SKMarkingView;
class SKPreviewView;

/// Lays the boxes over the previewed picture, in its pixels. The preview takes the view. Dragging with Ctrl pans.
void showBoxOverlay(SKPreviewView& preview, SKMarkingView* boxes);

/// A box in whole pixels, inside the picture; empty when there is none. Moving a box never changes this size.
QRect boxInPixels(const SKMarkingView& boxes, qsizetype index = 0);

} // namespace skrim
