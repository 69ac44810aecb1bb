#pragma once

#include "app/Managers/FileManager/DocumentList.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "app/Scanner/FileList/SKFileListViewController.h"
#include "tests/support/RunningApplication.h"

namespace skrim::test {

/// A page of text whose number can be read back, from any scaled copy, by `numberOfPage`. Numbers go up to 30.
QImage drawPage(int number, QSize size = {1200, 1600});
int numberOfPage(const QImage& page);

/// Chooses in the file dialog that is open, or about to be.
void chooseInOpenPanel(const QStringList& paths);

/// The product's screens and sheets, with an empty screen in the place of scanning.
Features featuresWithoutScanning();

/// The real application on its file list, with the features of a scanner model but no scanner.
class FileListApp : public RunningApplication {
public:
    explicit FileListApp(const ApplicationOptions& options = {}, Features features = featuresWithoutScanning());

    /// Writes image1.jpg, image2.jpg … into a folder, which is answered, and imports that as a user would.
    QString importPages(int count, QSize size = {600, 800});
    void importFolder(const QString& folder);

    SKFileListViewController& screen();
    SKPreviewView& preview();
    DocumentList& list();

    static void clickRow(int row, Qt::KeyboardModifiers modifiers = {});
    void clickCheckBox(int row);
    /// Waits for the decoding; 0 when there is no picture.
    int previewedNumber();
    QList<int> tickedRows();
    QStringList names();
};

} // namespace skrim::test
