#include "tests/text_recognition_service/RecognitionSupport.h"

#include "platform/FormatText.h"
#include "platform/Installation.h"
#include "platform/ServiceProcess.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <mutex>

namespace skrim::test {

QImage printText(const QString& text, const QString& family)
{
    constexpr int kDotsPerMetre = 11811;
    QImage page(1200, 600, QImage::Format_RGB32);
    page.fill(QColor(240, 238, 232));
    QPainter painter(&page);
    QFont font(family);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(page.rect() - (QMargins() + 60), Qt::TextWordWrap, text);
    painter.end();
    page.setDotsPerMeterX(kDotsPerMetre);
    page.setDotsPerMeterY(kDotsPerMetre);
    return page;
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setEnvironment(QProcess::systemEnvironment() << lexio::kEnvironment);
    process.start(program, arguments);
    // The packages hold every program that the tests read their files with, so a missing one fails, saying so.
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": "
        << (process.error() == QProcess::UnknownError ? QString() : process.errorString() + u' ').toStdString()
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList runInLexio(const lexio::Job& job, const MessageAnswer& answer, const QString& last)
{
    std::mutex mutex;
    QStringList messages;
    ServiceProcess service(programPath(lexio::kProgramName), {}, {lexio::kEnvironment});
    Channel& channel = service.channel();
    channel.handle(lexio::SKOCRProtocol::kShowMessage, [&](lexio::Code code, const QString& message) {
        const std::scoped_lock lock(mutex);
        messages << formatText("%d %@", code, message);
        if (answer)
            answer(channel, code, message);
        if (last.isEmpty() ? code == lexio::Code::Ended || code == lexio::Code::Cancelled : messages.last() == last)
            channel.close();
    });
    channel.start();
    channel.send(lexio::LexioProtocol::kAddTaskWithFilePaths, job);
    // A job that never ends, or a service that dies, fails the test instead of holding it up.
    EXPECT_TRUE(waitUntil([&] { return !channel.isOpen(); }, std::chrono::minutes(3)));
    channel.close();
    channel.waitUntilClosed();
    const std::scoped_lock lock(mutex);
    return messages;
}

QList<QStringList> cellsOfWorkbook(const QString& path)
{
    static const QRegularExpression sharedText("<t[^>]*>([^<]*)</t>");
    static const QRegularExpression cell(R"x(<c r="([A-Z])(\d+)"([^>]*)><v>([^<]*)</v>)x");
    QStringList texts;
    const QString sharedTexts = outputOf("unzip", {"-p", path, "xl/sharedStrings.xml"});
    for (const QRegularExpressionMatch& match : sharedText.globalMatch(sharedTexts))
        texts << match.captured(1);

    QList<QStringList> rows;
    const QString sheet = outputOf("unzip", {"-p", path, "xl/worksheets/sheet1.xml"});
    for (const QRegularExpressionMatch& match : cell.globalMatch(sheet)) {
        rows.resize(match.captured(2).toInt());
        rows.last().resize(match.captured(1)[0].unicode() - 'A');
        rows.last() << (match.captured(3).contains("t=\"s\"") ? texts.value(match.captured(4).toInt())
                                                              : "#" + match.captured(4));
    }
    return rows;
}

} // namespace skrim::test
