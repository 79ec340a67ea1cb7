#include "app/display_gone.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// After Qt's headers: Xlib's macros (Bool, Status) would break them.
#include <X11/Xlib.h>

namespace {

// Longer than any `finish` takes: the end of printing is bounded well within it.
constexpr std::chrono::seconds kEndLeftToTheWatcher{15};

std::atomic<xcb_connection_t*> qtX{nullptr};
std::atomic<bool> mainReturns{false};
std::atomic<std::thread::id> watcher;
std::atomic<void (*)()> toFinish{nullptr};

[[noreturn]] void tellAndEnd() {
  static std::atomic_flag told;
  if (!told.test_and_set()) {
    std::fprintf(stderr, "%s\n", kDisplayGoneMessage);
    std::fflush(stderr);
    std::_Exit(1);
  }
  // Another thread is telling it and ends the program.
  for (;;) pause();
}

// Xlib, which Qt's X platform uses too, may meet the broken connection
// first: the handler in place would tell it in lines of Xlib's, then exit.
int xlibConnectionBroke(Display*) {
  endAsTheDisplayWentAway();
}

void endAtOnceUnlessMainReturns() {
  if (mainReturns.load()) return;
  // Its messages may have been turned off: the line is told here then.
  if (displayWentAway()) endAsTheDisplayWentAway();
  std::_Exit(1);
}

}  // namespace

void watchTheDisplay(void (*finish)()) {
  watcher = std::this_thread::get_id();
  toFinish = finish;
  const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x == nullptr) return;
  qtX = x->connection();
  XSetIOErrorHandler(xlibConnectionBroke);
  // Post routines run while the QApplication still holds its connection.
  qAddPostRoutine([] { qtX = nullptr; });
}

bool displayWentAway() {
  xcb_connection_t* x = qtX.load();
  return x != nullptr && xcb_connection_has_error(x) != 0;
}

void endAsTheDisplayWentAway() {
  if (std::this_thread::get_id() == watcher.load()) {
    // Once: a message of Qt's while it finishes ends the program at once.
    if (void (*finish)() = toFinish.exchange(nullptr)) finish();
    tellAndEnd();
  }
  std::this_thread::sleep_for(kEndLeftToTheWatcher);
  tellAndEnd();
}

void endAtOnceOnExitFromWithin() { std::atexit(endAtOnceUnlessMainReturns); }

void endingNormally() { mainReturns = true; }
