#pragma once

#include "app/Common/CustomizeView/GivingWay.h"

#include <QWidget>

namespace skrim {

class PenView;
class SKButton;

/// The pen's five colours, from the setting "LabelColor", and the button that clears the drawing.
class PenBar : public QWidget {
    Q_OBJECT

public:
    explicit PenBar(PenView& pen, QWidget* parent = nullptr);

    /// The clearing of the drawing, which may show its icon alone where the bar is short of room.
    QList<GivingControl> givingInTurn() const;

private:
    SKButton* clearButton_;
};

} // namespace skrim
