#pragma once

#include "platform/WorkQueue.h"

#include <QImage>
#include <QWidget>

namespace skrim {

/// The framed picture of a sheet, fitted to its size. Pictures are made off the main thread, and the newest wins.
class PagePicture : public QWidget {
    Q_OBJECT

public:
    /// Its least height where the screen has room for it, and the least to which it gives way on a short screen.
    static constexpr int kLeastHeightPx = 280;
    static constexpr int kLeastHeightOnShortScreenPx = 160;

    /// Runs on a worker. `fitting` is the room there is, in device pixels; a larger picture is reduced to it.
    using Renderer = std::function<QImage(QSize fitting)>;

    explicit PagePicture(QWidget* parent = nullptr);

    void load(const QString& path);
    /// Is run again when the room changes. A null result shows that the page cannot be read.
    void render(Renderer renderer);
    void setImage(const QImage& image);
    void clear();

    /// As shown, so usually smaller than the page.
    const QImage& image() const { return image_; }
    QRect pictureRect() const;
    /// Takes a widget that is kept exactly over the picture from now on.
    void setOverlay(QWidget* overlay);

    QSize sizeHint() const override;

signals:
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QRect room() const;
    void startRendering();
    void present(QImage image);

    Renderer renderer_;
    int newestRequest_ = 0;
    QImage image_;
    bool isUnreadable_ = false;
    QPointer<QWidget> overlay_;
    WorkQueue worker_{"sheet-picture"};
};

} // namespace skrim
