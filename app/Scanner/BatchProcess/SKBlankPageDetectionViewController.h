#pragma once

#include "app/Managers/FileManager/PageBatch.h"
#include "app/Scanner/PageSheet/PageSheet.h"

class QStackedWidget;

namespace skrim {

class BlankPageGrid;
class SKAllCheckButton;

/// Looks for blank pages as soon as it opens, and moves those that the user then ticks to the Trash.
class SKBlankPageDetectionViewController : public PageSheet {
    Q_OBJECT

public:
    explicit SKBlankPageDetectionViewController(SheetContext context);

    void open() override;

protected:
    int lowerList(int beyondPx) override;
    /// Deletes, without a question.
    void confirmAction() override;

private:
    void showResult(const ImageModels& blank);
    void warnOfUntested(const FailedPages& untested);
    void updateSelectAllSate();

    QStackedWidget* states_;
    BlankPageGrid* grid_;
    SKAllCheckButton* allSelectButton_;
    QLabel* summary_;
};

} // namespace skrim
