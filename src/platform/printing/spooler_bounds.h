#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include "stop_flag.h"

namespace platform {

// A page's clock on the print service. It runs from the page's turn, and
// stands still while the program works on the page itself (making it), so
// that such work takes none of the time the page may wait on the service,
// nor of the watchdog's. Read from any thread; held on the page's own.
class PageClock {
 public:
  using Clock = std::chrono::steady_clock;

  // A moment on the page's time: `at`, later by the time the clock stood
  // still; never, while it stands still.
  Clock::time_point moved(Clock::time_point at) const {
    if (holding_) return Clock::time_point::max();
    return at + Clock::duration(held_.load());
  }

  // Runs `work` with the clock held.
  void holdWhile(const std::function<void()>& work) {
    const Clock::time_point started = Clock::now();
    wakeWaiters([this] { holding_ = true; });
    work();
    const Clock::duration took = Clock::now() - started;
    wakeWaiters([this, took] {
      held_ += took.count();
      holding_ = false;
    });
  }

 private:
  std::atomic<Clock::rep> held_{0};
  std::atomic<bool> holding_{false};
};

// When to stop waiting on the print service: at a deadline on the page's
// clock, or as soon as the page is no longer wanted, or the program is ending.
struct SpoolerBounds {
  std::chrono::steady_clock::time_point deadline;
  PageClock* clock = nullptr;           // may be null: the deadline is as it stands
  const StopFlag* abandoned = nullptr;  // may be null
  const StopFlag* ending = nullptr;     // may be null

  // The deadline as the page's clock has moved it.
  std::chrono::steady_clock::time_point due() const { return clock ? clock->moved(deadline) : deadline; }
  bool programEnding() const { return ending && ending->raised(); }
  // Nobody waits for the page any more: it was given up on, or the program is ending.
  bool unwanted() const { return (abandoned && abandoned->raised()) || programEnding(); }
};

}  // namespace platform
