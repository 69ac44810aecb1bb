#pragma once

#include "app/Managers/FileManager/PageNaming.h"
#include "app/Scanner/BatchProcess/BatchSheet.h"

namespace skrim {

class SKNumberTextField;
class SKTextField;

/// Numbers the pages by a naming rule, all or none; a name that another file has is passed over.
class SKRenameViewController : public BatchSheet {
    Q_OBJECT

public:
    /// With `isRename` it touches no file, and edits the rule for new scans.
    explicit SKRenameViewController(SheetContext context, bool isRename = false);

protected:
    void confirmAction() override;

private:
    /// Nothing while a field is empty or the prefix cannot be part of a name.
    std::optional<SKNameRule> rule() const;
    QList<Renaming> renamings(SKNameRule rule) const;
    QStringList examples(const SKNameRule& rule) const;
    void showExamples();

    const bool isRename_;
    SKTextField* prefix_;
    SKNumberTextField* startIndex_;
    SKNumberTextField* increment_;
    SKNumberTextField* digit_;
    QLabel* examples_;
};

} // namespace skrim
