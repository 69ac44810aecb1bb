#pragma once

#include "app/Managers/Application/Modes.h"

#include <QRect>

namespace skrim {

struct SKImageModel;

/// Where the parts of one row lie, in either look. A part that the row does not have is empty. In a right-to-left
/// window the parts are mirrored within the row: the check box leads on the right, the text follows on its left.
struct RowLayout {
    static int height(FileListType type, const SKImageModel& entry);
    static RowLayout of(FileListType type, const SKImageModel& entry, const QRect& row,
                        Qt::LayoutDirection direction = Qt::LeftToRight);

    QRect checkBox; ///< All that takes a click for it.
    QRect thumbnail;
    QRect name;
    QRect summary;
    QRect buttons;
    QRect details;
};

} // namespace skrim
