#include "app/display_gone.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<xcb_connection_t*> qtX{nullptr};
std::atomic<bool> mainReturns{false};

void endAtOnceUnlessMainReturns() {
  if (mainReturns.load()) return;
  // Its messages may have been turned off: the line is told here then.
  if (displayWentAway()) endAsTheDisplayWentAway();
  std::_Exit(1);
}

}  // namespace

void watchTheDisplay() {
  const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x == nullptr) return;
  qtX = x->connection();
  // Post routines run while the QApplication still holds its connection.
  qAddPostRoutine([] { qtX = nullptr; });
}

bool displayWentAway() {
  xcb_connection_t* x = qtX.load();
  return x != nullptr && xcb_connection_has_error(x) != 0;
}

void endAsTheDisplayWentAway() {
  static std::atomic_flag told;
  if (!told.test_and_set()) {
    std::fprintf(stderr, "%s\n", kDisplayGoneMessage);
    std::fflush(stderr);
    std::_Exit(1);
  }
  // Another thread is telling it and ends the program.
  for (;;) pause();
}

void endAtOnceOnExitFromWithin() { std::atexit(endAtOnceUnlessMainReturns); }

void endingNormally() { mainReturns = true; }
