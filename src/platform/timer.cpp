/*
 * Wraps a precise QTimer whose timeouts run the handler set by onTimer; the constructor registers
 * the timer with its owning Form, then applies the starting state.
 */
#include "timer.h"

#include "form.h"

namespace platform {

Timer::Timer(Form& owner, int intervalMs, bool enabled) {
  timer_.setInterval(intervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  owner.timers_.push_back(this);
  setEnabled(enabled);
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) timer_.start();
  else timer_.stop();
}

void Timer::tick() {
  if (onTimer_) onTimer_();
}

}  // namespace platform
