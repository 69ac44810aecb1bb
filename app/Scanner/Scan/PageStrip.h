#pragma once

#include "app/Scanner/PageSheet/ThumbnailCache.h"

#include <QListView>
#include <QStandardItemModel>
#include <QTimer>

namespace skrim {

class ScanVisit;

/// The thumbnails of this visit's pages, which follow the queue. Opening a row opens its file, or retries a failure.
class PageStrip : public QListView {
    Q_OBJECT

public:
    explicit PageStrip(const ScanVisit& visit, QWidget* parent = nullptr);

signals:
    void retryWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRows();
    void fileListDoubleClick(const QModelIndex& index);

    const ScanVisit& visit_;
    QStandardItemModel rows_{0, 1};
    ThumbnailCache thumbnails_;
    QTimer spinner_;
};

} // namespace skrim
