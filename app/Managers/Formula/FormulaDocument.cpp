#include "app/Managers/Formula/FormulaDocument.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/Application/SKApplication.h"
#include "platform/HelperProgram.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace skrim {
namespace {

constexpr std::chrono::minutes kLongestConversion(2);

/// As Markdown, a formula could close its dollar sign and go on with a picture, which pandoc would read from the disk
/// or fetch. So pandoc is given its own document tree, in which every character of a formula is a number.
QByteArray documentTree(const QStringList& formulas)
{
    QByteArrayList paragraphs;
    for (const QString& formula : formulas) {
        QByteArray literal;
        for (const uint character : formula.toUcs4())
            literal += '\\' + QByteArray::number(character);
        paragraphs << "Para [Math InlineMath \"" + literal + "\"]";
    }
    return '[' + paragraphs.join(',') + ']';
}

void keepLatex(const QStringList& formulas, const QString& savePath)
{
    QString text;
    for (const QString& formula : formulas)
        text += formatText("$%@$\n\n", formula);
    const QString path = formatText("%@/%@.txt", appWorkDirectory(), QFileInfo(savePath).fileName());
    if (const Status written = writeFile(path, text.toUtf8(), IfExists::Replace); !written)
        logWarning("%@", written.reason());
}

QStringList converterArguments(const QString& outputPath)
{
    // The formulas are the server's: megabytes of them took pandoc gigabytes within its time limit.
    QStringList arguments = {"+RTS", "-M512m", "-RTS", "--from=native", "--to=docx", "-o", outputPath};
    const QString language = SKApplication::appLanguage();
    const QString suffix = language == "zh-Hans" ? "zh" : language == "zh-Hant" ? language : "en";
    if (const QString reference = resourcePath(formatText("templates/template_%@.docx", suffix));
        QFile::exists(reference))
        arguments << "--reference-doc=" + reference;
    return arguments;
}

Status resultOf(QProcess& converter, AtomicFile& document)
{
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0 ||
        QFileInfo(document.temporaryPath()).size() == 0)
        return Status::failure("pandoc: " + QString::fromUtf8(converter.readAllStandardError()).simplified());
    return document.commit();
}

} // namespace

void makeFormulaDocument(const QStringList& formulas, const QString& savePath, QObject* context,
                         std::function<void(const Status&)> done)
{
    keepLatex(formulas, savePath);
    const auto finish = [context, done = std::move(done)](const Status& status) {
        postToMainThread(context, [=] { done(status); });
    };
    const auto document = std::make_shared<AtomicFile>(savePath, IfExists::Replace);
    if (!document->status())
        return finish(document->status());

    auto* converter = new QProcess(context);
    endWithStarter(*converter);
    QObject::connect(converter, &QProcess::started, context, [converter, formulas] {
        converter->write(documentTree(formulas));
        converter->closeWriteChannel();
    });
    QObject::connect(converter, &QProcess::finished, context, [=] { finish(resultOf(*converter, *document)); });
    QObject::connect(converter, &QProcess::errorOccurred, context, [=](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(Status::failure("pandoc: " + converter->errorString()));
    });
    QTimer::singleShot(kLongestConversion, converter, &QProcess::kill);
    converter->start("pandoc", converterArguments(document->temporaryPath()));
}

} // namespace skrim
