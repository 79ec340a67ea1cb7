#include "printing.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/form.h"
#include "print_notice.h"
#include "print_queue.h"
#include "print_test_hooks.h"
#include "print_waits.h"

namespace platform {
namespace {

// The window is drawn at three times its screen size, so that the printed
// page is sharp at the size of a sheet of paper.
constexpr qreal kPrintPixelRatio = 3.0;
constexpr std::chrono::seconds kGiveBackMemoryAfter{3};

PrintWaits& waits() {
  static PrintWaits instance;
  return instance;
}

PrintTarget& target() {
  static PrintTarget instance;
  return instance;
}

PrintNotice& notice() {
  static PrintNotice instance;
  return instance;
}

// A page on its way, and the window its notice is shown over.
struct PageOnItsWay {
  std::shared_ptr<PrintJob> job;
  QPointer<QWidget> teller;
  std::chrono::milliseconds noticeWait;
  // From the page's turn on: when the watchdog tells the user, on the
  // page's clock.
  std::chrono::steady_clock::time_point noticeDue;
};

void tell(const PrintResult& result, QWidget* teller) {
  const QString message = printMessage(result);
  if (notice()) notice()(result.outcome, message);
  else showPrintNotice(result.outcome, message, teller);
}

// Set once printing's state below is gone, at the very end of the program.
constinit std::atomic<bool> printingGone{false};

// The pages on their way, seen from the user-interface thread.
struct Printing {
  std::map<std::uint64_t, PageOnItsWay> onTheirWay;
  std::uint64_t lastId = 0;
  std::unique_ptr<PrintQueue> queue;
  std::unique_ptr<PicturePacker> packer;

  // Gone at an exit() from within the running program (Qt's own, when its
  // display has gone) too: the pages on their way get the end of a quit.
  // Once the QApplication has gone there is nobody to report to.
  ~Printing() {
    if (queue && QCoreApplication::instance()) queue->finish(kGraceAtEnd);
    printingGone = true;
  }
};

Printing& printing() {
  static Printing instance;
  return instance;
}

// Takes a page off the ones on their way; empty if it has an outcome already.
std::optional<PageOnItsWay> takeOnItsWay(std::uint64_t id) {
  auto& pages = printing().onTheirWay;
  const auto page = pages.find(id);
  if (page == pages.end()) return std::nullopt;
  PageOnItsWay taken = std::move(page->second);
  pages.erase(page);
  return taken;
}

// A while after the last page that waited, the memory the full-size
// pictures took is given back to the system: glibc keeps what the print
// threads freed for later use. Not at once, so that prints in a row reuse
// it (a fresh picture's memory takes longer to take than to draw).
void giveBackMemoryWhenDone() {
  if (!printing().onTheirWay.empty()) return;
  static QPointer<QTimer> timer;
  if (!timer) {
    timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [] {
      if (printing().onTheirWay.empty()) malloc_trim(0);
    });
  }
  timer->start(kGiveBackMemoryAfter);
}

// The outcome of a page, back on the user-interface thread. A page already
// given up on has been told about.
void settle(std::uint64_t id, const PrintResult& result) {
  const std::optional<PageOnItsWay> page = takeOnItsWay(id);
  if (!page) return;
  giveBackMemoryWhenDone();
  if (result.outcome != PrintOutcome::Printed) tell(result, page->teller);
}

// A page whose outcome has not come back in time: the print thread is stuck
// in a wait that cannot be bounded. The page is not sent any further, and
// the pages after it do not wait for it.
void giveUp(std::uint64_t id) {
  const std::optional<PageOnItsWay> page = takeOnItsWay(id);
  if (!page) return;
  page->job->abandoned.raise();
  if (printing().queue) printing().queue->leaveBehind(id);
  // Once the page itself went out, a silent service may have printed it.
  const bool sent = page->job->sent;
  giveBackMemoryWhenDone();
  tell({sent ? PrintOutcome::MaybePrinted : PrintOutcome::NoService, {}}, page->teller);
}

// The watchdog's look at a page on its way: once the page's notice wait is
// over on its clock (which stands still while the page is made), the page
// is given up on; until then the watchdog looks again when it is due.
void watch(std::uint64_t id) {
  using Clock = std::chrono::steady_clock;
  const auto page = printing().onTheirWay.find(id);
  if (page == printing().onTheirWay.end()) return;
  const Clock::time_point due = page->second.job->clock.moved(page->second.noticeDue);
  const Clock::time_point now = Clock::now();
  if (due <= now) {
    giveUp(id);
    return;
  }
  const auto left = due == Clock::time_point::max() ? kWatchdogLooksAgain
                                                    : std::chrono::ceil<std::chrono::milliseconds>(due - now);
  QTimer::singleShot(left, QCoreApplication::instance(), [id] { watch(id); });
}

// A page's turn has come: from now on the user hears of it within its
// notice wait, whatever the service does.
void watchTurn(std::uint64_t id) {
  const auto page = printing().onTheirWay.find(id);
  if (page == printing().onTheirWay.end()) return;
  page->second.noticeDue = std::chrono::steady_clock::now() + page->second.noticeWait;
  watch(id);
}

// Runs on the user-interface thread, from a print thread.
template <class Work>
void onUiThread(Work work) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

PrintQueue& queue() {
  auto& queue = printing().queue;
  if (!queue) {
    queue = std::make_unique<PrintQueue>(
        [](std::uint64_t id) { onUiThread([id] { watchTurn(id); }); },
        [](std::uint64_t id, const PrintResult& result) { onUiThread([id, result] { settle(id, result); }); });
  }
  return *queue;
}

}  // namespace

void printForm(const Form& form, const Form* teller) {
  auto job = std::make_shared<PrintJob>();
  job->id = ++printing().lastId;
  job->target = target();
  // The page waits with its picture packed small, not at full size.
  job->picture = std::make_shared<PagePicture>(form.grab(kPrintPixelRatio));
  if (!printing().packer) printing().packer = std::make_unique<PicturePacker>();
  printing().packer->submit(job->picture);
  job->title = form.caption();
  job->serviceWait = waits().service;
  printing().onTheirWay.emplace(job->id,
                                PageOnItsWay{job, (teller ? teller : &form)->topLevel(), noticeWaitOf(waits()), {}});
  queue().submit(std::move(job));
}

int printsOnTheirWay() { return static_cast<int>(printing().onTheirWay.size()); }

void finishPrinting() {
  if (printingGone) return;
  auto& state = printing();
  if (state.queue) state.queue->finish(kGraceAtEnd);
  state.queue.reset();
  state.packer.reset();
  state.onTheirWay.clear();
}

PrintWaits setPrintWaits(PrintWaits replacement) { return std::exchange(waits(), replacement); }

PrintTarget setPrintTarget(PrintTarget where) { return std::exchange(target(), std::move(where)); }

PrintNotice setPrintNotice(PrintNotice replacement) { return std::exchange(notice(), std::move(replacement)); }

}  // namespace platform
