#pragma once

#include "app/Scanner/Editor/Correction/SKAssistView.h"

namespace skrim {

/// The outline of a flat page, with a handle on each corner and in the middle of each side.
class CornerAssistView : public SKAssistView {
public:
    CornerAssistView(const PageParamModel& page, QSize stillSize) : SKAssistView(page, stillSize) {}

protected:
    QList<Handle> handles() const override;
    void paintLines(QPainter& painter) const override;
    DragStep dragHandle(qsizetype index, QPointF from, QPointF to) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool isInside(QPointF viewPoint) const;
    bool moveSide(qsizetype side, QPointF shift);

    bool cornersChecked_ = false;
};

} // namespace skrim
