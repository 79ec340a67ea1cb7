// Writes pictures of the program as PNG files:
//   quivlo-render-art --icon FILE.png SIZE
//   quivlo-render-art --all DIR [--dpr RATIO]

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/cards_art.h"
#include "assets/common_art.h"
#include "assets/letter_caller_art.h"
#include "assets/menu_art.h"
#include "assets/word_caller_art.h"

namespace {

// A picture, or a group whose members are painted until one comes out null.
struct Entry {
  QString name;
  platform::Artwork single;
  platform::GroupArtwork group;
};

std::vector<Entry> catalogue() {
  namespace lc = art::letter_caller;
  namespace wc = art::word_caller;
  return {
      {"common_exitButton", art::exitButton(), {}},
      {"menu_background", art::menu::background(), {}},
      {"menu_lowerCaseLetters", art::menu::lowerCaseLetters(), {}},
      {"menu_upperCaseLetters", art::menu::upperCaseLetters(), {}},
      {"menu_kindergartenDolchWords", art::menu::kindergartenDolchWords(), {}},
      {"menu_printCardButton", art::menu::printCardButton(), {}},
      {"letter_caller_background", lc::background(), {}},
      {"letter_caller_currentLetter", {}, lc::currentLetter()},
      {"letter_caller_prevLetter", {}, lc::prevLetter()},
      {"letter_caller_letterExample", {}, lc::letterExample()},
      {"letter_caller_lowerCaseLetterExample", {}, lc::lowerCaseLetterExample()},
      {"letter_caller_boardNum", {}, lc::boardNum()},
      {"letter_caller_boardLetterGrey", {}, lc::boardLetterGrey()},
      {"letter_caller_lowerCaseBoardLetter", {}, lc::lowerCaseBoardLetter()},
      {"letter_caller_lowerCaseLetterGrey", {}, lc::lowerCaseLetterGrey()},
      {"letter_caller_countdownInterval", {}, lc::countdownInterval()},
      {"letter_caller_autoCallCountInterval", {}, lc::autoCallCountInterval()},
      {"letter_caller_speedSetting", {}, lc::speedSetting()},
      {"letter_caller_callALetterButton", lc::callALetterButton(), {}},
      {"letter_caller_repeatLastCall", lc::repeatLastCall(), {}},
      {"letter_caller_turnOffAutoCallTimer", lc::turnOffAutoCallTimer(), {}},
      {"letter_caller_turnOnAutoCallTimer", lc::turnOnAutoCallTimer(), {}},
      {"letter_caller_nextCallBanner", lc::nextCallBanner(), {}},
      {"letter_caller_speedBar", lc::speedBar(), {}},
      {"letter_caller_speedUpButton", lc::speedUpButton(), {}},
      {"letter_caller_speedDownButton", lc::speedDownButton(), {}},
      {"letter_caller_speedSelectedSlider", lc::speedSelectedSlider(), {}},
      {"letter_caller_turnMuteOn", lc::turnMuteOn(), {}},
      {"letter_caller_turnMuteOff", lc::turnMuteOff(), {}},
      {"letter_caller_chooseGameButton", lc::chooseGameButton(), {}},
      {"letter_caller_image1", lc::image1(), {}},
      {"letter_caller_image4", lc::image4(), {}},
      {"letter_caller_autoCallInterval", {}, lc::autoCallInterval()},
      {"letter_caller_autoCallIntervalCheck", {}, lc::autoCallIntervalCheck()},
      {"letter_caller_autoCallSpeedBack", lc::autoCallSpeedBack(), {}},
      {"word_caller_background", wc::background(), {}},
      {"word_caller_image1", wc::image1(), {}},
      {"word_caller_currentWord", {}, wc::currentWord()},
      {"word_caller_previousWord", {}, wc::previousWord()},
      {"word_caller_callCount", {}, wc::callCount()},
      {"word_caller_numberCalledBack", wc::numberCalledBack(), {}},
      {"word_caller_banner", {}, wc::banner()},
      {"word_caller_wordAreCalledBanner", wc::wordAreCalledBanner(), {}},
      {"word_caller_hideWordsWhenCalledButton", wc::hideWordsWhenCalledButton(), {}},
      {"word_caller_showWordsWhenCalledButton", wc::showWordsWhenCalledButton(), {}},
      {"word_caller_resetGame", wc::resetGame(), {}},
      {"word_caller_turnAutoCallerOffButton", wc::turnAutoCallerOffButton(), {}},
      {"word_caller_turnAutoCallerOnButton", wc::turnAutoCallerOnButton(), {}},
      {"word_caller_countdownNumber", {}, wc::countdownNumber()},
      {"word_caller_autoCallTimerBack", wc::autoCallTimerBack(), {}},
      {"word_caller_speedSetting", {}, wc::speedSetting()},
      {"word_caller_v42SpeedBar", wc::v42SpeedBar(), {}},
      {"word_caller_speedSelectedSlider", wc::speedSelectedSlider(), {}},
      {"word_caller_speedUpButton", wc::speedUpButton(), {}},
      {"word_caller_speedDownButton", wc::speedDownButton(), {}},
      {"cards_background", art::cards::background(), {}},
      {"cards_generateCardButton2", art::cards::generateCardButton2(), {}},
      {"cards_printOutCardButton", art::cards::printOutCardButton(), {}},
  };
}

bool save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

int writeAll(const QString& folder, qreal dpr) {
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return 1;
  }
  const QDir dir(folder);
  int written = 0;
  for (const Entry& entry : catalogue()) {
    if (entry.single) {
      if (!save(entry.single(dpr), dir.filePath(entry.name + ".png"))) return 1;
      ++written;
      continue;
    }
    for (int member = 0;; ++member) {
      const QImage image = entry.group(member, dpr);
      if (image.isNull()) break;
      const QString name = QStringLiteral("%1_%2.png").arg(entry.name).arg(member, 2, 10, QLatin1Char('0'));
      if (!save(image, dir.filePath(name))) return 1;
      ++written;
    }
  }
  std::printf("%d pictures written to %s\n", written, qPrintable(folder));
  return 0;
}

int usage() {
  std::fprintf(stderr, "usage: quivlo-render-art --icon FILE.png SIZE\n"
                       "       quivlo-render-art --all DIR [--dpr RATIO]\n");
  return 2;
}

}  // namespace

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
