#pragma once

#include <QTimer>

namespace cards_testing {

// While it lives, a wait for events (processEvents with WaitForMoreEvents,
// which sleeps until one comes) ends at least every 50 ms, so a loop around
// it looks at its clock without spinning. (The overload of processEvents
// that takes a time does not wait for events at all.)
class Waking {
 public:
  Waking() { tick_.start(50); }

 private:
  QTimer tick_;
};

}  // namespace cards_testing
