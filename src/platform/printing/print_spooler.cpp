#include "print_spooler.h"

#include <sys/socket.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include <cups/cups.h>

#include "chosen_printer.h"
#include "cups_handles.h"
#include "page_paper.h"
#include "print_connection.h"
#include "print_page.h"
#include "print_waits.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The document goes out in pieces of this size.
constexpr qsizetype kWriteSize = 64 * 1024;

// A service that wants a password gets none: nobody is there to type it, and
// the page is told as refused for want of one.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// Why the service has no printer to use when it has no default: it has
// printers, but none is the default; or it has none. Or it did not answer.
PrintOutcome withoutDefault(const Connection& connection) {
  if (connection.gaveUp()) return PrintOutcome::NoService;
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  const Answer answer = connection.ask(request);
  if (!answer) return connection.failure();
  const ipp_status_t status = ippGetStatusCode(answer.get());
  if (status != IPP_STATUS_ERROR_NOT_FOUND && !succeeded(status)) return causeOf(status);
  return ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME) ? PrintOutcome::NoDefaultPrinter
                                                                      : PrintOutcome::NoPrinter;
}

// The printer the service itself uses by default, by its own answer, or why
// there is none to use.
std::optional<QByteArray> serviceDefault(const Connection& connection, PrintOutcome& why) {
  const Answer answer = connection.ask(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT));
  if (!answer) {
    why = connection.failure();
    return std::nullopt;
  }
  const ipp_status_t status = ippGetStatusCode(answer.get());
  ipp_attribute_t* printer = ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME);
  const char* name = printer ? ippGetString(printer, 0, nullptr) : nullptr;
  if (succeeded(status) && name && *name) return QByteArray(name);
  why = status == IPP_STATUS_ERROR_NOT_FOUND ? withoutDefault(connection) : causeOf(status);
  return std::nullopt;
}

// Why the service does not have the printer, by its own answer; none if it
// has it. `now` becomes the time on the service's clock, where it tells it,
// `uri` the printer's address as the service gives it, and `type` its
// printer-type (what kind of printer, a class or not), if it tells it.
std::optional<PrintOutcome> whyPrinterIsNotThere(const Connection& connection, const QByteArray& name,
                                                 bool chosenByUser, std::time_t& now, QByteArray& uri,
                                                 QByteArray& type) {
  char asked[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, asked, sizeof asked, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   name.constData());
  uri = asked;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, asked);
  static const char* const wanted[] = {"printer-name", "printer-current-time", "printer-uri-supported",
                                       "printer-type"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
  const Answer answer = connection.ask(request);
  if (!answer) return connection.failure();
  const ipp_status_t status = ippGetStatusCode(answer.get());
  if (ipp_attribute_t* time = ippFindAttribute(answer.get(), "printer-current-time", IPP_TAG_DATE))
    now = ippDateToTime(ippGetDate(time, 0));
  if (ipp_attribute_t* given = ippFindAttribute(answer.get(), "printer-uri-supported", IPP_TAG_URI)) {
    if (const char* text = ippGetString(given, 0, nullptr); text && *text) uri = text;
  }
  if (ipp_attribute_t* kind = ippFindAttribute(answer.get(), "printer-type", IPP_TAG_ENUM))
    type = QByteArray::number(ippGetInteger(kind, 0));
  if (succeeded(status)) return std::nullopt;
  if (status == IPP_STATUS_ERROR_NOT_FOUND) return chosenByUser ? PrintOutcome::MissingPrinter : PrintOutcome::NoPrinter;
  return causeOf(status);
}

// The printer as libcups' job calls want it: its name, the address the
// service gave for it, and the paper the user chose for it. Made here, not
// by cupsGetNamedDest, which after a request that failed goes looking on the
// network over a connection of its own that no bound of ours reaches.
std::unique_ptr<cups_dest_t, DestFree> destination(const QByteArray& name, const QByteArray& instance,
                                                   const QByteArray& uri, const QByteArray& type) {
  cups_dest_t* dest = nullptr;
  if (cupsAddDest(name.constData(), nullptr, 0, &dest) != 1 || !dest) return nullptr;
  dest->num_options = cupsAddOption("printer-uri-supported", uri.constData(), dest->num_options, &dest->options);
  if (!type.isEmpty())
    dest->num_options = cupsAddOption("printer-type", type.constData(), dest->num_options, &dest->options);
  if (const QByteArray paper = chosenPaper(name, instance); !paper.isEmpty())
    dest->num_options = cupsAddOption("media", paper.constData(), dest->num_options, &dest->options);
  return std::unique_ptr<cups_dest_t, DestFree>(dest);
}

