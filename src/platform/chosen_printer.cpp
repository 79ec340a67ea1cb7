#include "chosen_printer.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

// libcups reads an options file in lines of at most this many bytes; a
// longer line goes on as the next.
constexpr qsizetype kLongestLine = 8191;

std::optional<ChosenPrinter> named(QByteArray value) {
  value = value.trimmed();
  if (value.isEmpty()) return std::nullopt;
  const qsizetype slash = value.indexOf('/');
  if (slash < 0) return ChosenPrinter{value, {}};
  return ChosenPrinter{value.left(slash), value.mid(slash + 1)};
}

// The printer of a "Default NAME[/INSTANCE] options..." line, if it is one.
std::optional<ChosenPrinter> defaultOn(QByteArray line) {
  if (const qsizetype comment = line.indexOf('#'); comment >= 0) line.truncate(comment);
  const QList<QByteArray> words = line.simplified().split(' ');
  if (words.size() >= 2 && words[0].toLower() == "default") return named(words[1]);
  return std::nullopt;
}

// The printer of the first "Default" line of an options file, read a piece
// at a time as far as that line, whatever the file's size. Only a regular
// file is read, opened without waiting, so a pipe or a device in its place
// holds nothing up.
std::optional<ChosenPrinter> defaultIn(const QByteArray& path) {
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<ChosenPrinter> chosen;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    QByteArray text;
    char piece[16 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, piece, sizeof piece);
      if (n > 0) text.append(piece, n);
      for (;;) {
        const qsizetype end = text.indexOf('\n');
        if (end < 0 && text.size() < kLongestLine) break;
        const qsizetype length = end < 0 ? kLongestLine : std::min(end, kLongestLine);
        chosen = defaultOn(text.left(length));
        text.remove(0, length == end ? end + 1 : length);
        if (chosen) break;
      }
      if (chosen) break;
      if (n <= 0) {
        chosen = defaultOn(text);
        break;
      }
    }
  }
  ::close(fd);
  return chosen;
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
  if (const QByteArray dir = home(); !dir.isEmpty()) {
    if (auto chosen = defaultIn(dir + "/.cups/lpoptions")) return chosen;
  }
  const char* serverRoot = std::getenv("CUPS_SERVERROOT");
  return defaultIn(QByteArray(serverRoot ? serverRoot : "/etc/cups") + "/lpoptions");
}

}  // namespace platform
