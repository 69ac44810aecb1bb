#pragma once

#include "app/Common/Marking/SKMarkingView.h"

namespace skrim {

/// The box of the selection mode. It shows a lifted piece of the page in the box, and white where the piece came from.
class SelectionOverlay : public SKMarkingView {
public:
    SelectionOverlay();

    /// `originPx` is where the piece lay. A null piece shows nothing but the box.
    void setLifted(const QImage& piece, const QRect& originPx);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLifted();

    QImage piece_;
    /// The piece at the size at which its origin is shown, so that dragging it is quick and its letters are smooth.
    QImage reduced_;
    QRect originPx_;
};

} // namespace skrim
