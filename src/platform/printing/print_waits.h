#pragma once

// Every wait of printing, and the rules that hold between them.
#include <algorithm>
#include <chrono>

namespace platform {

// How long a page may wait on the print service, from its turn (the pages
// before it done with); and by when, from its turn, the user hears of it
// whatever the service does (for waits the first bound cannot reach; never
// sooner than noticeWaitOf() allows). Tests shorten them.
struct PrintWaits {
  std::chrono::milliseconds service{15000};
  std::chrono::milliseconds notice{25000};
};

// How long clearing up after a page that got no answer (asking what became
// of it, taking an unfinished job off the queue) may take, beyond the
// page's own wait; and far less, the second, when the program is ending.
inline constexpr std::chrono::milliseconds kClearUpWait{5000};
inline constexpr std::chrono::milliseconds kClearUpWaitAtEnd{300};

// What the watchdog leaves a page beyond its wait and its clearing up, for
// a busy computer's lateness, before it tells the user at last.
inline constexpr std::chrono::milliseconds kWatchdogMargin{2000};

// How often the watchdog looks again at a page while it is being made, its
// clock standing still.
inline constexpr std::chrono::milliseconds kWatchdogLooksAgain{100};

// At the end of the program: how long pages on their way may still go out,
// then how long the print thread may take once it is told of the end. Told,
// a page's waits end at once and its clearing up is short, so the thread
// usually ends within the grace; a clearing up that had begun before (a job
// to be taken off the service's queue again) keeps its own time, or the
// job would stay there. The two within what finishPrinting() promises.
inline constexpr std::chrono::milliseconds kGraceAtEnd{1500};
inline constexpr std::chrono::milliseconds kEndWait = kClearUpWait;
inline constexpr std::chrono::milliseconds kFinishWithin{7000};

// The notice wait a page is given: as asked, but never before the page's
// own wait, its clearing up and the watchdog's margin are over, so that the
// watchdog never tells of a page the service still may answer for.
constexpr std::chrono::milliseconds noticeWaitOf(const PrintWaits& waits) {
  return std::max(waits.notice, waits.service + kClearUpWait + kWatchdogMargin);
}

static_assert(PrintWaits{}.notice >= PrintWaits{}.service + kClearUpWait + kWatchdogMargin,
              "the usual notice wait leaves a page its wait, its clearing up and a margin");
static_assert(kClearUpWaitAtEnd < kEndWait,
              "clearing up at the end is over before the end stops waiting for the print thread");
static_assert(kGraceAtEnd + kEndWait <= kFinishWithin, "the end of printing keeps its promise");

}  // namespace platform
