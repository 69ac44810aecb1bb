#pragma once

#include "app/Managers/FileManager/SKImageStoreModel.h"

#include <cmath>

namespace skrim {

/// A still pair by the file name and size of its original: the name alone comes again when the clock is put back.
struct StillName {
    QString name;
    qint64 size = 0;

    bool operator==(const StillName&) const = default;
    /// The original stills of a page that are still on the disk: its own, and that of the back joined to it.
    static QList<StillName> ofPage(const SKImageStoreModel& page);
};

/// What every page carries, enciphered, in its EXIF user comment. The key is the setting "MetadataKey". Any thread.
struct PageIdentity {
    QString UUID;
    std::optional<SKScannerImageType> type;
    std::optional<double> experienceDPI;
    /// What the page was made from, so that a restore without a journal does not make it again. Older pages have none.
    QList<StillName> stills;
    /// Of a sheet's front: it takes no back, as once its page has been edited, so that a restore without a journal
    /// does not offer it for one. Older pages, and readers that know only the first members, leave it out.
    bool takesNoBack = false;

    QString toUserComment() const;
    /// The DPI measured at the scan, as the exports size a page by it: whole, and 0 where none was.
    int measuredDpi() const { return int(std::trunc(experienceDPI.value_or(0))); }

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
