#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <QSet>

/// Works out the names of new pages. Nothing here changes a file or a listed entry, and no name is ever handed out that
/// a file or an entry holds.
namespace skrim {

/// A path, with the rule that its name follows.
struct PageName {
    QString path;
    std::optional<SKNameRule> rule;

    void giveTo(SKImageModel& entry) const;
};

struct Renaming {
    ImageModelPtr entry;
    PageName name;
};

/// Where new pages go, and what has to make room for them.
struct Placement {
    qsizetype row = 0;
    QList<PageName> names;
    QList<Renaming> renamings;
};

class PageNaming {
public:
    PageNaming(ImageModels list, QString folder);

    /// For pages that continue the list, under the user's rule if there is one.
    Placement added(qsizetype count, const SKNameRule* chosenRule) const;

    /// For a capture named by its time or its barcode; the halves of a spread get "L" and "R".
    Placement addedByTime(const ImageModels& pages) const;

    /// For pages before or behind an entry. The rest of its series follows them without a gap.
    Placement inserted(qsizetype count, qsizetype index, bool append) const;

    /// From the rule's current name on, the next ones that are free or that the `moving` entries give up.
    QList<PageName> freeNames(SKNameRule rule, qsizetype count, const ImageModels& moving = {}) const;

private:
    const ImageModels list_;
    const QString folder_;
};

/// Whether the file at the entry's path is its own, and so moves with it.
bool ownsFile(const SKImageModel& entry);

} // namespace skrim
