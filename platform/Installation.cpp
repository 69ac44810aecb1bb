#include "platform/Installation.h"

#include <filesystem>

namespace skrim {
namespace {

/// The folder above the one that holds this program.
QString prefix()
{
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return QString::fromStdString(folder);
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
