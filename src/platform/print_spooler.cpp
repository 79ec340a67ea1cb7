#include "print_spooler.h"

#include <sys/socket.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include <cups/cups.h>

#include "print_page.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the service looks at its bounds, in seconds.
constexpr double kWaitSlice = 0.2;
// How long taking an unfinished job off the queue again may take; less when
// the program is ending.
constexpr std::chrono::milliseconds kCancelWait{2000};
constexpr std::chrono::milliseconds kCancelWaitAtEnd{300};
// The document goes out in pieces of this size.
constexpr qsizetype kWriteSize = 64 * 1024;

// A service that wants a password gets none: nobody is there to type it, and
// the page is told as not taken.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// One connection to the print service whose every wait ends within its bounds.
class Connection {
 public:
  explicit Connection(const SpoolerBounds& bounds) : bounds_(bounds) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(bounds_.deadline - Clock::now()).count();
    if (left <= 0 || bounds_.given()) return;
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(std::min<long long>(left, 60000)), nullptr);
    if (http_) httpSetTimeout(http_, kWaitSlice, &Connection::keepWaiting, this);
  }
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* http() const { return http_; }
  const SpoolerBounds& bounds() const { return bounds_; }
  // Whether a wait was given up on (libcups then leaves the status of the
  // last answer in place).
  bool gaveUp() const { return gaveUp_; }

  // How a step ended: Printed for one that went through in time. Otherwise
  // a service that did not answer in time or went away (libcups says
  // "internal error" for a connection that broke, and "service unavailable"
  // for one it could not make again), or a printer that would not take the
  // page.
  PrintOutcome after(bool went) const {
    if (gaveUp_ || bounds_.over()) return PrintOutcome::NoService;
    if (went) return PrintOutcome::Printed;
    const ipp_status_t status = cupsLastError();
    const bool serviceGone = status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    return serviceGone ? PrintOutcome::NoService : PrintOutcome::Failed;
  }
  // The same for a step that sends data, which ends in an HTTP status: an
  // error there is a connection that broke, not an answer.
  PrintOutcome afterSending(http_status_t status) const {
    if (gaveUp_ || bounds_.over() || status == HTTP_STATUS_ERROR) return PrintOutcome::NoService;
    return status == HTTP_STATUS_CONTINUE ? PrintOutcome::Printed : PrintOutcome::Failed;
  }

 private:
  static int keepWaiting(http_t*, void* self) {
    auto* connection = static_cast<Connection*>(self);
    if (!connection->bounds_.over()) return 1;
    connection->gaveUp_ = true;
    return 0;
  }

  const SpoolerBounds& bounds_;
  http_t* http_ = nullptr;
  bool gaveUp_ = false;
};

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// The paper pages go on: the one named for the printer in the user's
// options, else the printer's default (asked by name, since libcups' own
// default lookup can name another than the printer reports).
QByteArray paperName(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options)) return chosen;
  ipp_attribute_t* printerDefault = cupsFindDestDefault(http, dest, info, "media");
  const char* name = printerDefault ? ippGetString(printerDefault, 0, nullptr) : nullptr;
  return name ? QByteArray(name) : QByteArray();
}

// The size and margins of that paper, or the usual page if the printer
// cannot tell.
QPageLayout pageOn(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const QByteArray& paper) {
  cups_size_t size{};
  const bool known = paper.isEmpty() ? cupsGetDestMediaDefault(http, dest, info, 0, &size)
                                     : cupsGetDestMediaByName(http, dest, info, paper.constData(), 0, &size);
  if (!known) return usualPageLayout();
  return pageLayoutOf(size.width, size.length, size.left, size.bottom, size.right, size.top);
}

// Clearing up after a page that did not go out, on a connection of its own
// (the page's may be stuck in the middle of a request) and with a little
// time of its own.
SpoolerBounds clearingUp(const SpoolerBounds& page) {
  return {Clock::now() + (page.endingNow() ? kCancelWaitAtEnd : kCancelWait), nullptr, nullptr};
}

// Takes an unfinished job off the queue again.
void cancelJob(cups_dest_t* dest, int job, const SpoolerBounds& page) {
  const SpoolerBounds bounds = clearingUp(page);
  const Connection connection(bounds);
  if (connection.http()) cupsCancelJob2(connection.http(), dest->name, job, 0);
}

