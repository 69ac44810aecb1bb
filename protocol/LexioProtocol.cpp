#include "protocol/LexioProtocol.h"

#include <QDir>

#include <array>
#include <filesystem>

namespace skrim::lexio {
namespace {

/// In the order of `Failure::Step`.
constexpr std::array kStepNames{"LoadLanguage", "ReadPage", "PageTooLarge", "Recognize", "Export"};
constexpr QLatin1StringView kAfterStep(": ");

} // namespace

QString Failure::message() const
{
    return QString(kStepNames[size_t(step)]) + kAfterStep + detail;
}

Failure Failure::fromMessage(const QString& message)
{
    const auto name = std::ranges::find(kStepNames, message.section(kAfterStep, 0, 0).toStdString());
    if (name == kStepNames.end())
        return {Step::Recognize, message};
    return {Step(name - kStepNames.begin()), message.section(kAfterStep, 1)};
}

QString languageFolder()
{
    return qEnvironmentVariable("TESSDATA_PREFIX", SKRIM_TESSDATA_DIR);
}

QStringList installedLanguages()
{
    QStringList languages;
    for (const QFileInfo& file : QDir(languageFolder()).entryInfoList({"*.traineddata"}, QDir::Files, QDir::Name)) {
        // The listing keeps a link to a FIFO or a device, which the engine would wait on, or read, for good.
        std::error_code unknown;
        if (std::filesystem::is_regular_file(QFile::encodeName(file.filePath()).toStdString(), unknown))
            languages << file.completeBaseName();
    }
    languages.removeOne(kOrientationData);
    return languages;
}

} // namespace skrim::lexio
