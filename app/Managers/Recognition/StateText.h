#pragma once

#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Recognition/SKOCRListModel.h"

namespace skrim {

/// What a task's row calls the state.
inline QString stateText(TaskState state)
{
    switch (state) {
    case TaskState::Waiting:
        return localized("等待处理");
    case TaskState::Done:
        return localized("已完成");
    case TaskState::Cancelled:
        return localized("已取消");
    case TaskState::Failed:
        return "Error！";
    case TaskState::PartlyDone:
        return localized("已完成（部分错误）");
    default:
        return localized("正在处理");
    }
}

} // namespace skrim
