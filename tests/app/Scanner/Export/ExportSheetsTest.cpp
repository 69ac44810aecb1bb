#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Export/SKImageViewController.h"
#include "app/Scanner/Export/SKPDFViewController.h"
#include "app/Scanner/Export/SKTIFFViewController.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "tests/app/Managers/Export/ExportFixture.h"
#include "tests/support/GuiSupport.h"
#include "tests/support/RunningApplication.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <memory>

#include <xcb/xproto.h>

namespace skrim::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class ExportSheets : public ExportFixture {
protected:
    ExportSheets()
    {
        useLanguage("en");
        app.PDFQuality = 75;
        useScanner(/*withTypedQuality=*/true);
        for (const QString& page : redGreenBlue())
            pages << SKImageModel::initWithPath(page);
        window.resize(1280, 720);
        window.show();
    }

    static void useLanguage(const QString& code)
    {
        setAppLanguage(screenshotLanguage(code));
        theme::apply(screenshotLanguage(code));
    }

    /// Named by the language on show, which the screenshot script may have put in English's place.
    void shoot(const QString& name, const QString& language)
    {
        const QString shown = screenshotLanguage(language);
        saveScreenshot(&window, name + '-' + shown, shown);
    }

    void useScanner(bool withTypedQuality)
    {
        int type = 1;
        while (SKDeviceFeatures(type).getFeature(DeviceFeature::CustomPdfQuality) != withTypedQuality)
            ++type;
        app.setDeviceSerialNumber(QString::asprintf("SK0%03d2401000001", type));
    }

    template <class Sheet>
    QPointer<ExportSheet> open()
    {
        auto* sheet = new Sheet({&window, pages});
        sheet->open();
        return sheet;
    }

    static void answerDialog(const QString& path)
    {
        auto* name = waitForShown<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
        name->setText(path);
        pressKey(name, Qt::Key_Return);
    }

    static QString startFolderOfDialog() { return waitForShown<QFileDialog>()->directory().absolutePath(); }

