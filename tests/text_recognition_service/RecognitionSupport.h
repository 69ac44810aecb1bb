#pragma once

#include "platform/Channel.h"
#include "protocol/LexioProtocol.h"
#include "tests/support/QtSupport.h"
#include "tests/support/TiffPages.h"

#include <QImage>

namespace skrim::test {

/// A small page at 300 DPI, which the engine reads in a moment. Needs a QGuiApplication.
QImage printText(const QString& text, const QString& family = "Noto Serif");

/// What a program prints. It must succeed.
QString outputOf(const QString& program, const QStringList& arguments);

/// Told of each message of the service, on the channel's thread; may send it more.
using MessageAnswer = std::function<void(Channel& service, lexio::Code code, const QString& message)>;

/// Has a service of its own do the job, and answers its messages as "code text", up to the job's end or its cancel, or,
/// where `last` is given, up to that message.
QStringList runInLexio(const lexio::Job& job, const MessageAnswer& answer = {}, const QString& last = {});

/// The cells of a workbook's first sheet. Those that hold a number begin with "#".
QList<QStringList> cellsOfWorkbook(const QString& path);

} // namespace skrim::test
