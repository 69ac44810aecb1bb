#pragma once

#include "app/Managers/FileManager/SKImageStoreModel.h"

namespace skrim {

/// What every page carries, enciphered, in its EXIF user comment. The key is the setting "MetadataKey". Any thread.
struct PageIdentity {
    QString UUID;
    std::optional<SKScannerImageType> type;
    std::optional<double> experienceDPI;

    QString toUserComment() const;

    /// Also reads the older plain form. Nothing for a comment that is not ours.
    static std::optional<PageIdentity> fromUserComment(const QString& comment);
    static std::optional<PageIdentity> ofFile(const QString& path);

    /// The key that the comment is enciphered with.
    static QString metadataKey();
};

enum class FileOwner { ThisPage, AnotherPage, Unknown };

/// By the file's record. The two pages of a spread share their UUID, so their sides are compared too.
FileOwner ownerOfFile(const QString& path, const SKImageStoreModel& page);

} // namespace skrim
