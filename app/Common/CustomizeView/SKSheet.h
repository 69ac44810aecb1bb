#pragma once

#include <QDialog>

#include <optional>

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
    /// On a screen too short for the sheet at its least height, as a laptop of 1366 × 768 at 125 %: the content gives
    /// up `beyondPx` points to keep the buttons in reach. Called as the sheet opens, and again whenever its window's
    /// screen or the room that the desktop leaves there changes, each time after `unfitScreen`.
    virtual void fitScreen(int beyondPx) { Q_UNUSED(beyondPx); }
    /// On a screen too narrow for the sheet at its least width, as a screen of 1024 × 768 at 125 %: the content gives
    /// up `beyondPx` points of width where it can, after `fitScreen`, and `unfitScreen` undoes that too.
    virtual void fitScreenWidth(int beyondPx) { Q_UNUSED(beyondPx); }
    /// Undoes `fitScreen` and `fitScreenWidth`: the content as it is laid out where there is room.
    virtual void unfitScreen() {}
    /// The points by which the sheet at its least height would run on below its window's screen.
    int heightBeyondScreen() const;
    /// The points by which the sheet at its least width would run on beyond the sides of its window's screen.
    int widthBeyondScreen() const;
    /// Forgets the sizes that its layouts have worked out: a hidden widget that changes its own tells them nothing.
    void forgetLaidOutSizes();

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
    /// Decides anew what the content gives up for the screen, and holds the sheet to its room.
    void refitScreen();
    /// Where what the content gives up is not enough, the whole content scrolls, for as long as the room is that short:
    /// where it comes back, the content lies whole again, as wide and as high as before.
    void scrollContent();
    void followScreenOf(QWidget* window);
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
    QWidget* contentScroll_ = nullptr;
    QHBoxLayout* footer_;
    bool done_ = false;
    /// The size that the sheet set itself, before it opened or since, which it keeps where there is room.
    std::optional<QSize> ownSize_;
    /// Set while the sheet holds itself to its screen's room, whose sizes are none of its own.
    bool refitting_ = false;
    QMetaObject::Connection roomWatch_;
};

} // namespace skrim
