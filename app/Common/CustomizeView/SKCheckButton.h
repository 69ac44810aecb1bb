#pragma once

#include "app/Common/Theme/Icons.h"

#include <QCheckBox>
#include <QRadioButton>

namespace skrim {

/// A check box that never toggles itself: every click emits `clicked`, and the owner sets the state with `setChecked`
/// or `setCheckState`. A text that does not fit wraps.
class SKCheckButton : public QCheckBox {
    Q_OBJECT

public:
    enum class Style {
        Plain,
        Gray,      ///< For asides, such as "do not show this again".
        SelectAll, ///< Has no look of its own for the mixed state, which shows as on.
    };

    SKCheckButton(const QString& objectName, const QString& text, Style style = Style::Plain,
                  QWidget* parent = nullptr);

    /// For an owner that has no say in the matter: from now on a click toggles, and `toggled` tells of it.
    void toggleOnClick();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void paintEvent(QPaintEvent*) override;

private:
    Style style_;
};

/// A check box for asides, such as "do not show this again", in grey.
class SKGrayCheckButton : public SKCheckButton {
    Q_OBJECT

public:
    SKGrayCheckButton(const QString& objectName, const QString& text, QWidget* parent = nullptr)
        : SKCheckButton(objectName, text, Style::Gray, parent)
    {
    }
};

/// The select-all box of a list. It has two looks only: while some of the list are ticked it shows as on.
class SKAllCheckButton : public SKCheckButton {
    Q_OBJECT

public:
    SKAllCheckButton(const QString& objectName, const QString& text, QWidget* parent = nullptr)
        : SKCheckButton(objectName, text, Style::SelectAll, parent)
    {
    }
};

/// A radio button that neither turns itself on nor its siblings off; `SKRadioGroup` does that for a plain list.
/// It emits `clicked` only while it is off. A text that does not fit wraps.
class SKRadioButton : public QRadioButton {
    Q_OBJECT

public:
    SKRadioButton(const QString& objectName, const QString& text, Icon icon = Icon::None, QWidget* parent = nullptr);

    /// Draws the button as a row of a list, filled while it is on.
    void setHighlightsRow(bool highlights);

    /// The soft disable: a button that is not `idEnabled` is dimmed and a click or key does nothing, but it stays
    /// enabled for Qt, so that it keeps its place in the tab order and its tool tip.
    void setIdEnabled(bool enabled);
    bool idEnabled() const { return idEnabled_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& position) const override { return !isChecked() && rect().contains(position); }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    int markLeft() const;
    int textLeft() const;

    Icon glyph_;
    bool highlightsRow_ = false;
    bool idEnabled_ = true;
};

/// Every radio button wraps a text that does not fit, so the wrapping one is the same class.
using SKRadioWrapButton = SKRadioButton;

/// The arrow keys of radio buttons that belong together: they move the choice to the next button that can be chosen,
/// and from the last back to the first, as on every desktop. For buttons laid out apart, as in a grid, where an
/// `SKRadioGroup` does not fit, or for other buttons that each choose one of several. Main thread.
class RadioArrowKeys : public QObject {
    Q_OBJECT

public:
    explicit RadioArrowKeys(QObject* parent) : QObject(parent) {}

    /// In the order in which Down moves the choice.
    void add(QAbstractButton* radio);

    /// While off, the arrow keys only move the focus, and Space or Return chooses: for a choice that asks a question
    /// at once, which a user looking along the list with the keyboard would otherwise be asked at every step.
    void setChoosesOnArrow(bool chooses) { choosesOnArrow_ = chooses; }

    /// For buttons added row by row into a grid of so many columns: Up and Down move the choice a row, within its
    /// column and from the last row back to the first, and Left and Right along the rows.
    void setColumns(int columns) { columns_ = columns; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Gives the focus to the button `steps` away from `from` that can be chosen, and chooses it.
    void step(QAbstractButton* from, int steps);

    QList<QAbstractButton*> inOrder_;
    bool choosesOnArrow_ = true;
    int columns_ = 1;
};

/// A list of radio buttons of which at most one is on. Each has a number, usually an enumerator. The arrow keys move
/// the choice as `RadioArrowKeys` does.
class SKRadioGroup : public QWidget {
    Q_OBJECT

public:
    /// A vertical group draws its buttons as rows.
    explicit SKRadioGroup(const QString& objectName, Qt::Orientation orientation = Qt::Vertical,
                          QWidget* parent = nullptr);

    /// The button's object name is the group's followed by the number: "dpi300".
    SKRadioButton* add(int id, const QString& text, Icon icon = Icon::None);
    SKRadioButton* button(int id) const { return buttons_.value(id); }

    /// A number without a button turns all off. Does not emit `chosen`.
    void setCurrent(int id);
    std::optional<int> current() const;

    /// See `RadioArrowKeys::setChoosesOnArrow`.
    void setChoosesOnArrow(bool chooses) { arrowKeys_->setChoosesOnArrow(chooses); }

signals:
    /// The user picked another button, which is on by now.
    void chosen(int id);

private:
    Qt::Orientation orientation_;
    QMap<int, SKRadioButton*> buttons_;
    RadioArrowKeys* arrowKeys_ = new RadioArrowKeys(this);
};

} // namespace skrim