// Clearing up after a page, on a connection of its own (the page's may be
// stuck in the middle of a request) and with a little time of its own.
SpoolerBounds clearingUp(const SpoolerBounds& page) {
  return {Clock::now() + (page.programEnding() ? kClearUpWaitAtEnd : kClearUpWait), nullptr, nullptr, nullptr};
}

// Cancels a job over a connection at hand.
void cancelJobOver(const Connection& connection, cups_dest_t* dest, int job) {
  connection.step([&](http_t* http) { return cupsCancelJob2(http, dest->name, job, 0); });
}

// Takes an unfinished job off the queue again, in the clearing up after the
// page: on a connection of its own, with its own time.
void clearUpJob(cups_dest_t* dest, int job, const SpoolerBounds& page) {
  const Connection connection(clearingUp(page));
  if (connection.connected()) cancelJobOver(connection, dest, job);
}

// A job asked for whose answer never came may have been made all the same:
// this user's job of that title, made since the asking (on the service's
// clock) and still without a document, is taken off the queue, in the
// clearing up after the page.
void clearUpUnansweredJob(cups_dest_t* dest, const QByteArray& title, std::time_t asked, const SpoolerBounds& page) {
  const Connection connection(clearingUp(page));
  if (!connection.connected()) return;
  cups_job_t* jobs = nullptr;
  const int count =
      connection.step([&](http_t* http) { return cupsGetJobs2(http, &jobs, dest->name, 1, CUPS_WHICHJOBS_ACTIVE); });
  for (int i = 0; i < count; ++i) {
    const cups_job_t& job = jobs[i];
    const bool empty = job.size == 0 && (job.state == IPP_JSTATE_HELD || job.state == IPP_JSTATE_PENDING);
    if (empty && job.creation_time >= asked && job.title && title == job.title) cancelJobOver(connection, dest, job.id);
  }
  cupsFreeJobs(count, jobs);
}

// What the service says became of a job: it holds its page, or it is known
// to be without it, or it was stopped (aborted by the printer, or cancelled).
enum class JobHolds { Page, NoPage, Stopped, Unknown };

JobHolds whatJobHolds(const Connection& connection, int job) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", job);
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  static const char* const wanted[] = {"job-state", "number-of-documents"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
  const Answer answer = connection.ask(request);
  if (!answer || !succeeded(ippGetStatusCode(answer.get()))) return JobHolds::Unknown;
  ipp_attribute_t* state = ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
  ipp_attribute_t* documents = ippFindAttribute(answer.get(), "number-of-documents", IPP_TAG_INTEGER);
  if (!state) return JobHolds::Unknown;
  switch (static_cast<ipp_jstate_t>(ippGetInteger(state, 0))) {
    case IPP_JSTATE_COMPLETED:
      return JobHolds::Page;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
      return JobHolds::Stopped;
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
      break;
  }
  if (!documents) return JobHolds::Unknown;
  return ippGetInteger(documents, 0) > 0 ? JobHolds::Page : JobHolds::NoPage;
}

// After the page went out and no answer came: asks what became of the job
// before telling anything. A job that holds the page prints; one known to be
// without it is cancelled.
PrintResult afterSilence(cups_dest_t* dest, int job, const SpoolerBounds& page) {
  const Connection connection(clearingUp(page));
  if (!connection.connected()) return {PrintOutcome::MaybePrinted, {}};
  switch (whatJobHolds(connection, job)) {
    case JobHolds::Page:
      return {PrintOutcome::Printed, {}};
    case JobHolds::NoPage:
      cancelJobOver(connection, dest, job);
      return {PrintOutcome::NoService, {}};
    case JobHolds::Stopped:
      return {PrintOutcome::JobStopped, {}};
    case JobHolds::Unknown:
      break;
  }
  return {PrintOutcome::MaybePrinted, {}};
}

