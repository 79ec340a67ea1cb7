#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, symlinks resolved, without a
// trailing separator.
QString programFolder();

// The platform's separator for the paths the program builds.
constexpr char kPathSeparator = '/';

}  // namespace platform