    static void pick(const QString& popUp, int item)
    {
        auto* box = waitForShown<QComboBox>(popUp);
        box->setFocus();
        for (int steps = item - box->currentIndex(); steps != 0; steps += steps > 0 ? -1 : 1)
            pressKey(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    /// Each export sheet and the page order, opened in turn on a screen that leaves `room`: each lies within it.
    void expectEachLiesWholeIn(QRect room, const QList<Language>& languages);

    static QString textOf(const QString& label) { return waitForShown<QLabel>(label)->text(); }
    static bool isOn(const QString& button) { return waitForShown<QAbstractButton>(button)->isChecked(); }

    SKApplication& app = SKApplication::sharedApplication();
    ImageModels pages;
    QWidget window;
};

TEST_F(ExportSheets, PdfOnChosenPaperInTheReviewedOrder)
{
    const QPointer sheet = open<SKPDFViewController>();
    EXPECT_EQ(textOf("imageSizeText"), "43×57mm");
    click("formatCheck");
    pick("formatPop", 2);
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    pick("orientationPop", 2);
    EXPECT_EQ(textOf("imageSizeText"), "297×210mm");
    click("pdfaCheckbox");
    click("showSort");

    click("confirm");
    EXPECT_FALSE(waitForShown("sort2Button")->isEnabled());
    click("sort4Button");
    EXPECT_EQ(textOf("pageText"), "3/3");
    click("confirm");
    pressKey(waitForShown<QFileDialog>(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return sheet->confirmButton()->isEnabled(); }));

    click("confirm");
    click("sort3Button"); // The review comes again, and goes on from green, blue, red.
    click("confirm");
    answerDialog(outFolder + "/book.v2");
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(textOf("progressPage"), "3/3");

    const QString pdf = outFolder + "/book.v2.pdf";
    EXPECT_THAT(run("pdfinfo", {pdf}), HasSubstr("842 x 595 pts"));
    EXPECT_TRUE(fileBytes(pdf).contains("pdfaid"));
    int page = 0;
    for (const QColor colour : {Qt::blue, Qt::green, Qt::red})
        EXPECT_TRUE(looks(renderPdf(pdf, ++page), {421, 297}, colour)) << page;
}

/// Whatever stands at the name that is written, with the ending typed or added to a name with a dot.
struct TakenName {
    const char* language;
    const char* typed;
    enum { File, Link, Dangling, Fifo, Folder } standing;
    const char* asked; // Part of the question, in the language.
};

class ExportOverTakenName : public ExportSheets, public testing::WithParamInterface<TakenName> {};

// The question comes once, in the user's language also where the toolkit has no catalogue of it, about the file that
// is written: the dialog asked about the name as typed, so that "Vol. 2" took the place of "Vol. 2.tiff" unasked, and
// never about a link that leads nowhere. Cancel leaves all as it was; Replace asks nothing more.
TEST_P(ExportOverTakenName, IsReplacedOnlyOnceTheUserSaysSo)
{
    const TakenName& taken = GetParam();
    useLanguage(taken.language);
    const QString target = outFolder + "/Vol. 2.tiff";
    const QString elsewhere = path("elsewhere.tiff");
    switch (taken.standing) {
    case TakenName::File:
        makeFile(target, "kept");
        break;
    case TakenName::Link:
        makeFile(elsewhere, "kept");
        [[fallthrough]];
    case TakenName::Dangling:
        ASSERT_TRUE(QFile::link(elsewhere, target));
        break;
    case TakenName::Fifo:
        ASSERT_EQ(mkfifo(target.toLocal8Bit(), 0600), 0);
        break;
    case TakenName::Folder:
        ASSERT_TRUE(QDir().mkpath(target));
        break;
    }
    const auto standing = [&] {
        return QFileInfo(target).isSymLink() ? "link:" + fileBytes(elsewhere) : fileBytes(target);
    };
    const QByteArray before =
        taken.standing == TakenName::Fifo || taken.standing == TakenName::Folder ? QByteArray() : standing();
    open<SKTIFFViewController>();
    click("confirm");
    // The toolkit's own question would wait for its answer inside the key press that asks it.
    int toolkitQuestions = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++toolkitQuestions;
            question->button(QMessageBox::No)->click();
        }
    });
    answerer.start(10);

    answerDialog(outFolder + '/' + taken.typed);
    auto* question = waitForShown<SKWarningViewController>();
    // The name is kept whole, as a right-to-left sentence would otherwise reorder it.
    const QString name = leftToRight("Vol. 2.tiff");
    EXPECT_THAT(question->message().toStdString(),
                HasSubstr(QString::fromUtf8(taken.asked).replace("Vol. 2.tiff", name).toStdString()));
    click(question->cancelButton());
    waitForShown<QFileDialog>();
    EXPECT_EQ(QFileInfo(target).isDir(), taken.standing == TakenName::Folder);
    if (!before.isEmpty()) {
        EXPECT_EQ(standing(), before);
    }

    answerDialog(outFolder + '/' + taken.typed);
    click(waitForShown<SKWarningViewController>()->confirmButton());
    if (taken.standing == TakenName::Fifo || taken.standing == TakenName::Folder) {
        // Not a file that can be replaced: the export fails, and it stays.
        EXPECT_THAT(waitForShown<SKWarningViewController>()->message().toStdString(), HasSubstr(target.toStdString()));
        struct stat facts {};
        ASSERT_EQ(lstat(target.toLocal8Bit(), &facts), 0);
        EXPECT_TRUE(taken.standing == TakenName::Fifo ? S_ISFIFO(facts.st_mode) : S_ISDIR(facts.st_mode));
    } else {
        waitForShown<SKHandleCompleteViewController>();
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_TRUE(fileBytes(target).startsWith("II*"));
        if (taken.standing == TakenName::Link) {
            EXPECT_EQ(fileBytes(elsewhere), "kept");
        }
    }
    answerer.stop();
    EXPECT_EQ(toolkitQuestions, 0);
}

std::string nameOfTakenName(const testing::TestParamInfo<TakenName>& info)
{
    static const char* const kStandings[] = {"File", "Link", "Dangling", "Fifo", "Folder"};
    const bool isEndingTyped = QString(info.param.typed).endsWith(".tiff");
    return kStandings[info.param.standing] + std::string(isEndingTyped ? "Typed" : "Added") + "In" +
           QString(info.param.language).remove(u'-').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ExportSheets, ExportOverTakenName,
    testing::Values(TakenName{"en", "Vol. 2", TakenName::File, "“Vol. 2.tiff” already exists."},
                    TakenName{"ro", "Vol. 2", TakenName::File, "„Vol. 2.tiff” există deja."},
                    TakenName{"vi", "Vol. 2.tiff", TakenName::File, "“Vol. 2.tiff” đã tồn tại."},
                    TakenName{"ja", "Vol. 2.tiff", TakenName::Link, "「Vol. 2.tiff」は既に存在します。"},
                    TakenName{"en", "Vol. 2.tiff", TakenName::Dangling, "“Vol. 2.tiff” already exists."},
                    TakenName{"en", "Vol. 2", TakenName::Fifo, "“Vol. 2.tiff” already exists."},
                    TakenName{"en", "Vol. 2", TakenName::Folder, "“Vol. 2.tiff” already exists."}),
    nameOfTakenName);

/// In Arabic a quality is typed as an Arabic keyboard types it and shown as the other numbers are, its sign after it.
TEST_F(ExportSheets, ATypedQualityInArabicReadsAsTheNumberWithItsSignAfterIt)
{
    useLanguage("ar");
    open<SKPDFViewController>();
    pick("PDFQuality", 3);
    auto* field = waitForShown<QLineEdit>("customizePDFQuality");
    typeInto(field, "٨٠");
    EXPECT_EQ(field->text(), "80");
    QLabel* sign = nullptr;
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        sign = label->text() == "%" ? label : sign;
    ASSERT_TRUE(sign);
    EXPECT_GT(sign->mapToGlobal(QPoint()).x(), field->mapToGlobal(QPoint(field->width(), 0)).x());
    click("cancel");
}

