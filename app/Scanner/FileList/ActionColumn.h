#pragma once

#include <QWidget>

class QGridLayout;
class QKeyEvent;

namespace skrim {

class SKButton;
class SKPresentViewAnimator;

/// The left column: the buttons that work on the ticked pages, and the editor's panel that slides over them.
/// A button shows when its sheet is in `sheetTable()` and the device's model has its feature.
class ActionColumn : public QWidget {
    Q_OBJECT

public:
    ActionColumn();

    /// Takes the panel, and deletes the one before. Null slides the panel out.
    void showEditorPanel(QWidget* panel);
    QWidget* editorPanel() const { return panelHost_; }
    /// Each works on the ticked pages.
    const QList<SKButton*>& buttons() const { return buttons_; }
    /// Hands Escape and Return to the editor's panel while it shows. False for a key that it did not take.
    bool takeKey(QKeyEvent* event);

signals:
    void sheetRequested(const QString& className, skrim::SKButton* sender);
    void printRequested(skrim::SKButton* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Section {
        QWidget* heading;
        QGridLayout* grid;
    };

    QWidget* makeButtons();
    void arrangeButtons();

    QList<Section> sections_;
    QList<SKButton*> buttons_; ///< One for each row of the table.
    QWidget* scrollingButtons_;
    QWidget* panelHost_;
    QWidget* panel_ = nullptr;
    SKPresentViewAnimator* animator_;
};

} // namespace skrim