// A job asked for whose answer never came may have been made all the same:
// this user's job of that title, made since the asking and still without a
// document, is taken off the queue.
void cancelUnansweredJob(cups_dest_t* dest, const QByteArray& title, std::time_t asked, const SpoolerBounds& page) {
  const SpoolerBounds bounds = clearingUp(page);
  const Connection connection(bounds);
  if (!connection.http()) return;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(connection.http(), &jobs, dest->name, 1, CUPS_WHICHJOBS_ACTIVE);
  for (int i = 0; i < count; ++i) {
    const cups_job_t& job = jobs[i];
    const bool empty = job.size == 0 && (job.state == IPP_JSTATE_HELD || job.state == IPP_JSTATE_PENDING);
    if (empty && job.creation_time >= asked - 1 && job.title && title == job.title)
      cupsCancelJob2(connection.http(), dest->name, job.id, 0);
  }
  cupsFreeJobs(count, jobs);
}

PrintOutcome sendDocument(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info, int job,
                          const QByteArray& title, const QByteArray& pdf) {
  http_t* http = connection.http();
  const PrintOutcome started = connection.afterSending(
      cupsStartDestDocument(http, dest, info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1));
  if (started != PrintOutcome::Printed) return started;
  for (qsizetype at = 0; at < pdf.size(); at += kWriteSize) {
    const auto length = static_cast<size_t>(std::min(kWriteSize, pdf.size() - at));
    const PrintOutcome sent = connection.afterSending(cupsWriteRequestData(http, pdf.constData() + at, length));
    if (sent != PrintOutcome::Printed) return sent;
  }
  const bool finished =
      cupsFinishDestDocument(http, dest, info) <= IPP_STATUS_OK_CONFLICTING && !connection.gaveUp();
  // Once the service has taken the whole page, only a page nobody waits for
  // any more is taken back.
  if (finished && !connection.bounds().given()) return PrintOutcome::Printed;
  return connection.after(finished);
}

}  // namespace

PrintOutcome printOnDefaultPrinter(const QImage& picture, const QString& title, const SpoolerBounds& bounds) {
  // Find the service afresh for every page, so a printer set up while the
  // program runs is used.
  cupsSetServer(nullptr);
  cupsSetPasswordCB2(noPassword, nullptr);
  const Connection connection(bounds);
  http_t* http = connection.http();
  if (!http) return PrintOutcome::NoService;

  const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http, nullptr, nullptr));
  if (!dest) {
    const PrintOutcome outcome = connection.after(false);
    // A service that answers, and has no default printer.
    if (outcome != PrintOutcome::NoService && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
      return PrintOutcome::NoPrinter;
    return outcome;
  }
  const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http, dest.get()));
  if (const PrintOutcome outcome = connection.after(info != nullptr); outcome != PrintOutcome::Printed) return outcome;

  const QByteArray paper = paperName(http, dest.get(), info.get());
  const QByteArray pdf = pdfPage(picture, pageOn(http, dest.get(), info.get(), paper), title);
  if (const PrintOutcome outcome = connection.after(!pdf.isEmpty()); outcome != PrintOutcome::Printed) return outcome;

  // The job asks for the paper the page was made for.
  cups_option_t* options = nullptr;
  const int optionCount = paper.isEmpty() ? 0 : cupsAddOption("media", paper.constData(), 0, &options);
  const QByteArray name = title.toUtf8();
  const std::time_t asked = std::time(nullptr);
  int job = 0;
  const ipp_status_t made =
      cupsCreateDestJob(http, dest.get(), info.get(), &job, name.constData(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (const PrintOutcome outcome = connection.after(made <= IPP_STATUS_OK_CONFLICTING && job > 0);
      outcome != PrintOutcome::Printed) {
    if (job > 0) cancelJob(dest.get(), job, bounds);
    else if (outcome == PrintOutcome::NoService) cancelUnansweredJob(dest.get(), name, asked, bounds);
    return outcome;
  }
  const PrintOutcome outcome = sendDocument(connection, dest.get(), info.get(), job, name, pdf);
  if (outcome != PrintOutcome::Printed) cancelJob(dest.get(), job, bounds);
  return outcome;
}

}  // namespace platform
