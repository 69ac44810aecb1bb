#pragma once

#include "app/Scanner/PageSheet/ThumbnailCache.h"

#include <QListWidget>

namespace skrim {

/// Thumbnails of pages, each with a tick that a click or the space bar turns. The entries' own ticks stay as they are.
class BlankPageGrid : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kCellHeightPx = 180;

    BlankPageGrid();

    /// None is ticked at first.
    void setPages(const ImageModels& pages);
    void tickAll(bool ticked);
    ImageModels tickedPages() const;

signals:
    void ticksChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void toggle(QListWidgetItem* cell);

    ImageModels pages_;
    ThumbnailCache thumbnails_;
};

} // namespace skrim
