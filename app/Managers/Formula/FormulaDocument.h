#pragma once

#include "platform/Status.h"

#include <QStringList>

#include <functional>

class QObject;

namespace skrim {

/// Has pandoc make a Word document with one equation for each LaTeX text, and leaves the texts in the work folder.
/// The document is whole or absent, and after a failure an older one is untouched.
/// Main thread. `done` runs once, later; if `context` goes first, the conversion is given up.
void makeFormulaDocument(const QStringList& formulas, const QString& savePath, QObject* context,
                         std::function<void(const Status&)> done);

} // namespace skrim
