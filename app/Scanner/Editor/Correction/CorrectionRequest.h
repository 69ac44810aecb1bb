#pragma once

#include "app/Managers/FileManager/SKImageModel.h"
#include "app/Scanner/Editor/Filters/ScratchFile.h"
#include "protocol/LineConfModel.h"

#include <array>

namespace skrim {

/// Processes the entry's capture again with the edited geometry. The entry is left as it is. Main thread.
PageParamModel correctionRequest(const SKImageModel& entry, const LineConfModel& edited);

/// The same request with every output in a scratch file, which goes with this object.
class CorrectionPreview {
public:
    CorrectionPreview(const SKImageModel& entry, const LineConfModel& edited);

    const PageParamModel& request() const { return request_; }
    /// Where the page will be, or the left and the right page of a pair.
    const QStringList& pagePaths() const { return pagePaths_; }

private:
    std::array<ScratchFile, 6> files_;
    PageParamModel request_;
    QStringList pagePaths_;
};

} // namespace skrim
