#include "app/Managers/Recognition/TaskList.h"
#include "app/Scanner/Export/SKPDFViewController.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Managers/Export/ExportFixture.h"
#include "tests/app/Scanner/BatchProcess/BatchFixture.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skrim::test {
namespace {

using testing::HasSubstr;
using Method = SKImageProcessingMethod;

constexpr int kSpreads = 3;
/// Saturation that print on paper never reaches, but the estuary and the stamp do.
constexpr int kColourfulSaturation = 90;

/// How many pixels are strongly coloured.
int colourfulPixels(const cv::Mat& page)
{
    cv::Mat hsv, saturation;
    cv::cvtColor(page, hsv, cv::COLOR_BGR2HSV);
    cv::extractChannel(hsv, saturation, 1);
    return cv::countNonZero(saturation > kColourfulSaturation);
}

/// The real application, helper, both image services and the text recognition on the simulated book, driven from
/// its welcome page to two PDF files that other people's programs read back.
class WholeRoad : public ExportFixture {
protected:
    static QString textOf(const QString& label) { return waitForShown<QLabel>(label)->text(); }

    /// Answers the save panel that is open, or about to be.
    static void saveAs(const QString& path)
    {
        auto* name = waitForShown<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
        name->setText(path);
        pressKey(name, Qt::Key_Return);
    }

    cv::Mat pdfPage(const QString& pdf, int page)
    {
        run("pdftoppm", {"-r", "100", "-singlefile", "-f", QString::number(page), pdf, path("page")});
        return cv::imread(path("page.ppm").toStdString());
    }

    static int numberOf(const cv::Mat& page) { return sim::readPageNumber(page).value_or(0); }

    int pageCount(const QString& pdf)
    {
        static const QRegularExpression pages(R"(Pages: (\d+))");
        return pages.match(QString::fromStdString(run("pdfinfo", {pdf}))).captured(1).toInt();
    }
};

TEST_F(WholeRoad, ABookIsCapturedEditedBatchedAndExportedAsPdfAndSearchablePdf)
{
    // From the welcome page to the scanning screen, by clicks.
    ScanningApp app({.scanner = {.type = 65, .scene = "book", .turnsItself = true}});
    app.choose(Method::FacingPages);
    app.running.screenshot("road-scanning");

    // Automatic capture: the first turn starts it, and the book turns itself after each shot.
    click("autoScanButton");
    app.scanner.run("turn");
    app.waitForCaptures(kSpreads);
    click("autoScanButton");
    app.waitForCaptures(kSpreads);
    app.running.screenshot("road-captured");
    app.back();

    const QList<int> numbers = app.pageNumbers();
    ASSERT_GE(numbers.size(), 2 * kSpreads);
    for (qsizetype row = 1; row < numbers.size(); ++row)
        EXPECT_EQ(numbers[row], numbers[0] + row) << "the pages are in the order of the book";
    const int pages = int(numbers.size());

    // A batch over every page: grey. It is made afresh from the captured pages, so it comes before the edit.
    int colourful = 0;
    for (int row = 0; row < pages; ++row)
        colourful += colourfulPixels(app.page(row));
    ASSERT_GT(colourful, 1000) << "the book has colour for the batch to take away";
    click("allSelectButton");
    BatchApp::openSheet("batchColorButton");
    click("panelColorMode103");
    EXPECT_EQ(BatchApp::apply(), QString("%1/%1").arg(pages));
    app.running.screenshot("road-batched");

    // An edit: the first page turned a quarter to the right, and saved.
    const QByteArray captured = fileBytes(app.entries().front()->filePath);
    FileListApp::clickRow(0);
    click("rotateBtn");
    ASSERT_TRUE(waitUntil([] { return findShown("editorPanel") && findShown("editorPanel")->x() == 0; }));
    click("rightRotateButton");
    ASSERT_TRUE(waitUntil([] { return findShown("editorConfirm")->isEnabled(); }));
    app.running.screenshot("road-editing");
    click("editorConfirm");
    const bool saved = waitUntil([&] {
        return !findShown("editorPanel") && SKFileManager::sharedFileManager().isIdle() &&
               fileBytes(app.entries().front()->filePath) != captured;
    });
    app.running.screenshot("road-edited");
    ASSERT_TRUE(saved);
    const cv::Mat turned = app.page(0);
    EXPECT_GT(turned.cols, turned.rows) << "a page of the book on its side";

    // A PDF.
    const QString pdf = outFolder + "/book.pdf";
    click("PDFButton");
    waitForShown<SKPDFViewController>();
    click("confirm");
    saveAs(outFolder + "/book");
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(textOf("progressPage"), QString("%1/%1").arg(pages));
    click("confirm");

    // A searchable PDF, through the text recognition.
    const QString searchable = outFolder + "/searchable.pdf";
    click("doubleLayerPDFButton");
    if (!findShown("confirm")->isEnabled())
        click("language_eng");
    app.running.screenshot("road-recognition");
    click("confirm");
    saveAs(searchable);
    // It ends as the other exports do, saying where the file is.
    const auto* done = waitForShown<SKHandleCompleteViewController>();
    EXPECT_THAT(done->msg().toStdString(), HasSubstr(searchable.toStdString()));
    app.running.screenshot("road-exported");
    pressKey(findShown<SKHandleCompleteViewController>(), Qt::Key_Escape);
    EXPECT_TRUE(TaskList::shared().OCRList().value(0)->hasOutput());

    // Read back by other people's programs.
    for (const QString& file : {pdf, searchable}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_THAT(run("qpdf", {"--check", file}), HasSubstr("No syntax or stream encoding errors"));
        ASSERT_EQ(pageCount(file), pages);
        cv::Mat first = pdfPage(file, 1);
        ASSERT_FALSE(first.empty());
        EXPECT_GT(first.cols, first.rows) << "the edit is in the file";
        cv::rotate(first, first, cv::ROTATE_90_COUNTERCLOCKWISE);
        EXPECT_EQ(numberOf(first), numbers[0]);
        for (int page = 2; page <= pages; ++page) {
            const cv::Mat picture = pdfPage(file, page);
            EXPECT_EQ(numberOf(picture), numbers[page - 1]) << "page " << page;
            EXPECT_LT(colourfulPixels(picture), 20) << "the batch is in page " << page;
        }
    }
    EXPECT_THAT(run("pdffonts", {pdf}), testing::Not(HasSubstr("Type"))) << "the plain PDF has no text";
    for (int page = 2; page <= pages; ++page) {
        const QString text = QString::fromStdString(
            run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), searchable, "-"}));
        const std::vector<std::string> lines = sim::renderPage(numbers[page - 1]).lines;
        int found = 0;
        for (const std::string& line : lines)
            found += text.contains(QString::fromStdString(line).section(u' ', 0, 2));
        EXPECT_GT(found, int(lines.size()) / 2) << "page " << page << " reads: " << text.left(200).toStdString();
    }
}

} // namespace
} // namespace skrim::test
