#pragma once

#include "app/Scanner/Editor/Rotate/Rotation.h"

#include <QWidget>

namespace skrim {

class SKTextField;

/// The five fixed turns and flips, and a free angle that is typed or stepped.
class SKRotatePanelView : public QWidget {
    Q_OBJECT

public:
    explicit SKRotatePanelView(QWidget* parent = nullptr);

signals:
    void stepChosen(skrim::RotateStep step);

private:
    QWidget* makeAngleRow();
    void freeRotateAction(int stepDeg);
    void angleTyped();
    void sendAngle(const QString& text);

    SKTextField* angleInput_;
    /// The angle last applied, which typing does not send again.
    QString beforeValue_ = "0";
};

} // namespace skrim
