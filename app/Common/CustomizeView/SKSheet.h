#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace skrim {

class SKButton;

/// The frame of every dialog: a title band, the content, then Cancel and the primary button. Escape cancels and Return
/// confirms, unless a `CloseBlocker` holds the sheet. Make it with `new`, fill it and `open()` it: it is modal to its
/// parent's window, never blocks, and deletes itself once it has closed. `finished` tells of that, once.
class SKSheet : public QDialog {
    Q_OBJECT

public:
    SKSheet(const QString& title, QWidget* parent);

    void setTitle(const QString& title);
    QVBoxLayout* contentLayout() const { return content_; }
    /// The free part of the button row, to the left of Cancel.
    QHBoxLayout* footerLayout() const { return footer_; }
    /// Named "cancel" and "confirm". Hide, disable or retitle them as needed.
    SKButton* cancelButton() const { return cancel_; }
    SKButton* confirmButton() const { return confirm_; }
    /// Named "close": the cross in the title band, which cancels.
    SKButton* closeButton() const { return close_; }

    void open() override;
    /// Cancel, the cross, Escape and the desktop's close all arrive here.
    void reject() override;
    void done(int result) override;

protected:
    /// The primary button was pressed. Closes the sheet unless overridden.
    virtual void confirmAction() { accept(); }
    /// The points by which the sheet at its least height would run on below its window's screen, as on a laptop of
    /// 1366 × 768 at 125 %: what its content has to give up there, before it opens, to keep its buttons in reach.
    int heightBeyondScreen() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeTitleBand();
    QLayout* makeButtonRow();
    void lieOver(QWidget* window);
    /// The size the content asks for, within the screen's room.
    QSize fittedSize(const QWidget* window) const;
    /// The room that the desktop leaves free on the window's screen.
    static QSize screenRoom(const QWidget* window);
    void centreOverParent();
    void putButtonsLastInTabOrder();
    /// The keys belong to the dialog that lies over the sheet, or else to the sheet.
    void giveKeysToTopmost();

    QLabel* title_;
    SKButton* close_;
    SKButton* cancel_;
    SKButton* confirm_;
    QVBoxLayout* content_;
    QHBoxLayout* footer_;
    bool done_ = false;
};

} // namespace skrim