TEST_F(ExportSheets, TheTypedQualityIsKeptForTheNextSheet)
{
    QPointer sheet = open<SKPDFViewController>();
    pick("PDFQuality", 3);
    auto* field = waitForShown<QLineEdit>("customizePDFQuality");
    typeInto(field, "6a5");
    pressKey(field, Qt::Key_Return);
    EXPECT_TRUE(sheet->confirmButton()->isEnabled());
    click("cancel");

    sheet = open<SKPDFViewController>();
    EXPECT_EQ(waitForShown<QLineEdit>("customizePDFQuality")->text(), "65");
    click("cancel");

    useScanner(/*withTypedQuality=*/false);
    sheet = open<SKPDFViewController>();
    EXPECT_EQ(waitForShown<QComboBox>("PDFQuality")->count(), 3);
    EXPECT_EQ(waitForShown<QComboBox>("PDFQuality")->currentData(), app.PDFQuality);
}

TEST_F(ExportSheets, AFailureIsShownAndAnotherPlaceCanBeTried)
{
    open<SKPDFViewController>();
    click("showSort");
    click("outputMethod1");
    EXPECT_FALSE(isOn("showSort") || waitForShown("showSort")->isEnabled());
    click("confirm");
    const QString startFolder = startFolderOfDialog();
    ASSERT_NE(startFolder, outFolder);
    setFileFaultHook([](FileOperation, const QString&) { return EACCES; });
    answerDialog(outFolder);
    EXPECT_THAT(waitForShown<SKWarningViewController>()->message().toStdString(),
                HasSubstr("out/a.pdf: Permission denied"));
    saveScreenshot(&window, "export-failed");
    setFileFaultHook({});
    click("confirm");

    // The folder that refused the export is not offered again; one that took it is.
    click("confirm");
    EXPECT_EQ(startFolderOfDialog(), startFolder);
    answerDialog(outFolder);
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(written(), QStringList({"a.pdf", "b.pdf", "c.pdf"}));
    click("confirm");
    open<SKTIFFViewController>();
    click("confirm");
    EXPECT_EQ(startFolderOfDialog(), outFolder);
}

// A file per page asks before it takes the place of files of the pages' names, as a single file does: it replaced
// them unasked. No leads back to the choice of a folder.
TEST_F(ExportSheets, FilesOfThePagesNamesAreReplacedOnlyOnceTheUserSaysSo)
{
    const QString kept = outFolder + "/b.pdf";
    makeFile(kept, "kept");
    open<SKPDFViewController>();
    click("outputMethod1");
    click("confirm");
    answerDialog(outFolder);
    auto* question = waitForShown<SKWarningViewController>();
    EXPECT_THAT(question->message().toStdString(), HasSubstr(("\n" + leftToRight("b.pdf") + "\n").toStdString()));
    EXPECT_THAT(question->message().toStdString(), Not(HasSubstr("a.pdf")));
    click(question->cancelButton());
    answerDialog(outFolder);
    EXPECT_EQ(fileBytes(kept), "kept");
    click(waitForShown<SKWarningViewController>()->confirmButton());
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(written(), QStringList({"a.pdf", "b.pdf", "c.pdf"}));
    EXPECT_TRUE(fileBytes(kept).startsWith("%PDF"));
}

// The next day the dialog opens where the last export went, as the desktop's own save dialogs do; not a folder
// that has gone since.
TEST_F(ExportSheets, TheDialogStartsWhereAnExportWentBeforeTheApplicationStartedAgain)
{
    const QString yesterday = path("yesterday");
    QDir().mkpath(yesterday);
    storeObject(yesterday, "LastExportFolder");
    reloadUserDefaults();
    open<SKPDFViewController>();
    click("confirm");
    EXPECT_EQ(startFolderOfDialog(), yesterday);
    answerDialog(outFolder + "/book.pdf");
    waitForShown<SKHandleCompleteViewController>();
    click("confirm");

    reloadUserDefaults();
    EXPECT_EQ(objectForBehaviorKey("LastExportFolder").toString(), outFolder) << "it is in the settings file";
    QDir(outFolder).removeRecursively();
    open<SKTIFFViewController>();
    click("confirm");
    const QString start = startFolderOfDialog();
    EXPECT_NE(start, outFolder);
    EXPECT_TRUE(QFileInfo(start).isDir());
}

/// Whether a read of /proc/kmsg would end at once, without taking what it would read.
bool kernelMessagesWait()
{
    const int messages = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK);
    if (messages < 0)
        return false;
    pollfd ready{.fd = messages, .events = POLLIN};
    const bool waiting = ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN);
    ::close(messages);
    return waiting;
}

