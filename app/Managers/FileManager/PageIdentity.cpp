#include "app/Managers/FileManager/PageIdentity.h"

#include "app/Common/Foundation/Cipher.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegHeader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace skrim {
namespace {

constexpr qsizetype kPlainCommentLength = 38;
/// One character short of a UUID, as pages that were saved again have it.
constexpr qsizetype kPlainUuidLength = 35;

std::optional<double> numberIn(const QJsonObject& record, const char* member)
{
    constexpr double kLimit = 1e6;
    if (!record.contains(member))
        return std::nullopt;
    const double number = record.value(member).toVariant().toDouble();
    return std::abs(number) < kLimit ? number : 0;
}

PageIdentity fromPlainComment(const QString& comment)
{
    PageIdentity identity{.UUID = comment.left(kPlainUuidLength)};
    if (comment.endsWith("_1"))
        identity.type = SKScannerImageType::LeftPage;
    else if (comment.endsWith("_2"))
        identity.type = SKScannerImageType::RightPage;
    return identity;
}

QJsonArray toJson(const QList<StillName>& stills)
{
    QJsonArray array;
    for (const StillName& still : stills)
        array.append(QJsonObject{{"Name", still.name}, {"Size", still.size}});
    return array;
}

QList<StillName> stillsIn(const QJsonValue& value)
{
    QList<StillName> stills;
    constexpr double kLargestSize = 1e15; // Beyond any still, and exact as a double.
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject still = item.toObject();
        const QString name = still.value("Name").toString();
        const double size = still.value("Size").toDouble(-1);
        if (!name.isEmpty() && size >= 0 && size <= kLargestSize)
            stills.append({name, qint64(size)});
    }
    return stills;
}

bool isRightHalf(SKScannerImageType type)
{
    return type == SKScannerImageType::RightPage || type == SKScannerImageType::LoneRightPage;
}

} // namespace

QString PageIdentity::metadataKey()
{
    const QVariant key = objectForBehaviorKey("MetadataKey");
    return key.isValid() ? key.toString() : QString("山海经纬图文数码工坊");
}

QString PageIdentity::toUserComment() const
{
    QJsonObject record;
    if (!UUID.isEmpty()) {
        record = {{"UUID", UUID},
                  {"Type", int(type.value_or(SKScannerImageType::Single))},
                  {"ExperienceDPI", experienceDPI.value_or(0)}};
        if (!stills.isEmpty())
            record.insert("Stills", toJson(stills));
        if (takesNoBack)
            record.insert("TakesNoBack", true);
    }
    return jn_encryptedWithAESUsingKey(jn_jsonString(record), metadataKey()).value_or(QString());
}

std::optional<PageIdentity> PageIdentity::fromUserComment(const QString& comment)
{
    const QString json = jn_decryptedWithAESUsingKey(comment, metadataKey()).value_or(QString());
    if (json.isEmpty())
        return comment.size() == kPlainCommentLength ? std::optional(fromPlainComment(comment)) : std::nullopt;

    const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
    if (record.isEmpty())
        return std::nullopt;
    PageIdentity identity{.UUID = record.value("UUID").toString(),
                          .experienceDPI = numberIn(record, "ExperienceDPI"),
                          .stills = stillsIn(record.value("Stills")),
                          .takesNoBack = record.value("TakesNoBack").toBool()};
    if (const std::optional<double> type = numberIn(record, "Type"))
        identity.type = SKScannerImageType(int(*type));
    return identity;
}

std::optional<PageIdentity> PageIdentity::ofFile(const QString& path)
{
    const std::optional<JpegHeader> header = readJpegHeader(path);
    return header ? fromUserComment(header->metadata.userComment) : std::nullopt;
}

QList<StillName> StillName::ofPage(const SKImageStoreModel& page)
{
    QList<StillName> stills;
    for (const QString& path : {page.originalImagePath, page.backImagePath}) {
        if (const QFileInfo still(path); !path.isEmpty() && still.isFile())
            stills.append({still.fileName(), still.size()});
    }
    return stills;
}

FileOwner ownerOfFile(const QString& path, const SKImageStoreModel& page)
{
    const std::optional<PageIdentity> identity = PageIdentity::ofFile(path);
    if (!identity || identity->UUID.isEmpty())
        return FileOwner::Unknown;
    const bool sameSide =
        isRightHalf(identity->type.value_or(page.scannerImageType)) == isRightHalf(page.scannerImageType);
    return identity->UUID == page.UUID && sameSide ? FileOwner::ThisPage : FileOwner::AnotherPage;
}

} // namespace skrim
