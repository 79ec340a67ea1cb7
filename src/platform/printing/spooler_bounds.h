#pragma once

#include <chrono>

#include "stop_flag.h"

namespace platform {

// When to stop waiting on the print service: at a deadline, or as soon as
// the page is no longer wanted, or the program is ending.
struct SpoolerBounds {
  std::chrono::steady_clock::time_point deadline;
  const StopFlag* abandoned = nullptr;  // may be null
  const StopFlag* ending = nullptr;     // may be null

  bool programEnding() const { return ending && ending->raised(); }
  // Nobody waits for the page any more: it was given up on, or the program is ending.
  bool unwanted() const { return (abandoned && abandoned->raised()) || programEnding(); }
};

}  // namespace platform
