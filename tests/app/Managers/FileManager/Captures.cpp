#include "tests/app/Managers/FileManager/Captures.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace skrim::test {
namespace {

constexpr int kGreysPerNumber = 8;

/// As the camera writes its stills and the service its outputs: whole or not at all, whatever ends the process
/// meanwhile. Not by the store's own file operations, which a test may count and fail.
void writeWhole(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        << path.toStdString();
}

} // namespace

QByteArray numberedJpeg(int number, QSize size)
{
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(number * kGreysPerNumber);
    return encodeJpeg(picture);
}

int numberIn(const QString& path)
{
    const QImage picture = loadImage(path);
    return numberAt(picture, picture.rect().center());
}

int numberAt(const QImage& picture, QPoint point)
{
    return picture.isNull() ? -1 : qRound(qGray(picture.pixel(point)) / double(kGreysPerNumber));
}

std::optional<PageParamModel> copyingProcessor(const PageParamModel& request, std::optional<QSize>)
{
    const int number = numberIn(request.originalImage);
    if (number < 0)
        return request;
    writeWhole(request.cutPage ? request.colorModeOut1 : request.colorModeOut, numberedJpeg(number));
    if (request.cutPage)
        writeWhole(request.colorModeOut2, numberedJpeg(number + 1));
    return request;
}

ImageModelPtr capture(int number, SKImageProcessingMethod method, ImageCutType cutType)
{
    const QString prefix = formatText("still_%d", number);
    const QString still = appHomeDirectory() + u'/' + prefix + "_o.jpg";
    writeWhole(still, numberedJpeg(number));
    return SKImageModel::initWithFiles(still, still, prefix, method, SKImageColorMode::Color, cutType);
}

ImageModelPtr spread(int number, ImageCutType cutType)
{
    return capture(number, SKImageProcessingMethod::FacingPages, cutType);
}

ImageModelPtr side(int number, bool isFront)
{
    ImageModelPtr entry = capture(number, SKImageProcessingMethod::CombineSides);
    entry->isFrontBack = isFront;
    entry->compositeFormat = CompositeFormat::A4;
    entry->compositeOrientation = CompositeOrientation::SideBySide;
    entry->DPIWidth = entry->DPIHeight = entry->experienceDPI = 20;
    return entry;
}

QString sidesIn(const QString& path)
{
    const QImage picture = loadImage(path);
    const int y = picture.height() / 2;
    return formatText("%@=%d|%d", QFileInfo(path).completeBaseName(), numberAt(picture, {picture.width() / 4, y}),
                      numberAt(picture, {picture.width() * 3 / 4, y}));
}

QString sheetsIn(const QString& folder)
{
    QStringList sheets;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        sheets << sidesIn(folder + u'/' + name);
    return sheets.join(' ');
}

void connectScanner()
{
    SKApplication& settings = SKApplication::sharedApplication();
    settings.setDeviceSerialNumber("SK00652401000001");
    settings.setResolution(4608 * 3456);
    settings.loadDeviceStillResolution();
}

void leaveOutOfJournals(const QStringList& journalKeys, const QStringList& entryKeys)
{
    for (const char* name : {"before_pro.json", "after_pro.json"}) {
        const QString path = appHomeDirectory() + u'/' + name;
        QJsonObject journal = QJsonDocument::fromJson(fileBytes(path)).object();
        for (const QString& key : journalKeys) {
            EXPECT_TRUE(journal.contains(key)) << name << " " << key.toStdString();
            journal.remove(key);
        }
        QJsonArray files;
        for (const QJsonValue& file : journal.value("files").toArray()) {
            QJsonObject page = file.toObject();
            for (const QString& key : entryKeys)
                page.remove(key);
            files.append(page);
        }
        journal.insert("files", files);
        makeFile(path, QJsonDocument(journal).toJson());
    }
}

QByteArray journalOfManyRecordsOfOnePage(const QByteArray& journal, int records)
{
    QJsonObject many = QJsonDocument::fromJson(journal).object();
    const QJsonObject first = many.value("files").toArray().first().toObject();
    QJsonArray files;
    for (int record = 0; record < records; ++record) {
        QJsonObject page = first;
        page.insert("colorProfileName", QString::number(record));
        files.append(page);
        files.append(page);
    }
    many.insert("files", files);
    return QJsonDocument(many).toJson(QJsonDocument::Compact);
}

void waitUntilIdle(SKFileManager& store)
{
    ASSERT_TRUE(waitUntil([&] { return store.isIdle(); }));
    bool journaled = false;
    store.whenJournaled(&store, [&] { journaled = true; });
    ASSERT_TRUE(waitUntil([&] { return journaled; }));
}

StoreFixture::StoreFixture() : folder(QDir::homePath() + "/book")
{
    EXPECT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
    clearAllUserDefaultsData();
    // A store started anew chooses a folder named by the second in here, which an earlier test may have filled.
    EXPECT_TRUE(emptyFolder(userDirectory()));
    static_cast<SharedState&>(SKApplication::sharedApplication()) = {};
    connectScanner();
    restart();
    store->targetFolder().setUserSelectedDirectory(folder);
}

StoreFixture::~StoreFixture()
{
    store.reset();
    setFileFaultHook({});
}

void StoreFixture::restart()
{
    store.reset();
    store = std::make_unique<SKFileManager>(
        [this](const PageParamModel& request, std::optional<QSize> size) { return processor(request, size); });
    QObject::connect(store.get(), &SKFileManager::failed, [this](const QString& message) { warnings << message; });
}

ImageModelPtr StoreFixture::queue(const ImageModelPtr& entry)
{
    store->addNewImageModel(entry);
    store->appendingXPCQueueWithModel(entry);
    return entry;
}

ImageModelPtr StoreFixture::scan(const ImageModelPtr& entry)
{
    queue(entry);
    waitUntilIdle(*store);
    return entry;
}

void StoreFixture::insert(const ImageModelPtr& entry, qsizetype index, bool append)
{
    store->insertNewImageModel(entry, index, append);
    store->appendingXPCQueueWithModel(entry);
    waitUntilIdle(*store);
}

void StoreFixture::chooseRule(const SKNameRule& rule)
{
    SKApplication::sharedApplication().nameRule = std::make_shared<SKNameRule>(rule);
}

QString StoreFixture::listed() const
{
    QStringList pages;
    for (const ImageModelPtr& entry : store->imageList().entries())
        pages << formatText("%@=%d", entry->imageName(), numberIn(entry->filePath));
    return pages.join(u' ');
}

QString StoreFixture::onDisk() const
{
    QStringList pages;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        pages << formatText("%@=%d", nameWithoutExtension(name), numberIn(folder + u'/' + name));
    return pages.join(u' ');
}

} // namespace skrim::test
