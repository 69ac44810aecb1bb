#pragma once

#include "app/Common/Theme/Icons.h"

#include <QComboBox>

namespace skrim {

/// A drop-down list. `activated` tells of the user's choice. On a dark background it has no frame.
class SKPopUpButton : public QComboBox {
    Q_OBJECT

public:
    SKPopUpButton(const QString& objectName, const QString& accessibleName, QWidget* parent = nullptr);

    /// An icon before the title, whichever item is chosen.
    void setGlyph(Icon icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// The list drops below the button, or rises above it where the window ends there, and stays inside the window. It
    /// is wide enough for its titles even when the button is not.
    void showPopup() override;
    /// Whether the chosen item's title is shown whole at the button's present size. Where it is not, the tool tip
    /// shows it whole.
    bool showsWholeText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int titleLeft() const;
    QRect titleBox() const;

    Icon glyph_ = Icon::None;
};

} // namespace skrim
