#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "page_picture.h"
#include "print_outcome.h"
#include "print_target.h"
#include "spooler_bounds.h"
#include "stop_flag.h"

namespace platform {

// One page on its way to the printer.
struct PrintJob {
  std::uint64_t id = 0;
  PrintTarget target;
  std::shared_ptr<PagePicture> picture;
  QString title;
  // How long the page may wait on the print service, from its turn, on its
  // own clock (held while the page is made).
  std::chrono::milliseconds serviceWait{0};
  PageClock clock;
  // Raised once nobody waits for the page any more: it is not sent, or no
  // further, and its outcome is not reported.
  StopFlag abandoned;
  // Set once the page itself is on its way to the service: from then on a
  // silent service may have printed it.
  std::atomic<bool> sent{false};
};

// Carries out print jobs one after the other, in the order they came, on a
// thread of its own, so that no window waits on a printer. The start of each
// job's turn is handed to `started`, and its outcome to `report`, on that
// thread.
class PrintQueue {
 public:
  using Started = std::function<void(std::uint64_t id)>;
  using Report = std::function<void(std::uint64_t id, const PrintResult& result)>;

  PrintQueue(Started started, Report report);
  // Ends the thread as finish() does, with no time to spare.
  ~PrintQueue();
  PrintQueue(const PrintQueue&) = delete;
  PrintQueue& operator=(const PrintQueue&) = delete;

  void submit(std::shared_ptr<PrintJob> job);

  // For a job that has been given up on (`abandoned` set): if it is the one
  // being carried out, the thread may be stuck in a wait that cannot be
  // bounded, so it is left to end by itself and the jobs after it go on a
  // thread of their own. A job still waiting is skipped when its turn comes.
  void leaveBehind(std::uint64_t id);

  // Lets the pages on their way go out for at most `grace`, then gives up on
  // the rest and reports nothing more. Returns within about grace + 0.5 s,
  // or once a page's clearing up that had begun is over (at most grace +
  // kEndWait), even when the service hangs: the thread is then left to
  // end by itself. From the thread itself, gives up at once.
  void finish(std::chrono::milliseconds grace);

 private:
  struct Shared;
  void start(std::shared_ptr<Shared> shared);
  static void run(const std::shared_ptr<Shared>& shared);

  Started started_;
  Report report_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace platform
