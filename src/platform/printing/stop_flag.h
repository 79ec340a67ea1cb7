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

// Waits until `stopped()` holds, or until `deadline()` has passed; both
// looked at again whenever a flag is raised or wakeWaiters() is called.
// True if stopped.
bool waitUntilStopped(const std::function<std::chrono::steady_clock::time_point()>& deadline,
                      const std::function<bool()>& stopped);

// Makes a change that a waitUntilStopped() may be waiting on (a deadline
// moved), and wakes whoever waits.
void wakeWaiters(const std::function<void()>& change);

}  // namespace platform
