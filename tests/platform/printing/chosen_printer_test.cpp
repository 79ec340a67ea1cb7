#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "platform/printing/chosen_printer.h"
#include "platform/printing/print_page.h"

// The default printer the user chose, read where libcups reads it: the
// environment, then the user's options file, then the system's.

namespace {

// Sets the environment a case needs, and puts back what was there.
class Environment {
 public:
  void set(const char* name, const QByteArray& value) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had) qputenv(it->name, it->value);
      else qunsetenv(it->name);
    }
  }

 private:
  struct Saved {
    const char* name;
    bool had;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};

bool write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A home and a system options folder of the case's own, with the options
// files given (a null text writes none).
class OptionFiles {
 public:
  OptionFiles(const QByteArray& user, const QByteArray& system) {
    env.set("HOME", home_.path().toLocal8Bit());
    env.set("CUPS_SERVERROOT", serverRoot_.path().toLocal8Bit());
    written_ = home_.isValid() && serverRoot_.isValid() &&
               (user.isNull() || write(home_.filePath(".cups/lpoptions"), user)) &&
               (system.isNull() || write(serverRoot_.filePath("lpoptions"), system));
  }
  bool written() const { return written_; }
  QString userFile() const { return home_.filePath(".cups/lpoptions"); }
  Environment env;

 private:
  QTemporaryDir home_, serverRoot_;
  bool written_ = false;
};

std::optional<QByteArray> chosenName() {
  const auto chosen = platform::chosenPrinter();
  if (!chosen) return std::nullopt;
  return chosen->instance.isEmpty() ? chosen->name : chosen->name + '/' + chosen->instance;
}

TEST(ChosenPrinterTest, IsReadWhereLibcupsReadsIt) {
  // Lines before the Default line: more than a megabyte of them.
  QByteArray longFile;
  while (longFile.size() < 2 * 1024 * 1024) longFile += "Dest Other media=A4 sides=one-sided\n";
  longFile += "Default Far\n";
  struct Case {
    const char* name;
    QByteArray lpdest, printer, user, system;
    std::optional<QByteArray> chosen;
  };
  const std::vector<Case> cases = {
      {"nothing chosen", {}, {}, {}, {}, std::nullopt},
      {"LPDEST", "Laser", "Other", "Default User\n", {}, "Laser"},
      {"LPDEST with an instance", "Laser/twoup", {}, {}, {}, "Laser/twoup"},
      {"PRINTER", {}, "Colour", "Default User\n", {}, "Colour"},
      {"PRINTER=lp names none", {}, "lp", {}, "Default System\n", "System"},
      {"the user's file, its first Default line", {}, {}, "# mine\nDest X a=b\ndefault User/big opt=1\nDefault Next\n",
       "Default System\n", "User/big"},
      {"a commented-out Default", {}, {}, "#Default Old\n", "Default System\n", "System"},
      {"the user's file after a megabyte of other lines", {}, {}, longFile, {}, "Far"},
      {"the last line without a newline", {}, {}, "Dest X\nDefault Last", {}, "Last"},
      {"the system's file", {}, {}, {}, "Default System\n", "System"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionFiles files(c.user, c.system);
    ASSERT_TRUE(files.written());
    files.env.set("LPDEST", c.lpdest);
    files.env.set("PRINTER", c.printer);
    EXPECT_EQ(chosenName(), c.chosen);
  }
}

// The paper chosen for a printer: the user's choice over the system's, the
// last line that names the printer (or its instance) counting.
TEST(ChosenPrinterTest, ThePaperChosenForAPrinterIsTheUsersOverTheSystems) {
  struct Case {
    const char* name;
    QByteArray instance, user, system, paper;
  };
  const std::vector<Case> cases = {
      {"none chosen", {}, "Dest Other media=A5\n", "Default Cards sides=two-sided-long-edge\n", {}},
      {"the system's", {}, {}, "Dest Cards media=A4 sides=one-sided\n", "A4"},
      {"the user's over the system's", {}, "Default Cards media=Letter\n", "Dest Cards media=A4\n", "Letter"},
      {"the last line counts", {}, "Dest Cards media=A4\nDest Cards media=Legal # later\n", {}, "Legal"},
      {"a quoted value", {}, "Dest Cards media='na_letter_8.5x11in' copies=1\n", {}, "na_letter_8.5x11in"},
      {"an instance has its own", "twoup", "Dest Cards media=A4\nDest Cards/twoup media=A3\n", {}, "A3"},
      {"the printer's line is not its instance's", {}, "Dest Cards/twoup media=A3\n", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OptionFiles files(c.user, c.system);
    ASSERT_TRUE(files.written());
    EXPECT_EQ(platform::chosenPaper("Cards", c.instance), c.paper);
  }
}

// A pipe in place of the options file is passed over, not waited on.
TEST(ChosenPrinterTest, AnOptionsFileThatIsAPipeHoldsNothingUp) {
  OptionFiles files({}, "Default System\n");
  ASSERT_TRUE(files.written());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(files.userFile()).path()));
  ASSERT_EQ(::mkfifo(files.userFile().toLocal8Bit().constData(), 0600), 0);
  files.env.set("LPDEST", {});
  files.env.set("PRINTER", {});
  EXPECT_EQ(chosenName(), std::optional<QByteArray>("System"));
  EXPECT_TRUE(platform::chosenPaper("System", {}).isEmpty());
}

// Where no printer names a paper, the page takes the paper of the user's
// locale, and A4 where the locale names none. The locale with US Letter is
// made in the test's own folder.
TEST(ChosenPrinterTest, WhereNoPrinterNamesAPaperThePageTakesThePaperOfTheLocale) {
  QTemporaryDir locales;
  ASSERT_TRUE(locales.isValid());
  QProcess localedef;
  localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                                                QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("en_US.UTF-8"))});
  const bool made = localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
                    QFileInfo(locales.filePath(QStringLiteral("en_US.UTF-8/LC_PAPER"))).exists();
  if (!made) GTEST_SKIP() << "no locale with US Letter can be made here (localedef and the locales' sources)";
  struct Case {
    const char* name;
    QByteArray all, paper, lang;
    QPageSize::PageSizeId size;
  };
  const std::vector<Case> cases = {
      {"the paper's own locale", {}, "en_US.UTF-8", "C.UTF-8", QPageSize::Letter},
      {"the language's locale", {}, {}, "en_US.UTF-8", QPageSize::Letter},
      {"the C locale", {}, "C", "en_US.UTF-8", QPageSize::A4},
      {"LC_ALL over the paper's", "C.UTF-8", "en_US.UTF-8", {}, QPageSize::A4},
      {"a locale that is not there", {}, "xx_XX.UTF-8", {}, QPageSize::A4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Environment env;
    env.set("LOCPATH", locales.path().toLocal8Bit());
    env.set("LC_ALL", c.all);
    env.set("LC_PAPER", c.paper);
    env.set("LANG", c.lang);
    const QPageLayout page = platform::usualPageLayout();
    EXPECT_EQ(page.pageSize().id(), c.size);
    EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
  }
}

}  // namespace
