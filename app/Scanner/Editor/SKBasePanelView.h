#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QVBoxLayout;

namespace skrim {

class SKButton;

/// The frame of every side panel of the editor: a title, a column that scrolls, then Cancel and the primary button.
/// It fades in when it is shown.
class SKBasePanelView : public QWidget {
    Q_OBJECT

public:
    explicit SKBasePanelView(const QString& title);

    /// These add to the column, from the top.
    void add(QWidget* widget);
    void addHeading(const QString& text);
    void addHint(const QString& text);

    /// Puts a button of full width above the other two.
    void addFooterButton(SKButton* button);
    /// Named "editorCancel" and "editorConfirm".
    SKButton* cancelButton() const { return cancel_; }
    SKButton* confirmButton() const { return confirm_; }

    /// Escape cancels and Return confirms, as in a sheet, from wherever in the screen they were pressed: Return on one
    /// of the panel's buttons presses that one, and in a text field it is the field's. False for a key not taken.
    bool takeKey(QKeyEvent* event);
    /// Gives the keyboard to the first control of the column, or else to Cancel.
    void focusFirstControl();

protected:
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* column_;
    QVBoxLayout* footer_;
    SKButton* cancel_;
    SKButton* confirm_;
};

/// An explanation in a panel, set in like the controls around it.
QLabel* makePanelHint(const QString& text);

} // namespace skrim
