#pragma once

#include <QLineEdit>
#include <QValidator>

#include <limits>

namespace skrim {

class SKButton;

/// A one-line field. For a password, set the echo mode; for a search, take `SKSearchField`.
class SKTextField : public QLineEdit {
    Q_OBJECT

public:
    SKTextField(const QString& objectName, const QString& accessibleName, QWidget* parent = nullptr);

    /// The text, or the placeholder while the text is blank.
    QString placeholderOrStringValue() const;
    /// Ctrl with X, C, V or A and no other modifier cuts, copies, pastes or selects all in the widget of the field's
    /// window that has the focus, or the nearest of its parents that can; answers whether one did. Any other key is
    /// the line edit's, and answers whether it took it.
    bool performKeyEquivalent(QKeyEvent* event);

signals:
    /// The field was clicked or tabbed into; its text is still what it was before editing.
    void beginEditTextField();

protected:
    /// Rounds the ends fully, and adds the search icon and a button that clears the text.
    void setCapsule();

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool capsule_ = false;
};

/// The capsule-shaped search field, with the search icon at its start and a button that clears the text.
class SKSearchField : public SKTextField {
    Q_OBJECT

public:
    SKSearchField(const QString& objectName, const QString& accessibleName, QWidget* parent = nullptr)
        : SKTextField(objectName, accessibleName, parent)
    {
        setCapsule();
    }
};

/// A plain field with no behaviour of its own.
using SKBaseTextField = QLineEdit;

/// For a field that takes a number: the digits of any script that a keyboard types or a paste brings, as the
/// Arabic-Indic ٣ or the Persian ۳, become the digits 0 to 9 in the field, so that they keep their value. Then `rule`,
/// if there is one, judges the text.
class LatinDigitsValidator : public QValidator {
public:
    /// Takes `rule` as its child.
    explicit LatinDigitsValidator(QObject* parent, QValidator* rule = nullptr);

    State validate(QString& text, int& cursor) const override;

private:
    QValidator* rule_;
};

/// Lets through digits only, and lets a text grow only while it is a number from 1 to `max`. Digits of other scripts
/// are taken as their values and shown as 0 to 9.
class SKNumberFormatter : public QValidator {
public:
    explicit SKNumberFormatter(QLineEdit* field);

    qint64 max = std::numeric_limits<qint64>::max();

    bool isPartialStringValid(const QString& proposed, const QString& original) const;
    State validate(QString& text, int& cursor) const override;

private:
    QString original_;
};

/// A field for a positive whole number. It can be empty, which reads as 0.
class SKNumberTextField : public SKTextField {
    Q_OBJECT

public:
    SKNumberTextField(const QString& objectName, const QString& accessibleName, int max, QWidget* parent = nullptr);

    int value() const { return text().toInt(); }
    void setValue(int value) { setText(QString::number(value)); }
};

/// A field between a minus and a plus button. The owner works out what a step means and sets the field's text.
class SKAdjustmentBox : public QWidget {
    Q_OBJECT

public:
    /// The buttons' object names are the field's followed by "Minus" and "Plus".
    explicit SKAdjustmentBox(SKTextField* field, QWidget* parent = nullptr);

signals:
    /// -1 or 1, repeated while the button is held.
    void stepped(int direction);
};

} // namespace skrim
