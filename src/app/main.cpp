#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "app/choose_bingo_game.h"
#include "app/display_check.h"
#include "app/display_gone.h"
#include "assets/common_art.h"
#include "platform/forms.h"
#include "platform/printing/printing.h"
#include "platform/sound.h"

int main(int argc, char** argv) {
  // Held open until Qt has its own connection, so the server does not reset in between.
  DisplaySearch search = findDisplayForWindows(argc, argv);
  if (!search.display) {
    std::fprintf(stderr, "%s\n", search.message.c_str());
    return 1;
  }
  std::vector<char*> qtArguments = search.display->argumentsForQt(argc, argv);
  int qtArgc = static_cast<int>(qtArguments.size()) - 1;
  QtStartMessages qtStarting;
  QApplication app(qtArgc, qtArguments.data());
  qtStarting.started();
  search.display->close();
  // When the display goes, pages on their way get the end of a quit all the same.
  watchTheDisplay(platform::finishPrinting);
  QApplication::setApplicationName(QStringLiteral("quivlo-bingo"));
  QApplication::setWindowIcon(art::programIcon());
  // Hidden windows are still open; the program ends when none is loaded.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::Forms::onAllClosed([] { QCoreApplication::quit(); });

  platform::Forms::show<ChooseBingoGame>();
  endAtOnceOnExitFromWithin();
  // Look for the sound device once the menu is up, so a computer without
  // one is told so at the start rather than at the first call (the device
  // is let go again when nothing plays); the exit handler again after it,
  // to run before the sound service's destructor too.
  QTimer::singleShot(0, [] {
    platform::warmUpSound();
    endAtOnceOnExitFromWithin();
  });
  const int result = QApplication::exec();
  platform::Forms::reset();
  // A page still on its way gets a moment to go out; a print service that
  // does not answer does not hold the end.
  platform::finishPrinting();
  endingNormally();
  return result;
}
