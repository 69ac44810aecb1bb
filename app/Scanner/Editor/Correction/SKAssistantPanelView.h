#pragma once

#include "app/Scanner/Editor/Correction/LaserEditing.h"

#include <QWidget>

class QLabel;

namespace skrim {

class SKAssistIconView;
class SKButton;
class SKRadioButton;

/// Chooses what is corrected on a spread: its centre line or one of its laser lines, whose points are then moved or
/// drawn anew; or, `byEdges` for a spread without laser lines, one of its seven page edges. Nothing is chosen at first.
class SKAssistantPanelView : public QWidget {
    Q_OBJECT

public:
    explicit SKAssistantPanelView(bool byEdges = false, QWidget* parent = nullptr);

signals:
    /// Also when "draw anew" is pressed again.
    void editingChosen(const skrim::LaserEditing& editing);

private:
    QWidget* makeLaserGroup(bool byEdges);
    QLayout* makeLinePicker();
    void choose(const LaserEditing& editing);
    void showChoice();

    LaserEditing editing_;
    QLabel* middleLineLabel_;
    QList<SKRadioButton*> lineRadios_;
    SKAssistIconView* edgePicker_ = nullptr;
    QLabel* pointMoveHint_ = nullptr;
    QLabel* redrawHint_ = nullptr;
    SKButton* pointMoveButton_;
    SKButton* redrawPointButton_;
    QWidget* laserGroup_;
};

} // namespace skrim
