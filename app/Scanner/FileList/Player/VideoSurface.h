#pragma once

#include <QImage>
#include <QWidget>

namespace skrim {

/// One picture of a video, as large as fits, in the middle.
class VideoSurface : public QWidget {
    Q_OBJECT

public:
    explicit VideoSurface(QWidget* parent = nullptr);

    /// Null shows nothing.
    void showVideo(const QImage& picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture_;
};

} // namespace skrim