// The dialog completes a typed path with the files of its folder, and a file whose read never ends, as /proc/kmsg for
// an administrator, is known by its name alone: the dialog goes on answering, and the export goes where it is told.
TEST_F(ExportSheets, APathTypedIntoAFolderOfEndlessFilesLeavesTheDialogAnswering)
{
    if (!QFileInfo("/proc/kmsg").isReadable())
        GTEST_SKIP() << "only an administrator may read the kernel's messages";
    // Its read ends as long as the kernel has messages that nobody has read from it, and only one who reads them all,
    // taking them from everyone else, would make it endless.
    if (kernelMessagesWait())
        GTEST_SKIP() << "the kernel has messages to read, and a read of them would end";
    open<SKPDFViewController>();
    click("confirm");
    auto* name = waitForShown<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
    name->selectAll();
    typeText(name, "/proc/km");
    answerDialog(outFolder + "/book.pdf");
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(written(), QStringList("book.pdf"));
}

// Tabbed to, the list of the page order shows that it has the keyboard by the ring round the chosen page.
TEST_F(ExportSheets, ThePageOrderThatHasTheKeyboardRingsTheChosenPage)
{
    open<SKPDFViewController>();
    click("showSort");
    click("confirm");
    auto* list = waitForShown<QListWidget>("tableView");
    const auto ringed = [&] {
        const QRect row = list->visualItemRect(list->currentItem());
        return list->viewport()->grab().toImage().pixelColor(row.center().x(), row.top() + 1) == theme::kChosenText;
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
    ASSERT_TRUE(tabRoundTo(list));
    EXPECT_TRUE(ringed());
    pressKey(list, Qt::Key_Tab);
    EXPECT_FALSE(ringed());
}

TEST_F(ExportSheets, Group4ForcesGreyAndThenGivesTheChoiceBack)
{
    open<SKTIFFViewController>();
    click("compressMode4");
    EXPECT_TRUE(isOn("colorMode1") && !waitForShown<SKRadioButton>("colorMode0")->idEnabled());
    click("compressMode5");
    EXPECT_TRUE(isOn("colorMode0"));
    for (const char* button : {"colorMode1", "compressMode4", "compressMode5", "confirm"})
        click(button);
    // The short ending is a TIFF's too, and gets no second one.
    answerDialog(outFolder + "/book.tif");
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(written(), QStringList({"book.tif"}));
    EXPECT_THAT(run("tiffinfo", {outFolder + "/book.tif"}), HasSubstr("LZW Photometric Interpretation: min-is-black"));
}

// Without a paper, the sheet names the size of the page that the document is given: by the DPI measured at the scan,
// as the writer sizes it, and by the file's own on an A3 model or where the file's identity record is empty, though its
// entry has kept the DPI of the settings.
TEST_F(ExportSheets, ThePageSizeShownIsThatOfThePageWritten)
{
    const struct {
        bool isA3Device;
        bool isRecordEmpty;
        const char* shown;
        const char* written;
    } cases[] = {
        {false, false, "102×153mm", "288 x 432 pts"},
        {true, false, "51×77mm", "144 x 216 pts"},
        {false, true, "51×77mm", "144 x 216 pts"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "A3 " << each.isA3Device << ", empty record " << each.isRecordEmpty);
        const JpegMetadata metadata =
            each.isRecordEmpty ? JpegMetadata{.dpi = {300, 300}, .userComment = PageIdentity{}.toUserComment()}
                               : scanned(300, 150);
        pages = {SKImageModel::initWithPath(makePage("scan.jpg", filled(Qt::white, {600, 900}), metadata))};
        if (each.isRecordEmpty)
            pages.front()->experienceDPI = 150;
        for (int type = 1; app.isA3Device() != each.isA3Device && type < 1000; ++type)
            app.setDeviceSerialNumber(QString::asprintf("SK0%03d2401000001", type));
        ASSERT_EQ(app.isA3Device(), each.isA3Device);
        const QPointer sheet = open<SKPDFViewController>();
        EXPECT_EQ(textOf("imageSizeText"), QString::fromUtf8(each.shown));
        click("confirm");
        const QString pdf = outFolder + QString("/scan%1%2.pdf").arg(each.isA3Device).arg(each.isRecordEmpty);
        answerDialog(pdf);
        click(waitForShown<SKHandleCompleteViewController>()->findChild<QWidget*>("confirm"));
        ASSERT_TRUE(waitUntil([&] { return sheet.isNull(); }));
        EXPECT_THAT(run("pdfinfo", {pdf}), HasSubstr(each.written));
    }
}

TEST_F(ExportSheets, APageThatHasGoneIsNamed)
{
    app.outputImageFormat = OutputImageFormat::Bmp;
    const QPointer sheet = open<SKImageViewController>();
    QFile::remove(pages.last()->filePath);
    click("confirm");
    answerDialog(outFolder);
    EXPECT_THAT(waitForShown<SKWarningViewController>()->message().toStdString(), HasSubstr("left out:\nc.jpg"));
    EXPECT_EQ(textOf("progressPage"), "3/3");
    EXPECT_EQ(written(), QStringList({"a.bmp", "b.bmp"}));
    click("confirm");
    EXPECT_TRUE(waitUntil([&] { return sheet.isNull(); }));
}

TEST_F(ExportSheets, TheEndSaysWhereAndHowManyAndItsButtonShowsWhatWasWritten)
{
    const QString handedOver = QDir::homePath() + "/handed-to-the-desktop";
    const ImageModels all = pages;
    for (const QString language : {"en", "zh-Hans"}) {
        useLanguage(language);
        QFile::remove(handedOver);
        pages = all;
        open<SKPDFViewController>();
        click("confirm");
        answerDialog(outFolder + "/book-" + language);
        const QString pdf = outFolder + "/book-" + language + ".pdf";
        const auto* done = waitForShown<SKHandleCompleteViewController>();
        QString said = done->msg();
        EXPECT_EQ(said, formatText(localizedCount("已导出 %n 页，保存为：\n%@", 3), pdf));
        EXPECT_EQ(done->confirmButton()->text(), localized("打开所在文件夹"));
        shoot("export-done-file", language);
        click("confirm");
        // Without a file manager on the session bus, the PDF's folder is opened.
        EXPECT_TRUE(waitUntil([&] { return fileBytes(handedOver).count('\n') == 1; }));
        EXPECT_TRUE(fileBytes(handedOver).contains(outFolder.toUtf8()));
        EXPECT_FALSE(findShown<SKSheet>());

        pages = {all.first()};
        open<SKImageViewController>();
        click("confirm");
        answerDialog(outFolder);
        said = waitForShown<SKHandleCompleteViewController>()->msg();
        EXPECT_EQ(said, formatText(localizedCount("已导出 %n 页，每页一个文件，保存在文件夹：\n%@", 1), outFolder));
        if (language == "en") {
            EXPECT_TRUE(said.startsWith("1 page exported to the folder:\n")) << said.toStdString();
        }
        shoot("export-done-folder", language);
        click("confirm");
        EXPECT_TRUE(waitUntil([&] { return fileBytes(handedOver).count('\n') == 2; }));
        EXPECT_FALSE(findShown<SKSheet>());
    }
    useLanguage("en");
    EXPECT_TRUE(localizedCount("已导出 %n 页，保存为：\n%@", 3).startsWith("3 pages exported to:"));
}

TEST_F(ExportSheets, TheEndClosesByItsButtonOrEscapeAndAsksForNoFileManagerWhereThereIsNone)
{
    const QString handedOver = QDir::homePath() + "/handed-to-the-desktop";
    QFile::remove(handedOver);
    const auto exportPng = [&] {
        open<SKImageViewController>();
        click("confirm");
        answerDialog(outFolder);
        return waitForShown<SKHandleCompleteViewController>();
    };
    const auto closedAndShown = [&](int timesShown) {
        return waitUntil([&] { return !findShown<SKSheet>() && fileBytes(handedOver).count('\n') == timesShown; });
    };
    // Its one way out is its button, which Escape presses too: it has no cross to cancel by.
    const QPointer first = exportPng();
    EXPECT_FALSE(first->closeButton()->isVisibleTo(first));
    pressKey(first, Qt::Key_Escape);
    EXPECT_TRUE(closedAndShown(1));
    click(exportPng()->confirmButton());
    EXPECT_TRUE(closedAndShown(2));

    // The end still says where the pages are, and closes without a second notice about the file manager.
    const QString nothing = path("no-programs");
    ASSERT_TRUE(QDir().mkpath(nothing));
    const QByteArray programs = qgetenv("PATH");
    qputenv("PATH", nothing.toUtf8());
    const QPointer done = exportPng();
    EXPECT_EQ(done->confirmButton()->text(), localized("确定"));
    EXPECT_TRUE(done->msg().contains(outFolder)) << done->msg().toStdString();
    pressKey(done, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return done.isNull(); }));
    EXPECT_FALSE(findShown<SKSheet>());
    qputenv("PATH", programs);
    EXPECT_EQ(fileBytes(handedOver).count('\n'), 2);
}

