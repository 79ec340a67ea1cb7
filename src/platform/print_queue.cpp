/*
 * Runs print jobs one at a time, in the order submitted, on a single worker thread. submit queues
 * a job and wakes the thread; run takes jobs off the front, carries each out with the lock
 * released, then reports its outcome. finish lets the queue drain for a grace period, closes it,
 * stops the thread, and joins it or detaches it if it does not end in time.
 */
#include "print_queue.h"

#include <QFile>

#include "print_page.h"
#include "print_spooler.h"

namespace platform {

// Every field but stopping is read and written only under mutex; a detached thread keeps this
// object alive through its own shared_ptr.
struct PrintQueue::Shared {
  explicit Shared(Report r) : report(std::move(r)) {}

  const Report report;
  std::mutex mutex;
  std::condition_variable wake;  // a job came, or the end
  std::condition_variable idle;  // a job was done, or the thread ended
  std::deque<std::shared_ptr<PrintJob>> jobs;
  bool busy = false;
  bool closed = false;  // nothing more is reported
  bool ended = false;
  std::atomic<bool> stopping{false};
};

namespace {

// How long the thread has to notice the end once it is told.
constexpr std::chrono::milliseconds kEndWait{500};

// The PDF is laid out on the usual page; it counts as Printed only when every byte was written and
// flushed.
PrintOutcome writePdfFile(const PrintJob& job) {
  const QByteArray pdf = pdfPage(job.picture, usualPageLayout(), job.title);
  QFile file(job.target.pdfFile);
  if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return PrintOutcome::Failed;
  return file.write(pdf) == pdf.size() && file.flush() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintOutcome carryOut(const PrintJob& job, const std::atomic<bool>& stopping) {
  switch (job.target.kind) {
    case PrintTarget::Kind::NoPrinter:
      return PrintOutcome::NoPrinter;
    case PrintTarget::Kind::PdfFile:
      return writePdfFile(job);
    case PrintTarget::Kind::DefaultPrinter:
      break;
  }
  // The spooler gives up at the job's deadline, or once the job is abandoned or the queue is
  // stopping.
  const SpoolerBounds bounds{job.deadline, [&job, &stopping] { return job.abandoned.load() || stopping.load(); }};
  return printOnDefaultPrinter(job.picture, job.title, bounds);
}

}  // namespace

PrintQueue::PrintQueue(Report report) : shared_(std::make_shared<Shared>(std::move(report))) {
  thread_ = std::thread(&PrintQueue::run, shared_);
}

// With zero grace, queued jobs are not waited for, and a running one has kEndWait to notice the
// stop.
PrintQueue::~PrintQueue() { finish(std::chrono::milliseconds::zero()); }

void PrintQueue::submit(std::shared_ptr<PrintJob> job) {
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->closed) return;
    shared_->jobs.push_back(std::move(job));
  }
  shared_->wake.notify_one();
}

void PrintQueue::finish(std::chrono::milliseconds grace) {
  if (!thread_.joinable()) return;
  bool ended = false;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->idle.wait_for(lock, grace, [this] { return shared_->jobs.empty() && !shared_->busy; });
    shared_->closed = true;
    shared_->stopping = true;
    shared_->wake.notify_all();
    ended = shared_->idle.wait_for(lock, kEndWait, [this] { return shared_->ended; });
  }
  // A thread stuck in a call that cannot be bounded keeps its own share of
  // the state and ends with the program.
  if (ended) thread_.join();
  else thread_.detach();
}

void PrintQueue::run(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&shared] { return shared->stopping || !shared->jobs.empty(); });
    // Stopping is checked before the queue, so jobs still waiting are left and never reported.
    if (shared->stopping) break;
    const std::shared_ptr<PrintJob> job = std::move(shared->jobs.front());
    shared->jobs.pop_front();
    shared->busy = true;
    lock.unlock();
    const PrintOutcome outcome = job->abandoned ? PrintOutcome::NoService : carryOut(*job, shared->stopping);
    lock.lock();
    shared->busy = false;
    // report runs with the mutex held, so it must not call submit, which would block on that same
    // mutex.
    if (!shared->closed && !job->abandoned) shared->report(job->id, outcome);
    shared->idle.notify_all();
  }
  shared->ended = true;
  shared->idle.notify_all();
}

}  // namespace platform
