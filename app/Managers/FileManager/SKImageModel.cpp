#include "app/Managers/FileManager/SKImageModel.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Common/Movie/MovieFile.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/PageRequest.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <sys/xattr.h>

namespace skrim {
namespace {

using Type = SKScannerImageType;

constexpr auto kCreationDateAttribute = "user.skrim.created";

void takeSettings(SKImageModel& entry)
{
    const SKApplication& settings = SKApplication::sharedApplication();
    if (settings.nameRule)
        entry.nameRule = *settings.nameRule;
    entry.DPIWidth = entry.DPIHeight = settings.DPI();
    entry.resolution = settings.resolution();
    entry.experienceDPI = settings.experienceDPI();
    entry.deviceOutputSize = SKApplication::computeWidthAndHeight(settings.stillResolution());
    entry.fingerType = settings.fingerRemovalType();
    entry.isCornerWhite = settings.isRoundedCorners();
    entry.isMultiplePage = settings.isMultiplePage();
    entry.isRepair = settings.isRepair;
    entry.pageWordOrientation = settings.isTurnPositive();
    entry.comeFromPictureMode = entry.imageColorMode == SKImageColorMode::Picture;
    entry.isRemoveBlackEdges = settings.isRemoveBlackEdges() && !entry.comeFromPictureMode;
    if (entry.imageProcessingMethod == SKImageProcessingMethod::CombineSides) {
        entry.compositeFormat = settings.compositeFormat();
        entry.compositeOrientation = settings.compositeOrientation();
    }
}

struct Split {
    ImageCutType cutType;
    Type type, partnerType;
    const char *files, *partnerFiles;
};

constexpr Split kSplits[] = {
    {ImageCutType::LeftPageFirst, Type::LeftPage, Type::RightPage, "_1.jpg", "_2.jpg"},
    {ImageCutType::RightPageFirst, Type::RightPage, Type::LeftPage, "_2.jpg", "_1.jpg"},
    {ImageCutType::LeftPageOnly, Type::LoneLeftPage, Type::LoneRightPage, "_1.jpg", "_2.jpg"},
    {ImageCutType::RightPageOnly, Type::LoneRightPage, Type::LoneLeftPage, "_1.jpg", "_2.jpg"},
};

void splitSpread(const ImageModelPtr& entry, const Split& split, const QString& pairPrefix)
{
    const auto partner = std::make_shared<SKImageModel>(*entry);
    partner->prefixName = pairPrefix + u'_';
    partner->pageWordOrientation = partner->isRemoveBlackEdges = false;
    partner->nameRule.reset();

    const auto becomeHalf = [&](SKImageModel& half, Type type, const char* files) {
        half.scannerImageType = type;
        half.cutTempPath = appTempDirectory() + u'/' + entry->prefixName + files;
        half.workPath = appWorkDirectory() + u'/' + entry->prefixName + files;
    };
    becomeHalf(*entry, split.type, split.files);
    becomeHalf(*partner, split.partnerType, split.partnerFiles);
    SKImageModel::linkPair(entry, partner);
}

DocumentType documentTypeOf(const QString& path)
{
    const QString extension = extensionOf(path).toLower();
    if (extension == "jpg" || extension == "jpeg" || extension == "jpe")
        return DocumentType::Jpeg;
    return extension == "mp4" ? DocumentType::Mpeg4 : DocumentType::Other;
}

QDateTime creationDateOf(const QFileInfo& file)
{
    QByteArray text(32, '\0');
    if (getxattr(QFile::encodeName(file.filePath()).constData(), kCreationDateAttribute, text.data(), text.size()) > 0)
        return QDateTime::fromMSecsSinceEpoch(std::strtoll(text.constData(), nullptr, 10));
    // A file that was copied here with its dates is older than its birth on this disk.
    return file.birthTime().isValid() ? std::min(file.birthTime(), file.lastModified()) : file.lastModified();
}

void takeJpegFacts(SKImageModel& entry, const JpegHeader& header)
{
    if (const std::optional<PageIdentity> identity = PageIdentity::fromUserComment(header.metadata.userComment)) {
        entry.UUID = identity->UUID.isEmpty() ? jn_UUID() : identity->UUID;
        entry.scannerImageType = identity->type.value_or(entry.scannerImageType);
        entry.experienceDPI = int(identity->experienceDPI.value_or(entry.experienceDPI));
    }
    entry.pixelWidth = header.size.width();
    entry.pixelHeight = header.size.height();
    entry.DPIWidth = header.metadata.dpi.width();
    entry.DPIHeight = header.metadata.dpi.height();
    entry.depth = header.bitsPerSample;
    entry.orientation = header.orientation;
    entry.colorSpace = header.componentCount == 1 ? "Gray" : header.componentCount == 4 ? "CMYK" : "RGB";
    entry.colorProfileName = header.profileName;
    if (!std::exchange(entry.isFirstImport, true)) {
        entry.cDPIWidth = entry.DPIWidth;
        entry.cDPIHeight = entry.DPIHeight;
        entry.cExperienceDPI = entry.experienceDPI;
    }
}

} // namespace

ImageModelPtr SKImageModel::initWithPath(const QString& path)
{
    auto entry = std::make_shared<SKImageModel>();
    entry->isImported = true;
    entry->UUID = jn_UUID();
    entry->setFilePath(path);
    entry->tempPath = appTempDirectory() + u'/' + jn_UUID() + ".jpg";
    entry->workPath = appWorkDirectory() + u'/' + jn_UUID() + ".jpg";
    entry->updateImageInfo();
    return entry;
}

ImageModelPtr SKImageModel::initWithFiles(const QString& files, const QString& laserPath, const QString& prefixName,
                                          SKImageProcessingMethod processMethod, SKImageColorMode colorMode,
                                          ImageCutType cutType)
{
    auto entry = std::make_shared<SKImageModel>();
    entry->state = PageState::Waiting;
    entry->documentType = DocumentType::Jpeg;
    entry->UUID = jn_UUID();
    entry->originalImagePath = files;
    entry->laserImagePath = laserPath;
    entry->prefixName = prefixName + u'_' + jn_getRandomString();
    entry->tempPath = appTempDirectory() + u'/' + entry->prefixName + ".jpg";
    entry->workPath = appWorkDirectory() + u'/' + entry->prefixName + ".jpg";
    entry->imageProcessingMethod = processMethod;
    entry->imageColorMode = colorMode;
    takeSettings(*entry);

    if (processMethod != SKImageProcessingMethod::FacingPages)
        return entry;
    if (const Split* split = std::ranges::find(kSplits, cutType, &Split::cutType); split != std::end(kSplits))
        splitSpread(entry, *split, prefixName);
    else if (cutType == ImageCutType::Unsplit)
        entry->scannerImageType = Type::WholeSpread;
    return entry;
}

ImageModelPtr SKImageModel::fromStoreModel(const SKImageStoreModel& stored)
{
    auto entry = std::make_shared<SKImageModel>();
    static_cast<SKImageStoreModel&>(*entry) = stored;
    entry->nameRule = SKNameRule::getNameRuleFromName(entry->fileName);
    return entry;
}

ImageModelPtr SKImageModel::mutableCopy() const
{
    ImageModelPtr copy = fromStoreModel(*this);
    copy->barName.clear();
    copy->comeFromPictureMode = false;
    copy->nameRule = nameRule;
    copy->isProcessing = isProcessing;
    copy->isReload = isReload;
    copyPreviewStausTo(*copy);
    return copy;
}

void SKImageModel::setFilePath(const QString& path)
{
    filePath = path;
    fileName = path.section(u'/', -1);
    nameRule = SKNameRule::getNameRuleFromName(fileName);
}

bool SKImageModel::isLeftHalf() const
{
    return scannerImageType == Type::LeftPage || scannerImageType == Type::LoneLeftPage;
}

bool SKImageModel::isRightHalf() const
{
    return scannerImageType == Type::RightPage || scannerImageType == Type::LoneRightPage;
}

bool SKImageModel::isOfPair() const
{
    return scannerImageType == Type::LeftPage || scannerImageType == Type::RightPage;
}

void SKImageModel::linkPair(const ImageModelPtr& first, const ImageModelPtr& second)
{
    second->ownedPartner_.reset();
    second->owningPartner_ = first;
    first->ownedPartner_ = second;
    first->owningPartner_.reset();
}

void SKImageModel::loosenPair()
{
    const ImageModelPtr other = partner();
    ownedPartner_.reset();
    owningPartner_.reset();
    if (other && other->partner().get() == this) {
        other->becomeLonePage();
        other->ownedPartner_.reset();
        other->owningPartner_.reset();
    }
}

void SKImageModel::becomeLonePage()
{
    if (isOfPair())
        scannerImageType = isLeftHalf() ? Type::LoneLeftPage : Type::LoneRightPage;
}

void SKImageModel::updateImageInfo()
{
    const QFileInfo file(filePath);
    if (!file.exists())
        return;
    fileSize = file.size();
    modificationDate = file.lastModified();
    if (!creationDate.isValid())
        creationDate = creationDateOf(file);
    documentType = documentTypeOf(filePath);
    if (const auto movie = documentType == DocumentType::Mpeg4 ? readMovieFacts(filePath) : std::nullopt) {
        pixelWidth = movie->size.width();
        pixelHeight = movie->size.height();
    }
    if (documentType != DocumentType::Jpeg)
        return;
    if (const std::optional<JpegHeader> header = readJpegHeader(filePath)) {
        // The file of a page whose partner was deleted still calls it one of a pair.
        const bool wasLone = !isOfPair() && (isLeftHalf() || isRightHalf());
        takeJpegFacts(*this, *header);
        if (wasLone)
            becomeLonePage();
    }
}

void SKImageModel::keepCreationDate() const
{
    if (!creationDate.isValid())
        return;
    // Where the file system has no such attributes, the entry alone remembers.
    const QByteArray text = QByteArray::number(creationDate.toMSecsSinceEpoch());
    setxattr(QFile::encodeName(filePath).constData(), kCreationDateAttribute, text.constData(), text.size(), 0);
}

QString SKImageModel::unfilteredPath() const
{
    return !isImported && (isLeftHalf() || isRightHalf()) ? cutTempPath : tempPath;
}

Status SKImageModel::ensureUnfilteredCopy() const
{
    return keepsUnfilteredPage() ? Status() : copyFile(filePath, tempPath, IfExists::Replace);
}

bool SKImageModel::keepsUnfilteredPage() const
{
    return !isImported || QFileInfo::exists(tempPath);
}

void SKImageModel::copyPreviewStausTo(SKImageModel& other) const
{
    other.isPreview = isPreview;
    other.isDetails = isDetails;
    other.isSelect = isSelect;
}

PageParamModel& SKImageModel::loadParamFromImageModel()
{
    fillPageRequest(*this, paramModel);
    return paramModel;
}

ImageModels withPartner(const ImageModelPtr& entry)
{
    const ImageModelPtr partner = entry->isLeftHalf() ? entry->right() : entry->left();
    return partner ? ImageModels{entry, partner} : ImageModels{entry};
}

ImageModels pagesOfCapture(const ImageModelPtr& entry)
{
    ImageModels pages = withPartner(entry);
    pages.removeIf([](const ImageModelPtr& page) { return page->filePath.isEmpty(); });
    return pages;
}

ImageModels keptPagesOf(const ImageModelPtr& capture)
{
    return capture->isOfPair() ? withPartner(capture) : ImageModels{capture};
}

void linkPairs(const ImageModels& entries)
{
    // Halves of one side wait in their order, so that copies of one spread are each linked, however they come.
    QHash<std::pair<QString, bool>, QList<ImageModelPtr>> waiting;
    for (const ImageModelPtr& entry : entries) {
        if (!entry->isOfPair() || entry->partner())
            continue;
        // An imported copy of a captured page has its UUID, but not its still.
        const QString capture = entry->UUID + entry->originalImagePath;
        if (QList<ImageModelPtr>& others = waiting[{capture, !entry->isLeftHalf()}]; !others.isEmpty())
            SKImageModel::linkPair(others.takeFirst(), entry);
        else
            waiting[{capture, entry->isLeftHalf()}] << entry;
    }
}

} // namespace skrim
