#pragma once

#include "app/Common/CustomizeView/SKTextField.h"

#include <optional>

/// The small controls that several batch sheets share.
namespace skrim {

class SKSlider;

/// A field for a number of pixels, which counts once its editing ends. An empty text, or a number that is not
/// accepted, gives way to the text from before.
class PixelField : public SKTextField {
    Q_OBJECT

public:
    /// Without a value the field shows "--", which stands for all there is.
    PixelField(const QString& objectName, const QString& accessibleName, std::optional<int> value);

    std::optional<int> value() const { return value_; }
    void setValue(std::optional<int> value);

    std::function<bool(int)> accepts;
    /// Whether digits may follow a leading 0, "080" counting as 80. Otherwise a field that holds 0 takes no more.
    bool takesLeadingZeros = false;

signals:
    /// The user has entered another number. It is the value by now, if it was accepted.
    void entered(int number);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void dropStrayCharacters();

    std::optional<int> value_;
};

/// Controls side by side in equal columns, each under its accessible name.
QWidget* makeCaptionedRow(const QList<QWidget*>& controls);

/// The slider, with its value as a percentage beside it.
QWidget* makePercentRow(SKSlider* slider);

} // namespace skrim
