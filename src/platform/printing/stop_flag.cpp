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
    raised_ = true;
  }
  wakeUp().changed.notify_all();
}

bool waitUntilStopped(const std::chrono::steady_clock::time_point& deadline, const std::function<bool()>& stopped) {
  std::unique_lock lock(wakeUp().mutex);
  while (!stopped()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    wakeUp().changed.wait_until(lock, deadline);
  }
  return true;
}

void moveDeadline(std::chrono::steady_clock::time_point& deadline, std::chrono::steady_clock::time_point to) {
  {
    const std::lock_guard lock(wakeUp().mutex);
    deadline = to;
  }
  wakeUp().changed.notify_all();
}

}  // namespace platform
