#pragma once

#include <QAbstractButton>

namespace skrim {

/// One of several choices, as a framed picture above its title. A click never changes its state.
class PictureChoice : public QAbstractButton {
    Q_OBJECT

public:
    PictureChoice(const QString& objectName, QSize frameSize);

    void setTitle(const QString& title);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    void setIsSelected(bool isSelected) { setChecked(isSelected); }

    QSize sizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override;

private:
    const QSize frameSize_;
    QImage picture_;
};

} // namespace skrim
