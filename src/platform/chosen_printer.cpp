#include "chosen_printer.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <cstdlib>

namespace platform {
namespace {

// An options file is a few lines a printer.
constexpr off_t kMaxOptionsFileBytes = 1024 * 1024;

std::optional<ChosenPrinter> named(QByteArray value) {
  value = value.trimmed();
  if (value.isEmpty()) return std::nullopt;
  const qsizetype slash = value.indexOf('/');
  if (slash < 0) return ChosenPrinter{value, {}};
  return ChosenPrinter{value.left(slash), value.mid(slash + 1)};
}

QByteArray readSmallFile(const QByteArray& path) {
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray text;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxOptionsFileBytes) {
    text.resize(static_cast<qsizetype>(info.st_size));
    const ssize_t n = ::read(fd, text.data(), static_cast<size_t>(text.size()));
    text.resize(n > 0 ? static_cast<qsizetype>(n) : 0);
  }
  ::close(fd);
  return text;
}

// The printer of the first "Default NAME[/INSTANCE] options..." line.
std::optional<ChosenPrinter> defaultIn(const QByteArray& path) {
  for (QByteArray line : readSmallFile(path).split('\n')) {
    if (const qsizetype comment = line.indexOf('#'); comment >= 0) line.truncate(comment);
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() >= 2 && words[0].toLower() == "default") return named(words[1]);
  }
  return std::nullopt;
}

QByteArray home() {
  if (const char* fromEnvironment = std::getenv("HOME")) return fromEnvironment;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

}  // namespace

std::optional<ChosenPrinter> chosenPrinter() {
  if (const char* lpdest = std::getenv("LPDEST")) return named(lpdest);
  if (const char* printer = std::getenv("PRINTER"); printer && QByteArray(printer) != "lp") return named(printer);
  if (const QByteArray dir = home(); !dir.isEmpty() && ::getuid() != 0) {
    if (auto chosen = defaultIn(dir + "/.cups/lpoptions")) return chosen;
  }
  const char* serverRoot = std::getenv("CUPS_SERVERROOT");
  return defaultIn(QByteArray(serverRoot ? serverRoot : "/etc/cups") + "/lpoptions");
}

}  // namespace platform