/// In Arabic every paragraph of the end's message reads from the right and so starts at the right: the path on a line
/// of its own too, which keeps its left-to-right order within that line.
TEST_F(ExportSheets, TheEndsParagraphsAllStartAtTheRightInArabic)
{
    useLanguage("ar");
    open<SKImageViewController>();
    click("confirm");
    answerDialog(outFolder);
    auto* done = waitForShown<SKHandleCompleteViewController>();
    const auto* shown = waitForShown<QLabel>("messageTextField")->findChild<QTextDocument*>();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->toPlainText().contains(outFolder));
    ASSERT_GE(shown->blockCount(), 2);
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.textDirection(), Qt::RightToLeft) << block.text().toStdString();
    pressKey(done, Qt::Key_Escape);
}

/// A path keeps its left-to-right order inside the Arabic end, even where its file's name is Arabic: the folder's
/// start at the left of the line, the name's ending at the right, as the system writes it.
TEST_F(ExportSheets, APathWithAnArabicNameReadsFromTheLeftInTheArabicEnd)
{
    useLanguage("ar");
    const QString pdf = outFolder + '/' + localized("扫描文档") + ".pdf";
    open<SKPDFViewController>();
    click("confirm");
    answerDialog(pdf);
    auto* done = waitForShown<SKHandleCompleteViewController>();
    const auto* shown = waitForShown<QLabel>("messageTextField")->findChild<QTextDocument*>();
    ASSERT_TRUE(shown);
    ASSERT_GT(shown->size().width(), 0); // Laid out, as once drawn.
    const QTextBlock line = shown->findBlock(int(shown->toPlainText().indexOf(outFolder)));
    const QTextLayout& layout = *line.layout();
    ASSERT_EQ(layout.lineCount(), 1) << line.text().toStdString();
    // Between two letters of the folder's first name, and between "p" and "d" of the ending: away from where the
    // direction turns, where a place between two letters lies on either side.
    const auto xAfter = [&](const QString& part) {
        return layout.lineAt(0).cursorToX(int(line.text().indexOf(part)) + 2);
    };
    const QString firstFolder = outFolder.section('/', 1, 1);
    ASSERT_GE(firstFolder.size(), 3);
    EXPECT_LT(xAfter('/' + firstFolder), xAfter(".pdf")) << line.text().toStdString();
    shoot("export-done-arabic-name", "ar");
    pressKey(done, Qt::Key_Escape);
}

