/*
 * Gives every stop flag and every deadline change one shared mutex and condition variable: a
 * change is made under the mutex and then wakes all waiters, and each waiter looks again at its
 * own condition and deadline.
 */
#include "stop_flag.h"

#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

struct WakeUp {
  std::mutex mutex;
  std::condition_variable changed;
};

WakeUp& wakeUp() {
  // Never destroyed: a thread left behind at the end may still wait on it.
  static WakeUp* const instance = new WakeUp;
  return *instance;
}

}  // namespace

void StopFlag::raise() {
  {
    const std::lock_guard lock(wakeUp().mutex);
    // Set under the mutex, so a waiter cannot miss the wake between its look at stopped() and its
    // wait.
    raised_ = true;
  }
  wakeUp().changed.notify_all();
}

bool waitUntilStopped(const std::function<std::chrono::steady_clock::time_point()>& deadline,
                      const std::function<bool()>& stopped) {
  std::unique_lock lock(wakeUp().mutex);
  while (!stopped()) {
    const auto until = deadline();
    if (std::chrono::steady_clock::now() >= until) return false;
    if (until == std::chrono::steady_clock::time_point::max()) wakeUp().changed.wait(lock);
    else wakeUp().changed.wait_until(lock, until);
  }
  return true;
}

void wakeWaiters(const std::function<void()>& change) {
  {
    const std::lock_guard lock(wakeUp().mutex);
    change();
  }
  wakeUp().changed.notify_all();
}

}  // namespace platform
