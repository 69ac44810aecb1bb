#include "tests/app/Scanner/BatchProcess/BatchFixture.h"

#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Scanner/BatchProcess/BatchSheets.h"
#include "app/Scanner/PageSheet/PagePicture.h"

#include <QLabel>
#include <QLineEdit>

namespace skrim::test {
namespace {

constexpr int kColorTolerance = 4;

QRgb mapColor(QSize size, QPoint point)
{
    return qRgb(point.x() * 255 / size.width(), point.y() * 255 / size.height(), 40);
}

} // namespace

QImage drawMap(QSize size)
{
    QImage map(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            map.setPixel(x, y, mapColor(size, {x, y}));
    }
    return map;
}

testing::AssertionResult comesFrom(const QImage& image, QPoint point, QSize size, QPoint origin)
{
    const QRgb found = image.pixel(point), wanted = mapColor(size, origin);
    if (std::abs(qRed(found) - qRed(wanted)) + std::abs(qGreen(found) - qGreen(wanted)) <= 2 * kColorTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it comes from about " << qRed(found) * size.width() / 255 << ", "
                                       << qGreen(found) * size.height() / 255;
}

QRect inkedRect(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 235)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

BatchApp::BatchApp(const QList<QImage>& pages, const ApplicationOptions& options, const JpegMetadata& metadata)
    : FileListApp(options), folder(userDirectory() + "/book")
{
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const bool repeats = i > 0 && pages[i].cacheKey() == pages[i - 1].cacheKey();
        bytes_ << (repeats ? QByteArray(bytes_.back()) : encodeJpeg(pages[i], 0.9, metadata));
        makeFile(folder + QString("/image%1.jpg").arg(i + 1), bytes_.back());
    }
    importFolder(folder);
    click("allSelectButton");
}

BatchApp::~BatchApp()
{
    const auto ended = std::make_shared<bool>(false);
    whenBatchPreviewsEnd(&window(), [ended] { *ended = true; });
    EXPECT_TRUE(waitUntil([ended] { return *ended; })) << "a preview did not end";
}

void BatchApp::makePair(int row)
{
    list().at(row)->scannerImageType = SKScannerImageType::LeftPage;
    list().at(row + 1)->scannerImageType = SKScannerImageType::RightPage;
    SKImageModel::linkPair(list().at(row), list().at(row + 1));
}

SKSheet* BatchApp::openSheet(const QString& buttonName)
{
    click(buttonName);
    SKSheet* sheet = waitForShown<SKModalViewController>();
    if (findShown("knowButton"))
        click("knowButton");
    return sheet;
}

QString BatchApp::finish()
{
    waitForShown<SKHandleCompleteViewController>();
    QString progress = findShown<QLabel>("progressPage")->text();
    click("confirm");
    EXPECT_FALSE(findShown<SKSheet>());
    return progress;
}

QString BatchApp::apply()
{
    click("confirm");
    return finish();
}

QList<int> BatchApp::changedRows()
{
    QList<int> rows;
    for (int row = 0; row < list().size(); ++row) {
        if (fileBytes(list().at(row)->filePath) != bytes_[row])
            rows << row;
    }
    return rows;
}

void enterValue(const QString& fieldName, const QString& text)
{
    QWidget* field = waitForShown(fieldName);
    typeInto(field, text);
    pressKey(field, Qt::Key_Return);
}

QString textOfField(const QString& fieldName)
{
    return waitForShown<QLineEdit>(fieldName)->text();
}

QImage shownPreview()
{
    auto* picture = waitForShown<PagePicture>();
    EXPECT_TRUE(waitUntil([] { return !findShown<SkrimScannerHUD>(); }));
    return picture->image();
}

} // namespace skrim::test