/// A row of the page order starts with the current row's mark and the thumbnail, followed by the name and the move
/// buttons: from the right in Arabic, as the rest of the sheet is mirrored.
TEST_F(ExportSheets, TheRowsOfThePageOrderStartOnTheSideOfTheLanguage)
{
    for (const QString language : {"en", "ar"}) {
        useLanguage(language);
        open<SKPDFViewController>();
        click("showSort");
        click("confirm");
        auto* list = waitForShown<QListWidget>("tableView");
        const QRect row = list->visualItemRect(list->currentItem());
        const bool fromRight = language == "ar";
        const auto inFromStart = [&](int pixels) { return fromRight ? row.right() - pixels : row.left() + pixels; };
        EXPECT_TRUE(waitUntil([&] {
            const QImage shown = list->viewport()->grab().toImage();
            return looks(shown, {inFromStart(1), row.center().y()}, theme::kAccent) &&
                   looks(shown, {inFromStart(80), row.center().y()}, Qt::red);
        })) << language.toStdString();
        const QWidget* buttons = waitForShown("sort1Button")->parentWidget();
        EXPECT_TRUE(row.contains(buttons->geometry())) << language.toStdString();
        EXPECT_EQ(buttons->geometry().center().x() < row.center().x(), fromRight) << language.toStdString();
        click("cancel");
        click("cancel");
    }
}

TEST_F(ExportSheets, FitTheSmallestWindowInBothLanguages)
{
    for (const QString language : {"en", "zh-Hans"}) {
        useLanguage(language);
        const auto look = [&](const QString& name) {
            const QWidget* sheet = QApplication::activeModalWidget();
            if (const auto* picture = sheet->findChild<PagePicture*>()) {
                EXPECT_TRUE(waitUntil([&] { return !picture->image().isNull(); }));
            }
            shoot("export-" + name, language);
            EXPECT_TRUE(window.rect().contains(sheet->rect())) << name.toStdString();
            click("cancel");
        };
        open<SKPDFViewController>();
        pick("PDFQuality", 3);
        for (const char* button : {"showSort", "confirm", "sort3Button"})
            click(button);
        look("order");
        click("formatCheck");
        pick("formatPop", 2);
        pick("orientationPop", 2);
        const auto* preview = findShown<PagePicture>();
        EXPECT_TRUE(waitUntil([&] { return preview->image().width() > preview->image().height(); }));
        look("pdf");
        open<SKTIFFViewController>();
        look("tiff");
        open<SKImageViewController>();
        look("image");
    }
}

// On a laptop of 1366 × 768 at 125 % with a panel, each export sheet and the page order lie whole in every language,
// their buttons in reach: the page order's list is lower there, and options too high for the screen scroll.
TEST_F(ExportSheets, EachLiesWholeOnAShortLaptopScreen)
{
    const WindowManager manager(reservedAround(kShortLaptopRoom));
    window.setGeometry(QRect(kShortLaptopRoom.topLeft(), QSize(1093, 560)));
    expectEachLiesWholeIn(kShortLaptopRoom, offeredLanguages());
}

// A screen that leaves 1024 × 442 points, shorter than a netbook of 1024 × 600 under its panels: the buttons of the
// page order and of the PDF sheet lay 25 and 69 points below its edge, as the list and the pictures kept their own
// least heights.
TEST_F(ExportSheets, EachLiesWholeOnAVeryShortScreen)
{
    const QRect room(448, 400, 1024, 442);
    const WindowManager manager(reservedAround(room));
    window.setGeometry(QRect(room.topLeft(), QSize(1024, 426)));
    expectEachLiesWholeIn(room, {*findLanguage("en"), *findLanguage("de"), *findLanguage("ar")});
}

