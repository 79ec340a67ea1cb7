#include "print_queue.h"

#include <pthread.h>
#include <signal.h>

#include <QFile>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "print_page.h"
#include "print_spooler.h"
#include "print_waits.h"

namespace platform {

// What one thread and its owner share; the thread keeps its own reference,
// so a thread left behind never touches freed state.
struct PrintQueue::Shared {
  Shared(Started s, Report r) : started(std::move(s)), report(std::move(r)) {}

  const Started started;
  const Report report;
  std::mutex mutex;
  std::condition_variable wake;  // a job came, or the end
  std::condition_variable idle;  // a job was done, or the thread ended
  std::deque<std::shared_ptr<PrintJob>> jobs;
  std::shared_ptr<PrintJob> current;  // being carried out
  // Raised when the program ends: nothing more is reported, and the waits
  // of the page being carried out end at once.
  StopFlag ending;
  // Raised when the thread is left behind, its jobs handed to another.
  StopFlag leaving;
  bool ended = false;
};

namespace {

PrintOutcome writePdfFile(const PrintJob& job) {
  const QByteArray pdf = pdfPage(job.picture->take(), usualPageLayout(), job.title);
  QFile file(job.target.pdfFile);
  if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return PrintOutcome::Failed;
  return file.write(pdf) == pdf.size() && file.flush() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintResult carryOut(PrintJob& job, const StopFlag& ending) {
  switch (job.target.kind) {
    case PrintTarget::Kind::NoPrinter:
      return {PrintOutcome::NoPrinter, {}};
    case PrintTarget::Kind::PdfFile:
      return {writePdfFile(job), {}};
    case PrintTarget::Kind::DefaultPrinter:
      break;
  }
  // The page's time on the service starts now, whatever the pages before it took.
  const SpoolerBounds bounds{std::chrono::steady_clock::now() + job.serviceWait, &job.clock, &job.abandoned, &ending};
  return printOnDefaultPrinter(*job.picture, job.title, bounds, job.sent);
}

}  // namespace

PrintQueue::PrintQueue(Started started, Report report) : started_(std::move(started)), report_(std::move(report)) {
  start(std::make_shared<Shared>(started_, report_));
}

PrintQueue::~PrintQueue() { finish(std::chrono::milliseconds::zero()); }

void PrintQueue::start(std::shared_ptr<Shared> shared) {
  shared_ = std::move(shared);
  thread_ = std::thread(&PrintQueue::run, shared_);
}

void PrintQueue::submit(std::shared_ptr<PrintJob> job) {
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->ending.raised()) return;
    shared_->jobs.push_back(std::move(job));
  }
  shared_->wake.notify_one();
}

void PrintQueue::leaveBehind(std::uint64_t id) {
  auto next = std::make_shared<Shared>(started_, report_);
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->ending.raised() || shared_->leaving.raised() || !shared_->current || shared_->current->id != id)
      return;
    shared_->leaving.raise();
    next->jobs.swap(shared_->jobs);
  }
  shared_->wake.notify_all();
  thread_.detach();
  start(std::move(next));
}

void PrintQueue::finish(std::chrono::milliseconds grace) {
  if (!thread_.joinable()) return;
  // Never waits for itself.
  const bool fromItsThread = thread_.get_id() == std::this_thread::get_id();
  bool ended = false;
  {
    std::unique_lock lock(shared_->mutex);
    if (!fromItsThread)
      shared_->idle.wait_for(lock, grace, [this] { return shared_->jobs.empty() && !shared_->current; });
    shared_->ending.raise();
    shared_->wake.notify_all();
    // Told of the end, the page's waits end at once; a clearing up that had
    // begun keeps its own time (see kEndWait).
    if (!fromItsThread) ended = shared_->idle.wait_for(lock, kEndWait, [this] { return shared_->ended; });
  }
  // A thread stuck in a call that cannot be bounded keeps its own share of
  // the state and ends with the program.
  if (ended) thread_.join();
  else thread_.detach();
}

void PrintQueue::run(const std::shared_ptr<Shared>& shared) {
  // A print service that hangs up while a page is being written to it must
  // not end the program: the write fails with EPIPE instead of a signal.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

  std::unique_lock lock(shared->mutex);
  for (;;) {
    auto over = [&shared] { return shared->ending.raised() || shared->leaving.raised(); };
    shared->wake.wait(lock, [&] { return over() || !shared->jobs.empty(); });
    if (over()) break;
    shared->current = std::move(shared->jobs.front());
    shared->jobs.pop_front();
    const std::shared_ptr<PrintJob> job = shared->current;
    lock.unlock();
    PrintResult result{PrintOutcome::NoService, {}};
    if (!job->abandoned.raised()) {
      shared->started(job->id);
      result = carryOut(*job, shared->ending);
    }
    lock.lock();
    shared->current.reset();
    if (!over() && !job->abandoned.raised()) shared->report(job->id, result);
    shared->idle.notify_all();
  }
  shared->ended = true;
  shared->idle.notify_all();
}

}  // namespace platform
