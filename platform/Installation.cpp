#include "platform/Installation.h"

#include <filesystem>

namespace skrim {
namespace {

/// The folder above the one that holds this program. Never destroyed: a worker that starts a service as the program
/// ends may still ask for it after the statics have gone.
QString prefix()
{
    static const auto* const folder =
        new std::filesystem::path(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
    return QString::fromStdString(*folder);
}

} // namespace

QString programPath(const QString& name)
{
    return prefix() + "/bin/" + name;
}

QString resourcePath(const QString& name)
{
    return prefix() + "/share/skrim-scanner/" + name;
}

QString applicationVersion()
{
    return QStringLiteral(SKRIM_VERSION);
}

} // namespace skrim