void ExportSheets::expectEachLiesWholeIn(QRect room, const QList<Language>& languages)
{
    for (const Language& language : languages) {
        useLanguage(language.code);
        const auto look = [&](const QString& name) {
            const QWidget* sheet = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                sheet = QApplication::activeModalWidget();
                return sheet && sheet->windowHandle() && sheet->windowHandle()->isExposed();
            }));
            ASSERT_TRUE(WindowManager::catchUp());
            ASSERT_EQ(sheet->screen()->availableGeometry(), room);
            const QRect frame = sheet->frameGeometry();
            EXPECT_TRUE(room.contains(frame)) << language.code.toStdString() << ' ' << name.toStdString() << ": "
                                              << frame.y() << ' ' << frame.height();
            click("cancel");
        };
        open<SKPDFViewController>();
        click("showSort");
        click("confirm");
        look("order");
        look("pdf");
        open<SKTIFFViewController>();
        look("tiff");
        open<SKImageViewController>();
        look("image");
    }
}

/// The sizes that a widget gives itself, in turn: not those that the window manager tells, which under load may come
/// late, for a size that it was given before.
class SizesTaken : public QObject {
public:
    explicit SizesTaken(QWidget* widget) { widget->installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && !event->spontaneous())
            sizes << static_cast<QResizeEvent*>(event)->size();
        return QObject::eventFilter(watched, event);
    }
};

// A sheet decides anew while it is open when the room on its screen changes, as when a panel comes or grows: it was
// laid out once, as it opened, so that its buttons lay below the edge of a room that shrank, and it kept scrolling
// after the room came back. The options scroll only while the room is short, and the page order's list is lower.
TEST_F(ExportSheets, EachFollowsTheRoomOfItsScreenWhileOpen)
{
    const QRect roomy(0, 0, 1920, 1150), shortRoom(0, 300, 1093, 520);
    WindowManager manager(reservedAround(roomy));
    window.setGeometry(QRect(QPoint(0, 300), QSize(1000, 400)));
    const auto frameOf = [](const QWidget* sheet) {
        EXPECT_TRUE(waitUntil([sheet] { return sheet->windowHandle() && sheet->windowHandle()->isExposed(); }));
        EXPECT_TRUE(WindowManager::catchUp());
        return sheet->frameGeometry();
    };
    const auto scrolls = [](const QWidget* sheet) { return sheet->findChild<QWidget*>("optionsScroll") != nullptr; };

    const QPointer<ExportSheet> sheet = open<SKPDFViewController>();
    const QSize roomySize = frameOf(sheet).size();
    EXPECT_FALSE(scrolls(sheet));
    manager.reserve(reservedAround(shortRoom));
    EXPECT_TRUE(waitUntil([&] { return shortRoom.contains(frameOf(sheet)); })) << frameOf(sheet).height();
    EXPECT_TRUE(scrolls(sheet));
    // It asks the window manager for the size that it means alone: a least size that it was held to on the way was
    // asked for too, and the manager's late answer to that one could leave it there.
    SizesTaken taken(sheet);
    manager.reserve(reservedAround(roomy));
    EXPECT_TRUE(waitUntil([&] { return !scrolls(sheet) && frameOf(sheet).size() == roomySize; }))
        << scrolls(sheet) << ' ' << frameOf(sheet).width() << 'x' << frameOf(sheet).height() << " for "
        << roomySize.width() << 'x' << roomySize.height();
    for (const QSize size : taken.sizes)
        EXPECT_EQ(size, sheet->size()) << size.width() << 'x' << size.height() << " on the way";

    click("showSort");
    click("confirm");
    const QWidget* order = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (order = QApplication::activeModalWidget()) != sheet.get(); }));
    const auto* list = order->findChild<QListWidget*>("tableView");
    const int roomyHeight = list->height();
    manager.reserve(reservedAround(shortRoom));
    EXPECT_TRUE(waitUntil([&] { return shortRoom.contains(frameOf(order)); })) << frameOf(order).height();
    EXPECT_LT(list->height(), roomyHeight);
    manager.reserve(reservedAround(roomy));
    EXPECT_TRUE(waitUntil([&] { return list->height() == roomyHeight; }));
    click("cancel");
}

namespace {

/// Tells the window, as its window manager would, that it has `size`, which it has not.
void tellSize(const QWidget* window, QSize size)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_configure_notify_event_t told{};
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = told.window = static_cast<xcb_window_t>(window->winId());
    told.x = static_cast<int16_t>(window->x());
    told.y = static_cast<int16_t>(window->y());
    told.width = static_cast<uint16_t>(size.width());
    told.height = static_cast<uint16_t>(size.height());
    xcb_send_event(x11->connection(), false, told.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&told));
    xcb_flush(x11->connection());
}

