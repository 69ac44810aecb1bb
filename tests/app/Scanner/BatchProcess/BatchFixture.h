#pragma once

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"

namespace skrim::test {

/// Its red tells a pixel's column and its green the row, so any piece of it shows where it came from. Nowhere white.
QImage drawMap(QSize size);
/// Whether the pixel of `image` at `point` is that of a map of `size` at `origin`.
testing::AssertionResult comesFrom(const QImage& image, QPoint point, QSize size, QPoint origin);
/// The bounds of what is not white.
QRect inkedRect(const QImage& image);

/// The file list over given pages, all ticked.
class BatchApp : public FileListApp {
public:
    /// The pages' files carry `metadata`.
    explicit BatchApp(const QList<QImage>& pages, const ApplicationOptions& options = {},
                      const JpegMetadata& metadata = {.dpi = {300, 300}});
    /// Waits for the previews of the sheets, which go on after a sheet has closed and would write into the home folder
    /// of the next application in this process. A crash, which destroying the application stands for, ends them.
    ~BatchApp();

    /// Makes the two rows from this one on the left and the right page of a spread.
    void makePair(int row);
    /// Opens a sheet from its button, past any tutorial.
    static SKSheet* openSheet(const QString& buttonName);
    /// Waits for the completion message, closes it and the sheet, and answers the progress text as it stood.
    static QString finish();
    static QString apply();

    QImage page(int row) { return loadImage(list().at(row)->filePath); }
    /// The rows whose files are no longer the bytes that were imported.
    QList<int> changedRows();

    QString folder;

private:
    QList<QByteArray> bytes_;
};

/// Types a value and commits it with Return.
void enterValue(const QString& fieldName, const QString& text);
QString textOfField(const QString& fieldName);
/// Waits until the sheet shows the result of the newest preview.
QImage shownPreview();

} // namespace skrim::test
