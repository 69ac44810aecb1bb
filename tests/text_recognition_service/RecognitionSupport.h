#pragma once

#include "protocol/LexioProtocol.h"
#include "tests/support/QtSupport.h"

#include <QImage>

namespace skrim::test {

/// A small page at 300 DPI, which the engine reads in a moment. Needs a QGuiApplication.
QImage printText(const QString& text, const QString& family = "Noto Serif");

/// What a program prints. It must succeed.
QString outputOf(const QString& program, const QStringList& arguments);

/// Has a service of its own do the job, and answers its messages as "code text".
QStringList runInLexio(const lexio::Job& job);

/// The cells of a workbook's first sheet. Those that hold a number begin with "#".
QList<QStringList> cellsOfWorkbook(const QString& path);

} // namespace skrim::test
