#include "app/display_gone.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> mainReturns{false};

void endAtOnceUnlessMainReturns() {
  if (!mainReturns.load()) std::_Exit(1);
}

int xlibConnectionBroke(Display*) {
  std::fputs("quivlo-bingo: the X display went away, so the program has ended\n", stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void endAtOnceOnExitFromWithin() { std::atexit(endAtOnceUnlessMainReturns); }

void endingNormally() { mainReturns = true; }

void tellXlibBrokenConnectionOnOneLine() { XSetIOErrorHandler(xlibConnectionBroke); }
