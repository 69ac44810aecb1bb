#pragma once

#include "app/Common/CustomizeView/SKWarningViewController.h"

#include <memory>

namespace skrim {

struct SKImageModel;

/// What a sheet is opened with.
struct SheetContext {
    QWidget* presenter = nullptr;
    /// The ticked entries that suit the sheet and whose files exist, in list order. Never empty for a batch sheet.
    QList<std::shared_ptr<SKImageModel>> selectArray;
};

/// The base of the sheets that work on pages: batch operations, export and recognition. A sheet starts its work in
/// `confirmAction`, under a `SkrimScannerHUD`, and ends it with `handleComplete`.
class SKModalViewController : public SKSheet {
    Q_OBJECT

public:
    SKModalViewController(const QString& title, SheetContext context);

    QList<std::shared_ptr<SKImageModel>> selectArray;

    /// Shows the completion sheet, whose buttons dismiss this one.
    void handleComplete(const QString& message, CompletionAction action = {});
    virtual void dismiss() { accept(); }
    /// Dismisses the sheet by letting it drift to the window's corner: its work goes on in the background.
    void addBackgroundAnimation();

    /// The number of digits of a positive number, for sizing a page counter; 0 for any other.
    static int interLength(qint64 number);

protected:
    // The arrow keys, unless the control in focus has a use for them or a busy overlay is shown.
    virtual void previouwPageAction() {}
    virtual void nextPageAction() {}

    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace skrim
