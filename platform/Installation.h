#pragma once

#include <QString>

/// Our programs and resources, found from where this program lies: alike in the build tree and installed.
namespace skrim {

QString programPath(const QString& name);

/// `resourcePath("models")` is a folder in share/skrim-scanner/.
QString resourcePath(const QString& name);

QString applicationVersion();

} // namespace skrim
