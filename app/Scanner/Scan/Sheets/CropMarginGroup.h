#pragma once

#include <QWidget>

class QGridLayout;

namespace skrim {

class SKCheckButton;

/// The switch and the two numbers by which the cut of a page is drawn in or let out.
class CropMarginGroup : public QWidget {
public:
    /// `storedPx` is as the settings answer it, which is the negative of what the user sees.
    CropMarginGroup(bool on, QSizeF storedPx);

    bool isOn() const;
    /// As the user sees them, which is what the settings take.
    QSizeF marginsPx() const { return QSizeF(widthPx_, heightPx_); }

private:
    void addRow(QGridLayout* grid, const QString& objectName, const QString& label, int& valuePx);

    SKCheckButton* cropConfigButton_;
    int widthPx_;
    int heightPx_;
};

} // namespace skrim
