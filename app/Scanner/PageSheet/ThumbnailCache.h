#pragma once

#include "app/Managers/FileManager/SKImageModel.h"
#include "platform/WorkQueue.h"

#include <QCache>
#include <QPixmap>
#include <QSet>

namespace skrim {

/// Small pictures of entries for the rows of a list, decoded off the main thread and kept within a fixed budget.
/// Ask while painting: what was asked for last is made first, and what has scrolled away is forgotten. Main thread.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    /// Room for the rows of a list that is scrolled back and forth through a whole book.
    static constexpr qsizetype kListBudgetKb = 48 * 1024;

    /// Once the pictures kept take `budgetKb`, those asked for longest ago are forgotten and made again when asked.
    explicit ThumbnailCache(qsizetype budgetKb = kListBudgetKb, QObject* parent = nullptr);

    /// At most `fitting` device pixels large. Nothing until it is `ready`; a null picture when it cannot be read.
    std::optional<QPixmap> thumbnail(const SKImageModel& entry, QSize fitting);

    /// What the pictures kept take: never more than the budget.
    qsizetype keptKb() const { return pictures_.totalCost(); }

signals:
    void ready();

private:
    struct Request {
        QString key;
        QString path;
        QSize fitting;
        bool isVideo = false;
    };

    static constexpr int kThreadCount = 2;

    void decodeNext();

    QCache<QString, QPixmap> pictures_;
    QList<Request> wanted_;
    QSet<QString> decoding_;
    WorkQueue workers_{"thumbnails", kThreadCount};
};

} // namespace skrim
