#pragma once

#include "app/BaseClass/SKModalViewController.h"

#include <QHash>

/// The sheets that screens open by name, so that a screen need not link them. The table is filled at start-up, from
/// app/AppDelegate/Features.cpp. Main thread.
namespace skrim {

struct SheetKind {
    enum class Takes { JpegPages, EveryFile };
    /// A sheet that rewrites the files of its pages does not open on pages that the store would not let it rewrite.
    enum class Writes { Nothing, PageFiles };

    std::function<SKModalViewController*(SheetContext)> make;
    Takes takes = Takes::JpegPages;
    Writes writes = Writes::Nothing;
};

/// The entry of a class that is made from a `SheetContext` alone.
template <class Sheet>
SheetKind sheetKind(SheetKind::Takes takes = SheetKind::Takes::JpegPages,
                    SheetKind::Writes writes = SheetKind::Writes::Nothing)
{
    return {[](SheetContext context) { return new Sheet(std::move(context)); }, takes, writes};
}

using SheetTable = QHash<QString, SheetKind>;

/// Show a sheet's button only if the table contains its name.
inline SheetTable& sheetTable()
{
    static SheetTable table;
    return table;
}

} // namespace skrim