/// The size that the display gives the window.
QSize displayedSize(const QWidget* window)
{
    xcb_connection_t* connection = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window->winId())),
                               nullptr),
        &std::free);
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

} // namespace

// A window manager that answers late tells a sheet of a size that it had before, as openbox does when it holds the
// size of before to the least size that the sheet sets with its new one. The sheet is not moved for that size, which
// would ask the manager for it again: the manager kept it, and the sheet stayed at its short room's size.
TEST_F(ExportSheets, ASizeThatTheWindowManagerTellsLateIsNotAskedForAgain)
{
    const WindowManager manager;
    const QPointer<ExportSheet> sheet = open<SKPDFViewController>();
    ASSERT_TRUE(waitUntil([&] { return sheet->windowHandle() && sheet->windowHandle()->isExposed(); }));
    ASSERT_TRUE(WindowManager::catchUp());
    const QSize meant = sheet->size();
    ASSERT_EQ(displayedSize(sheet), meant);
    const QSize before = meant - QSize(12, 100);
    tellSize(sheet, before);
    ASSERT_TRUE(waitUntil([&] { return sheet->size() == before; }));
    ASSERT_TRUE(WindowManager::catchUp());
    const QSize displayed = displayedSize(sheet);
    EXPECT_EQ(displayed, meant) << displayed.width() << 'x' << displayed.height();
    click("cancel");
}

// Options that scroll on a short screen scroll on from where they were as the room changes again, as when a panel
// grows or shrinks a little: they went back to their top, away from what the user had scrolled to. A room too tall
// for that place holds them at their end for a while, and they go back to it with the room.
TEST_F(ExportSheets, ScrolledOptionsStayWhereTheyWereAsTheRoomChangesAgain)
{
    const QRect shortRoom(0, 300, 1093, 530), shorterRoom(0, 300, 1093, 515);
    WindowManager manager(reservedAround(shortRoom));
    window.setGeometry(QRect(shortRoom.topLeft(), QSize(1000, 400)));
    const QPointer<ExportSheet> sheet = open<SKPDFViewController>();
    const auto scrollBar = [&] {
        const auto* options = sheet->findChild<QScrollArea*>("optionsScroll");
        return options ? options->verticalScrollBar() : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return scrollBar() && scrollBar()->maximum() > 0; }));
    int scrolledPx = 0;
    for (const QRect room : {shorterRoom, shortRoom}) {
        scrollBar()->setValue(scrollBar()->maximum());
        scrolledPx = scrollBar()->value();
        manager.reserve(reservedAround(room));
        EXPECT_TRUE(waitUntil([&] {
            return WindowManager::catchUp() && room.contains(sheet->frameGeometry()) && scrollBar() &&
                   scrollBar()->value() == std::min(scrolledPx, scrollBar()->maximum());
        })) << room.height()
            << ": " << (scrollBar() ? scrollBar()->value() : -1) << " for " << scrolledPx;
    }
    const auto settlesAt = [&](int px) {
        return waitUntil([&] { return WindowManager::catchUp() && scrollBar() && scrollBar()->value() == px; });
    };
    const auto at = [&] { return scrollBar() ? scrollBar()->value() : -1; };
    manager.reserve(reservedAround(shorterRoom));
    EXPECT_TRUE(settlesAt(scrolledPx)) << "back: " << at() << " for " << scrolledPx;
    // Scrolled by the user while the room holds them short of that place, they stay where the user put them.
    manager.reserve(reservedAround(shortRoom));
    ASSERT_TRUE(waitUntil([&] { return WindowManager::catchUp() && at() == scrollBar()->maximum(); }));
    QWidget* viewport = sheet->findChild<QScrollArea*>("optionsScroll")->viewport();
    const QPointF inside = QRectF(viewport->rect()).center();
    QWheelEvent wheel(inside, viewport->mapToGlobal(inside), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const int putPx = at();
    ASSERT_LT(putPx, scrollBar()->maximum());
    manager.reserve(reservedAround(shorterRoom));
    EXPECT_TRUE(settlesAt(putPx)) << "wheeled: " << at() << " for " << putPx;
    click("cancel");
}

// On a window of 1024 by 640 each sheet keeps every text whole or whole in its tip, in every language.
TEST_F(ExportSheets, EveryTextCutOnTheSmallestScreenIsWholeInItsTip)
{
    window.resize(1024, 640);
    for (const Language& language : offeredLanguages()) {
        useLanguage(language.code);
        QStringList cut;
        const auto look = [&](const QString& name) {
            shoot("export-small-" + name, language.code);
            cut << expectCutTextsWholeInTips(&window);
            click("cancel");
        };
        open<SKPDFViewController>();
        look("pdf");
        open<SKTIFFViewController>();
        look("tiff");
        open<SKImageViewController>();
        look("image");
        if (!cut.isEmpty())
            std::cout << language.code.toStdString() << " cut: " << cut.join(" | ").toStdString() << '\n';
    }
}

} // namespace
} // namespace skrim::test
