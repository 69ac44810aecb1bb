#include "tests/app/Scanner/FileList/FileListFixture.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/List/FileListView.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace skrim::test {
namespace {

constexpr int kRedPerNumber = 8;
constexpr QRectF kNumberPatch(0.1, 0.03, 0.2, 0.04);
constexpr int kCheckBoxCentrePx = 26;
constexpr int kNamePx = 100;

void clickInRow(int row, int x, Qt::KeyboardModifiers modifiers)
{
    auto* view = waitForShown<FileListView>();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    // A right-to-left layout mirrors the row.
    const QRect rect = view->visualRect(index);
    const int across = view->layoutDirection() == Qt::RightToLeft ? rect.right() - x : rect.left() + x;
    const QPoint point = view->viewport()->mapTo(view->window(), QPoint(across, rect.top() + 12));
    QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, modifiers, point);
}

} // namespace

QImage drawPage(int number, QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QTransform toPixels = QTransform::fromScale(size.width(), size.height());
    painter.fillRect(toPixels.mapRect(kNumberPatch), QColor(number * kRedPerNumber, 90, 160));
    QFont font("serif");
    font.setPixelSize(std::max(1, size.width() / 32));
    painter.setFont(font);
    const QString sentence = "The river leaves the hills by a narrow gate and spreads at once over the plain. ";
    painter.drawText(toPixels.mapRect(QRectF(0.1, 0.1, 0.8, 0.82)), Qt::TextWordWrap,
                     QString("Page %1\n\n").arg(number) + sentence.repeated(14));
    return page;
}

int numberOfPage(const QImage& page)
{
    const QPointF centre = QTransform::fromScale(page.width(), page.height()).map(kNumberPatch.center());
    return page.isNull() ? 0 : qRound(double(qRed(page.pixel(centre.toPoint()))) / kRedPerNumber);
}

void chooseInOpenPanel(const QStringList& paths)
{
    QDialog* panel = waitForShown<QFileDialog>();
    panel->findChild<QLineEdit*>("fileNameEdit")
        ->setText(paths.size() == 1 ? paths[0] : '"' + paths.join("\" \"") + '"');
    panel->accept();
}

Features featuresWithoutScanning()
{
    Features features = productFeatures();
    features.screens[Screen::Scanner] = screenFactory<SKBaseViewController>();
    return features;
}

FileListApp::FileListApp(const ApplicationOptions& options, Features features)
    : RunningApplication(std::move(features), options)
{
    SKApplication::sharedApplication().setDeviceSerialNumber("SK00652401000001");
    enter(Screen::FileList);
}

QString FileListApp::importPages(int count, QSize size)
{
    QString folder = userDirectory() + "/book";
    for (int number = 1; number <= count; ++number)
        makeFile(folder + QString("/image%1.jpg").arg(number),
                 encodeJpeg(drawPage(number, size), 0.9, {.dpi = {300, 300}}));
    importFolder(folder);
    return folder;
}

void FileListApp::importFolder(const QString& folder)
{
    const bool asksFirst = !list().isEmpty();
    click("inputFileButton");
    if (asksFirst)
        click("confirm");
    chooseInOpenPanel({folder});
    EXPECT_TRUE(
        waitUntil([this] { return preview().previewModel() && list().previewRow == 0 && !preview().isLoading(); }));
}

SKFileListViewController& FileListApp::screen()
{
    return *window().findChild<SKFileListViewController*>();
}

SKPreviewView& FileListApp::preview()
{
    return *screen().findChild<SKPreviewView*>();
}

DocumentList& FileListApp::list()
{
    return SKFileManager::sharedFileManager().imageList();
}

void FileListApp::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    clickInRow(row, kNamePx, modifiers);
}

void FileListApp::clickCheckBox(int row)
{
    clickInRow(row, kCheckBoxCentrePx, {});
}

int FileListApp::previewedNumber()
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([this] { return !preview().isLoading(); }));
    return numberOfPage(preview().image());
}

QList<int> FileListApp::tickedRows()
{
    QList<int> rows;
    for (int row = 0; row < list().size(); ++row) {
        if (list().at(row)->isSelect)
            rows << row;
    }
    return rows;
}

QStringList FileListApp::names()
{
    QStringList names;
    for (const ImageModelPtr& entry : list().entries())
        names << entry->fileName;
    return names;
}

} // namespace skrim::test
