#pragma once

#include "app/Managers/FileManager/PageBatch.h"
#include "app/Scanner/PageSheet/PageSheet.h"

namespace skrim {

/// Whether the user can stop a run part of the way.
enum class Stopping { ByStop, Never };

/// A sheet that changes its pages in one run, and ends with its completion text or with a warning that names the pages
/// that failed. Return in a field commits that field and starts nothing. A run that can be stopped finishes the pages
/// in hand and says how many of all were changed.
class BatchSheet : public PageSheet {
    Q_OBJECT

protected:
    BatchSheet(const QString& title, QString completionText, SheetContext context, Stopping stopping = Stopping::Never);

    /// Adds a few words of explanation to the options.
    QLabel* addNote(const QString& text);
    /// Raises the shield, and answers the listener that ends the run. The progress counts pages, or pairs of them.
    BatchListener beginBatch(qsizetype stepCount, qsizetype pagesPerStep = 1);

    void keyPressEvent(QKeyEvent* event) override;

private:
    const QString completionText_;
    const Stopping stopping_;
};

/// A batch sheet that does the same to every page. With a preview, it shows the result for the page of the pager;
/// call `showImage` when an option has changed.
class OperationSheet : public BatchSheet {
    Q_OBJECT

protected:
    OperationSheet(const QString& title, QString completionText, SheetContext context,
                   Stopping stopping = Stopping::ByStop)
        : BatchSheet(title, std::move(completionText), std::move(context), stopping)
    {
    }

    /// For one page, as the options stand.
    virtual PageOperation operation() const = 0;
    /// Override where something quicker looks the same.
    virtual PageOperation previewedOperation() const { return operation(); }
    /// For the caption; by default the page's name.
    virtual QString describeResult(const SKImageModel& entry) const { return entry.fileName; }

    void showImage() override;
    void confirmAction() override;
    /// A preview that waits is dropped: nobody would see it. The one that runs ends unseen.
    void done(int result) override;

private:
    void showResult(const QImage& result);

    int newestPreview_ = 0;
    ImageModelPtr previewedEntry_;
    QPointer<SkrimScannerHUD> spinner_;
};

/// "1715 × 2265"
QString sizeText(QSize size);
QSize pixelSizeOf(const SKImageModel& entry);
QStringList fileNamesOf(const ImageModels& entries);

/// What a run did to each of its pages.
enum class RunKind { Changes, Tests };
/// Names the pages that a run left as they were, with what to do about each cause: those in hand when the image
/// service died need only another run, as the service is started again by itself.
QString warningAbout(const FailedPages& failed, RunKind kind);

} // namespace skrim
