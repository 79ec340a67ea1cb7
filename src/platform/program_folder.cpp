/*
 * Finds the running executable through /proc/self/exe, falls back to Qt's application folder when
 * that fails, and trims trailing separators, though never the root's lone one.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

namespace platform {

QString programFolder() {
  std::error_code error;
  const auto exe = std::filesystem::canonical("/proc/self/exe", error);
  QString folder = error ? QCoreApplication::applicationDirPath() : QString::fromStdString(exe.parent_path().string());
  while (folder.size() > 1 && folder.endsWith(QChar::fromLatin1(kPathSeparator))) folder.chop(1);
  return folder;
}

}  // namespace platform
