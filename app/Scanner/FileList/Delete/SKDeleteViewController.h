#pragma once

#include "app/Scanner/PageSheet/PageSheet.h"

namespace skrim {

class SKCheckButton;

/// Deletes the entries that it is opened with, of either list, to the Trash or for good.
class SKDeleteViewController : public PageSheet {
    Q_OBJECT

public:
    explicit SKDeleteViewController(SheetContext context);

protected:
    void confirmAction() override;

private:
    SKCheckButton* check_;
};

/// Asks before the entry of one row is deleted.
class SKDeleteWarningViewController : public SKSheet {
    Q_OBJECT

public:
    /// `ok` runs after the sheet has closed.
    SKDeleteWarningViewController(QWidget* parent, const QString& fileName, std::function<void(bool isMoveTrash)> ok);
};

} // namespace skrim
