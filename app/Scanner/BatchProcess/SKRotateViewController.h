#pragma once

#include "app/Scanner/BatchProcess/BatchSheet.h"
#include "app/Scanner/BatchProcess/Operations/PageOperations.h"
#include "platform/WorkQueue.h"

namespace skrim {

class PictureChoice;

/// Turns or mirrors the pages. Each of the five choices is shown on the first page.
class SKRotateViewController : public OperationSheet {
    Q_OBJECT

public:
    explicit SKRotateViewController(SheetContext context);

protected:
    PageOperation operation() const override;

private:
    void rotateAction(PageTurn degree);
    void showChoicesOn(const QImage& page);

    PageTurn degree_ = PageTurn::Anticlockwise;
    QList<PictureChoice*> choices_;
    WorkQueue worker_{"rotate-picture"};
};

} // namespace skrim
