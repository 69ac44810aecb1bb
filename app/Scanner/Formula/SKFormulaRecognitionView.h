#pragma once

#include "app/Scanner/Editor/SKBasePanelView.h"

namespace skrim {

/// The panel beside the formula boxes: how many there are, the account with its allowance, and the way to the tasks.
class SKFormulaRecognitionView : public SKBasePanelView {
    Q_OBJECT

public:
    explicit SKFormulaRecognitionView(int capacity);

    void setBoxCount(qsizetype count);

signals:
    void showPersonView();
    void showBackgroundTasks();

private:
    void showAccount();

    const int capacity_;
    QLabel* boxCount_;
    SKButton* account_;
    QLabel* allowance_;
};

/// What stands in its place until the user has signed in.
class SKLoginRegisterView : public SKBasePanelView {
    Q_OBJECT

public:
    SKLoginRegisterView();

signals:
    void showLoginView();
    void showRegisterView();

private:
    void addWay(SKButton* button, void (SKLoginRegisterView::*signal)());
};

} // namespace skrim
