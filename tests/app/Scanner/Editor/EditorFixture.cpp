#include "tests/app/Scanner/Editor/EditorFixture.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/Editor/Correction/SKAssistIconView.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "simulator/scene/SceneFiles.h"

#define ZX_USE_UTF8
#include <QAbstractAnimation>
#include <QPainter>
#include <QTest>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace skrim::test {
namespace {

/// Counts the calls posted to the main thread, as the results of jobs are, while they are made there.
class PostedCalls : public QObject {
public:
    PostedCalls() { QCoreApplication::instance()->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count_ += event->type() == QEvent::MetaCall ? 1 : 0;
        return false;
    }

private:
    int count_ = 0;
};

} // namespace

QImage markedPage(int number)
{
    QImage page = drawPage(number);
    QPainter painter(&page);
    painter.setOpacity(0.3);
    painter.fillRect(page.rect(), QColor(190, 200, 190));
    painter.setOpacity(1);
    painter.fillRect(QRectF(page.width() * kMarker.x() - 60, page.height() * kMarker.y() - 60, 120, 120), Qt::red);
    return page;
}

QRect markerIn(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (const QRgb pixel = page.pixel(x, y); qRed(pixel) > qGreen(pixel) + 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

double difference(const QImage& first, const QImage& second)
{
    if (first.size() != second.size() || first.isNull())
        return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y)));
    }
    return sum / first.width() / first.height();
}

QImage pageWithCodes(const QStringList& texts)
{
    QImage page(1200, 1600, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int index = 0; index < texts.size(); ++index) {
        const bool isLinear = texts[index][0].isDigit();
        const ZXing::BitMatrix code =
            ZXing::MultiFormatWriter(isLinear ? ZXing::BarcodeFormat::Code128 : ZXing::BarcodeFormat::QRCode)
                .encode(texts[index].toStdWString(), isLinear ? 500 : 240, 240);
        for (int y = 0; y < code.height(); ++y) {
            for (int x = 0; x < code.width(); ++x)
                page.setPixel(300 + x, 20 + 260 * index + y, code.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
        }
    }
    return page;
}

void EditorApp::import(const QList<QImage>& pages, const QByteArray& profileSegments)
{
    const QString folder = userDirectory() + "/book";
    for (int index = 0; index < pages.size(); ++index) {
        const PageIdentity identity{QString("page-%1").arg(index), SKScannerImageType::Single, 330};
        JpegMetadata metadata{.dpi = {240, 240}, .profileSegments = profileSegments};
        metadata.userComment = identity.toUserComment();
        makeFile(folder + QString("/image%1.jpg").arg(index + 1), encodeJpeg(pages[index], 0.9, metadata));
    }
    importFolder(folder);
    EXPECT_TRUE(waitUntil([this] { return !preview().backupPath().isEmpty(); }));
}

ImageModelPtr EditorApp::scan(const sim::Scene& scene, ImageCutType cutType)
{
    SKApplication& settings = SKApplication::sharedApplication();
    settings.setResolution(sim::kStillSize.area());
    settings.loadDeviceStillResolution();
    const qsizetype row = list().size();
    const QString stills = appHomeDirectory() + "/shot" + QString::number(row);
    sim::writeSceneFiles(scene, stills.toStdString());
    makeFile(laserDataPath(), fileBytes(stills + "/laser.data"));

    using enum SKImageProcessingMethod;
    const ImageModelPtr capture = SKImageModel::initWithFiles(
        stills + "/still.jpg", stills + "/laser.jpg", "shot",
        scene.kind == sim::SceneKind::Book ? FacingPages : FlatSinglePage, SKImageColorMode::None, cutType);
    SKFileManager& store = SKFileManager::sharedFileManager();
    store.targetFolder().suitableCreateFolder();
    store.addNewImageModel(capture);
    store.appendingXPCQueueWithModel(capture);
    waitUntilAtRest();
    clickRow(int(row));
    waitUntilAtRest();
    return entry();
}

void EditorApp::waitUntilAtRest()
{
    const auto isAtRest = [this] {
        const auto isRunning = [](QAbstractAnimation* animation) { return animation->state() != animation->Stopped; };
        const int panelX = screen().findChild<QWidget*>("editorPanel")->x();
        return editorQueue().pendingCount() == 0 && SKFileManager::sharedFileManager().isIdle() &&
               !preview().isLoading() && !findShown("HUD") && (!findShown("editorPanel") || panelX == 0) &&
               !(findShown("editorConfirm") && !findShown("editorConfirm")->isEnabled()) &&
               std::ranges::none_of(screen().findChildren<QAbstractAnimation*>(), isRunning);
    };
    // A job posts its result before it leaves the queue, and the result may start another job, which may end as
    // quickly, as a turn by nothing does, and post its own before the screen is looked at again. So the screen is at
    // rest only once a pass that sends what was posted finds no call to make.
    const PostedCalls calls;
    EXPECT_TRUE(waitUntil([&] {
        if (!isAtRest())
            return false;
        const int before = calls.count();
        QCoreApplication::sendPostedEvents();
        return calls.count() == before && isAtRest();
    }));
}

bool EditorApp::waitForShownSize(QSize size)
{
    return waitUntil([&] {
        waitUntilAtRest();
        return preview().image().size() == size;
    });
}

void EditorApp::press(const QString& objectName)
{
    click(objectName);
    waitUntilAtRest();
}

QString EditorApp::dismissWarning()
{
    QString message = waitForShown<SKWarningViewController>()->message();
    press("confirm");
    return message;
}

QImage EditorApp::saved()
{
    return loadImage(entry()->filePath);
}

QPoint EditorApp::inPreview(QPointF pointPx)
{
    const QRect frame = preview().pictureRect();
    return frame.topLeft() + (pointPx * frame.width() / preview().image().width()).toPoint();
}

void EditorApp::dragOnPage(QPointF fromPx, QPointF toPx)
{
    drag(&preview(), inPreview(fromPx), inPreview(toPx));
}

void EditorApp::clickOnPage(QPointF pointPx)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, preview().mapTo(&window(), inPreview(pointPx)));
}

void EditorApp::chooseEdge(int index)
{
    QWidget* picker = waitForShown("A3laser");
    const QPoint centre = SKAssistIconView::numberRect(index).center().toPoint();
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, picker->mapTo(&window(), centre));
    waitUntilAtRest();
}

void EditorApp::expectConfirmWrites(const QImage& expected, double tolerance)
{
    const auto kept = [this] {
        const ImageModelPtr file = SKImageModel::initWithPath(entry()->filePath);
        return std::tuple(file->UUID, file->DPIWidth, file->DPIHeight, file->experienceDPI, file->scannerImageType);
    };
    const auto before = kept();
    press("editorConfirm");
    EXPECT_LT(difference(saved(), expected), tolerance);
    EXPECT_EQ(preview().image(), saved());
    EXPECT_EQ(QSize(entry()->pixelWidth, entry()->pixelHeight), expected.size());
    EXPECT_EQ(kept(), before);
    EXPECT_FALSE(findShown("editorPanel"));
}

} // namespace skrim::test
