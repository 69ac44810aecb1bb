#pragma once

#include "app/Managers/Export/Export.h"
#include "app/Scanner/PageSheet/PageSheet.h"
#include "platform/WorkQueue.h"

namespace skrim {

class SKRadioGroup;

/// What the export sheets share: asking for the destination, running a writer off the main thread, and saying how it
/// went. An export that wrote nothing leads back to the options, so that another place can be tried.
class ExportSheet : public PageSheet {
    Q_OBJECT

public:
    /// Also shows the export in the file manager.
    void dismiss() override;

protected:
    /// Runs on a worker.
    using Writer =
        std::function<ExportResult(const QStringList& pages, const QString& savePath, const ExportProgress& progress)>;

    ExportSheet(const QString& formatName, SheetContext context);

    /// Adds the choice between one file and a file per page, named "outputMethod".
    SKRadioGroup* addOutputMethod();

    /// Exports `selectArray`. `extension` is that of the one file, or of each file per page, whose files take the place
    /// of those of their names in the folder once the user has said so. A sheet that gives none for a file per page
    /// says so up front.
    void startExport(OutputMethod method, const QString& extension, Writer writer);

    /// The sheet is back at its options.
    virtual void exportAbandoned() {}
    /// When the sheet closes after writing.
    virtual void showInFileManager(const QString& savePath);

private:
    QStringList pagePaths() const;
    void chooseFolderFor(const QString& extension, const Writer& writer);
    void runWriter(const Writer& writer, const QString& savePath);
    void finishExport(const ExportResult& result, const QString& savePath);
    void backToOptions();

    QStringList pagesWithoutFile_; ///< The names of those that are ticked, but not in `selectArray`.
    QString writtenPath_;          ///< To be shown in the file manager once the sheet closes.
    WorkQueue worker_{"export"};
};

} // namespace skrim
