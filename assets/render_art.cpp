// Writes pictures of the program as PNG files:
//   quivlo-render-art --icon FILE.png SIZE
//   quivlo-render-art --all DIR [--dpr RATIO]

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "assets/cards_art.h"
#include "assets/common_art.h"
#include "assets/letter_caller_art.h"
#include "assets/menu_art.h"
#include "assets/word_caller_art.h"

namespace {

// A picture, or a group whose members are painted until one comes out null.
struct Entry {
  // One constructor for each kind of entry. Whichever member is not passed in keeps its default
  // value.
  Entry(const char* pictureName, platform::Artwork picture) : name(pictureName), single(std::move(picture)) {}
  Entry(const char* groupName, platform::GroupArtwork members) : name(groupName), group(std::move(members)) {}

  QString name;
  // A picture painted at a ratio; writeAll treats an entry as a single picture when this tests
  // true.
  platform::Artwork single;
  // Painted member by member; writeAll counts a null image as the end of the group.
  platform::GroupArtwork group;
};

// The pictures of one window; their files are named "<window>_<picture>".
struct Window {
  // The prefix of every file written for this window's pictures.
  QString name;
  std::vector<Entry> pictures;
};

// The order here is the order files are written and counted. Every call builds each artwork anew.
std::vector<Window> catalogue() {
  namespace lc = art::letter_caller;
  namespace wc = art::word_caller;
  return {
      {"common", {{"exitButton", art::exitButton()}}},
      {"menu",
       {
           {"background", art::menu::background()},
           {"lowerCaseLetters", art::menu::lowerCaseLetters()},
           {"upperCaseLetters", art::menu::upperCaseLetters()},
           {"kindergartenDolchWords", art::menu::kindergartenDolchWords()},
           {"printCardButton", art::menu::printCardButton()},
       }},
      {"letter_caller",
       {
           {"background", lc::background()},
           {"currentLetter", lc::currentLetter()},
           {"prevLetter", lc::prevLetter()},
           {"letterExample", lc::letterExample()},
           {"lowerCaseLetterExample", lc::lowerCaseLetterExample()},
           {"boardNum", lc::boardNum()},
           {"boardLetterGrey", lc::boardLetterGrey()},
           {"lowerCaseBoardLetter", lc::lowerCaseBoardLetter()},
           {"lowerCaseLetterGrey", lc::lowerCaseLetterGrey()},
           {"countdownInterval", lc::countdownInterval()},
           {"autoCallCountInterval", lc::autoCallCountInterval()},
           {"speedSetting", lc::speedSetting()},
           {"callALetterButton", lc::callALetterButton()},
           {"repeatLastCall", lc::repeatLastCall()},
           {"turnOffAutoCallTimer", lc::turnOffAutoCallTimer()},
           {"turnOnAutoCallTimer", lc::turnOnAutoCallTimer()},
           {"nextCallBanner", lc::nextCallBanner()},
           {"speedBar", lc::speedBar()},
           {"speedUpButton", lc::speedUpButton()},
           {"speedDownButton", lc::speedDownButton()},
           {"speedSelectedSlider", lc::speedSelectedSlider()},
           {"turnMuteOn", lc::turnMuteOn()},
           {"turnMuteOff", lc::turnMuteOff()},
           {"chooseGameButton", lc::chooseGameButton()},
           {"image1", lc::image1()},
           {"image4", lc::image4()},
           {"autoCallInterval", lc::autoCallInterval()},
           {"autoCallIntervalCheck", lc::autoCallIntervalCheck()},
           {"autoCallSpeedBack", lc::autoCallSpeedBack()},
       }},
      {"word_caller",
       {
           {"background", wc::background()},
           {"image1", wc::image1()},
           {"currentWord", wc::currentWord()},
           {"previousWord", wc::previousWord()},
           {"callCount", wc::callCount()},
           {"numberCalledBack", wc::numberCalledBack()},
           {"banner", wc::banner()},
           {"wordAreCalledBanner", wc::wordAreCalledBanner()},
           {"hideWordsWhenCalledButton", wc::hideWordsWhenCalledButton()},
           {"showWordsWhenCalledButton", wc::showWordsWhenCalledButton()},
           {"resetGame", wc::resetGame()},
           {"turnAutoCallerOffButton", wc::turnAutoCallerOffButton()},
           {"turnAutoCallerOnButton", wc::turnAutoCallerOnButton()},
           {"countdownNumber", wc::countdownNumber()},
           {"autoCallTimerBack", wc::autoCallTimerBack()},
           {"speedSetting", wc::speedSetting()},
           {"v42SpeedBar", wc::v42SpeedBar()},
           {"speedSelectedSlider", wc::speedSelectedSlider()},
           {"speedUpButton", wc::speedUpButton()},
           {"speedDownButton", wc::speedDownButton()},
       }},
      {"cards",
       {
           {"background", art::cards::background()},
           {"generateCardButton2", art::cards::generateCardButton2()},
           {"printOutCardButton", art::cards::printOutCardButton()},
       }},
  };
}

// Writes PNG data whatever the file's extension, and names the path on stderr if the write fails.
bool save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// mkpath creates every missing folder in the path and also succeeds when the folder already
// exists. The first failed write stops the run with 1, and files written before it stay.
int writeAll(const QString& folder, qreal dpr) {
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return 1;
  }
  const QDir dir(folder);
  int written = 0;
  for (const Window& window : catalogue()) {
    for (const Entry& entry : window.pictures) {
      const QString name = window.name + '_' + entry.name;
      if (entry.single) {
        if (!save(entry.single(dpr), dir.filePath(name + ".png"))) return 1;
        ++written;
        continue;
      }
      // Members are written from 0 up to the first null image, so a group whose member 0 is null
      // writes nothing. The member is padded to two digits: member 7 of letter_caller's boardNum
      // becomes letter_caller_boardNum_07.png, and member 100 would take three digits.
      for (int member = 0;; ++member) {
        const QImage image = entry.group(member, dpr);
        if (image.isNull()) break;
        const QString file = QStringLiteral("%1_%2.png").arg(name).arg(member, 2, 10, QLatin1Char('0'));
        if (!save(image, dir.filePath(file))) return 1;
        ++written;
      }
    }
  }
  std::printf("%d pictures written to %s\n", written, qPrintable(folder));
  return 0;
}

// Exit codes: 2 for a bad command line, 1 for a failed write, 0 for success.
int usage() {
  std::fprintf(stderr, "usage: quivlo-render-art --icon FILE.png SIZE\n"
                       "       quivlo-render-art --all DIR [--dpr RATIO]\n");
  return 2;
}

}  // namespace

// Chooses the offscreen platform unless QT_QPA_PLATFORM is already set, so the tool runs without a
// display. The QGuiApplication is created before any painting. Because args[0] is the program,
// --icon needs exactly four arguments and a positive whole size. --all takes three arguments with
// a ratio of 1, or five with "--dpr" and a positive ratio. Any other form prints the usage.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();

  if (args.size() == 4 && args[1] == "--icon") {
    bool ok = false;
    const int size = args[3].toInt(&ok);
    if (!ok || size <= 0) return usage();
    return save(art::programIconImage(size), args[2]) ? 0 : 1;
  }
  if ((args.size() == 3 || args.size() == 5) && args[1] == "--all") {
    qreal dpr = 1;
    if (args.size() == 5) {
      bool ok = false;
      dpr = args[4].toDouble(&ok);
      if (args[3] != "--dpr" || !ok || dpr <= 0) return usage();
    }
    return writeAll(args[2], dpr);
  }
  return usage();
}