PrintResult sendDocument(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info, int job,
                         const QByteArray& title, const QByteArray& pdf, std::atomic<bool>& sent) {
  sent = true;
  http_status_t status = connection.step([&](http_t* http) {
    return cupsStartDestDocument(http, dest, info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1);
  });
  qsizetype at = 0;
  while (status == HTTP_STATUS_CONTINUE && at < pdf.size() && !connection.gaveUp()) {
    const auto length = static_cast<size_t>(std::min(kWriteSize, pdf.size() - at));
    status = connection.step([&](http_t* http) { return cupsWriteRequestData(http, pdf.constData() + at, length); });
    at += static_cast<qsizetype>(length);
  }
  if (status == HTTP_STATUS_CONTINUE && at < pdf.size()) {
    // Given up on part way: finishing the request would hand the service a
    // page cut short as if it were whole.
    connection.step(httpShutdown);
    clearUpJob(dest, job, connection.bounds());
    return {PrintOutcome::NoService, {}};
  }
  PrintOutcome outcome = PrintOutcome::NoService;
  if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_ERROR || status == HTTP_STATUS_OK) {
    // The answer tells what became of the page; a service that refuses a
    // page part way may answer and close while it is still being sent. A
    // connection that closed with no answer leaves libcups' last status
    // behind: only an answer that came counts.
    const ipp_status_t answered = connection.step([&](http_t* http) { return cupsFinishDestDocument(http, dest, info); });
    if (status == HTTP_STATUS_CONTINUE && connection.answered() == HTTP_STATUS_OK && succeeded(answered))
      return {PrintOutcome::Printed, {}};
    outcome = connection.failure();
  } else {
    // An answer over HTTP in place of the service's wish for more of the page.
    outcome = connection.failure(status);
  }
  // No answer: the service may have the page all the same.
  if (outcome == PrintOutcome::NoService) return afterSilence(dest, job, connection.bounds());
  clearUpJob(dest, job, connection.bounds());
  return {outcome, {}};
}

}  // namespace

PrintResult printOnDefaultPrinter(PagePicture& picture, const QString& title, const SpoolerBounds& bounds,
                                  std::atomic<bool>& sent) {
  // Find the service afresh for every page, so a printer set up while the
  // program runs is used.
  cupsSetServer(nullptr);
  cupsSetPasswordCB2(noPassword, nullptr);
  Connection connection(bounds);
  if (!connection.connected()) return {PrintOutcome::NoService, {}};

  // The printer: the one the user chose, else the service's own default, and
  // the service must say it has it.
  const std::optional<ChosenPrinter> chosen = chosenPrinter();
  std::time_t serviceNow = std::time(nullptr);
  QByteArray name = chosen ? chosen->name : QByteArray();
  if (!chosen) {
    PrintOutcome why = PrintOutcome::NoService;
    const std::optional<QByteArray> byService = serviceDefault(connection, why);
    if (!byService) return {why, {}};
    name = *byService;
  }
  const QString printer = QString::fromUtf8(name);
  QByteArray uri;
  QByteArray type;
  if (connection.gaveUp()) return {PrintOutcome::NoService, printer};
  if (const std::optional<PrintOutcome> missing =
          whyPrinterIsNotThere(connection, name, chosen.has_value(), serviceNow, uri, type))
    return {*missing, printer};

  const std::unique_ptr<cups_dest_t, DestFree> dest =
      destination(name, chosen ? chosen->instance : QByteArray(), uri, type);
  if (!dest) return {PrintOutcome::Failed, printer};
  if (connection.gaveUp()) return {PrintOutcome::NoService, printer};
  const std::unique_ptr<cups_dinfo_t, InfoFree> info(
      connection.step([&](http_t* http) { return cupsCopyDestInfo(http, dest.get()); }));
  if (!info) return {connection.failure(), printer};
  if (connection.gaveUp()) return {PrintOutcome::NoService, printer};

  // The full-size picture is held only for as long as the page is being
  // made, which is the program's own time, not the service's.
  const auto [paper, layout] = pagePaper(connection, dest.get(), info.get());
  QByteArray pdf;
  connection.aside([&] { pdf = pdfPage(picture.take(), layout, title); });
  if (pdf.isEmpty()) return {PrintOutcome::Failed, printer};
  if (connection.gaveUp()) return {PrintOutcome::NoService, printer};

  // The job asks for the paper the page was made for.
  cups_option_t* options = nullptr;
  const int optionCount = paper.isEmpty() ? 0 : cupsAddOption("media", paper.constData(), 0, &options);
  const QByteArray jobTitle = title.toUtf8();
  // What the service's clock said a moment ago, with a second to spare.
  const std::time_t asked = serviceNow - 1;
  int job = 0;
  const ipp_status_t made = connection.step([&](http_t* http) {
    return cupsCreateDestJob(http, dest.get(), info.get(), &job, jobTitle.constData(), optionCount, options);
  });
  cupsFreeOptions(optionCount, options);
  if (job <= 0 || !succeeded(made)) {
    const PrintOutcome outcome = connection.failure();
    if (job > 0) clearUpJob(dest.get(), job, bounds);
    else if (outcome == PrintOutcome::NoService) clearUpUnansweredJob(dest.get(), jobTitle, asked, bounds);
    return {outcome, printer};
  }
  if (connection.gaveUp()) {
    clearUpJob(dest.get(), job, bounds);
    return {PrintOutcome::NoService, printer};
  }
  PrintResult result = sendDocument(connection, dest.get(), info.get(), job, jobTitle, pdf, sent);
  result.printer = printer;
  return result;
}

}  // namespace platform
