#pragma once

#include "simulator/scene/Scene.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"

namespace skrim::test {

/// Where `markedPage` has its red marker, as fractions of the page.
inline constexpr QPointF kMarker(0.25, 0.2);

/// A page of grey text, 1200 x 1600, with a red square of 120 pixels at `kMarker`.
QImage markedPage(int number = 1);
/// The bounds of the red pixels; empty when there are none.
QRect markerIn(const QImage& page);
/// The mean difference in grey levels; infinite for pictures of different sizes.
double difference(const QImage& first, const QImage& second);
/// What is allowed for one more pass through JPEG.
inline constexpr double kJpegError = 1.5;

/// A page with a code for each text: a barcode for digits, else a QR code.
QImage pageWithCodes(const QStringList& texts);

/// The file list with pages to edit. Its actions return once the window is at rest again.
class EditorApp : public FileListApp {
public:
    using FileListApp::FileListApp;

    /// The pages' files carry the colour profile of `profileSegments`.
    void import(const QList<QImage>& pages, const QByteArray& profileSegments = {});
    /// Captures a scene through the store and the real service, and previews its first page.
    ImageModelPtr scan(const sim::Scene& scene, ImageCutType cutType = ImageCutType::LeftPageFirst);

    void waitUntilAtRest();
    /// Waits until the page on show has this size and the screen is at rest. A field turns the page as each figure is
    /// typed, and under load the turn by a whole number may begin only after the screen was at rest from its first
    /// figure's.
    [[nodiscard]] bool waitForShownSize(QSize size);
    void press(const QString& objectName);
    /// Closes the warning that comes, and answers its text.
    QString dismissWarning();

    ImageModelPtr entry() { return preview().previewModel(); }
    QByteArray bytes() { return fileBytes(entry()->filePath); }
    QImage saved();

    /// In pixels of the picture on show.
    void dragOnPage(QPointF fromPx, QPointF toPx);
    void clickOnPage(QPointF pointPx);
    /// Clicks the number of a page edge on the correction panel's picture of the spread, from 0.
    void chooseEdge(int index);

    /// Confirms the panel, and expects the file to hold `expected`, with the DPI and identity that it had.
    void expectConfirmWrites(const QImage& expected, double tolerance = kJpegError);

private:
    QPoint inPreview(QPointF pointPx);
};

} // namespace skrim::test
