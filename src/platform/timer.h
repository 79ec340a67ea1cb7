#pragma once

#include <QTimer>
#include <functional>

namespace platform {

class Form;

// A timer that ticks every interval while enabled. Enabling a disabled
// timer starts a fresh period, so its first tick comes one interval later.
class Timer {
 public:
  Timer(Form& owner, int intervalMs, bool enabled);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int interval() const { return timer_.interval(); }
  // Time to the next tick; -1 while disabled.
  int remainingMs() const { return enabled_ ? timer_.remainingTime() : -1; }

  void onTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }
  // Runs the tick handler, as the timer does when its period ends.
  void tick();

 private:
  QTimer timer_;
  bool enabled_ = false;
  std::function<void()> onTimer_;
};

}  // namespace platform
