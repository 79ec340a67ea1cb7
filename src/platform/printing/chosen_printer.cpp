#include "chosen_printer.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include <cups/cups.h>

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

// Hands each line of an options file to `take` until it returns true, read
// a piece at a time, whatever the file's size. Only a regular file is read,
// opened without waiting, so a pipe or a device in its place holds nothing up.
template <class Take>
void readLines(const QByteArray& path, Take take) {
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    QByteArray text;
    char piece[16 * 1024];
    bool done = false;
    while (!done) {
      const ssize_t n = ::read(fd, piece, sizeof piece);
      if (n > 0) text.append(piece, n);
      for (;;) {
        const qsizetype end = text.indexOf('\n');
        if (end < 0 && text.size() < kLongestLine) break;
        const qsizetype length = end < 0 ? kLongestLine : std::min(end, kLongestLine);
        done = take(text.left(length));
        text.remove(0, length == end ? end + 1 : length);
        if (done) break;
      }
      if (!done && n <= 0) {
        take(text);
        break;
      }
    }
  }
  ::close(fd);
}

// The printer of the first "Default" line of an options file.
std::optional<ChosenPrinter> defaultIn(const QByteArray& path) {
  std::optional<ChosenPrinter> chosen;
  readLines(path, [&chosen](const QByteArray& line) {
    chosen = defaultOn(line);
    return chosen.has_value();
  });
  return chosen;
}

// The paper ("media") in the options of the lines of a file for the printer
// ("Dest NAME[/INSTANCE] options..." or "Default ..."), the last one counting.
void paperIn(const QByteArray& path, const QByteArray& printer, QByteArray& paper) {
  readLines(path, [&](QByteArray line) {
    if (const qsizetype comment = line.indexOf('#'); comment >= 0) line.truncate(comment);
    line = line.simplified();
    const QList<QByteArray> words = line.split(' ');
    if (words.size() < 3) return false;
    const QByteArray kind = words[0].toLower();
    if ((kind != "dest" && kind != "default") || words[1] != printer) return false;
    const QByteArray options = line.mid(words[0].size() + words[1].size() + 2);
    cups_option_t* parsed = nullptr;
    const int count = cupsParseOptions(options.constData(), 0, &parsed);
    if (const char* media = cupsGetOption("media", count, parsed)) paper = media;
    cupsFreeOptions(count, parsed);
    return false;
  });
}

QByteArray serverRoot() {
  const char* root = std::getenv("CUPS_SERVERROOT");
  return root ? QByteArray(root) : QByteArray("/etc/cups");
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
  return defaultIn(serverRoot() + "/lpoptions");
}

QByteArray chosenPaper(const QByteArray& name, const QByteArray& instance) {
  const QByteArray printer = instance.isEmpty() ? name : name + '/' + instance;
  QByteArray paper;
  paperIn(serverRoot() + "/lpoptions", printer, paper);
  if (const QByteArray dir = home(); !dir.isEmpty()) paperIn(dir + "/.cups/lpoptions", printer, paper);
  return paper;
}

}  // namespace platform
