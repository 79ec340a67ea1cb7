#pragma once

#include <atomic>
#include <chrono>
#include <functional>

namespace platform {

// A flag raised once, from any thread, that wakes whoever waits for it: a
// page nobody waits for any more, the end of the program, a connection
// being closed. Raising is rare, so every flag shares one wake-up.
class StopFlag {
 public:
  void raise();
  bool raised() const { return raised_.load(); }

 private:
  std::atomic<bool> raised_{false};
};

// Waits until `stopped()` holds, looked at again whenever a flag is raised
// or a deadline moved, or until `deadline` (read afresh each time) has
// passed. True if stopped.
bool waitUntilStopped(const std::chrono::steady_clock::time_point& deadline, const std::function<bool()>& stopped);

// Moves a deadline that waitUntilStopped may be waiting for.
void moveDeadline(std::chrono::steady_clock::time_point& deadline, std::chrono::steady_clock::time_point to);

}  // namespace platform
