#include "print_spooler.h"

#include <sys/socket.h>

#include <algorithm>
#include <memory>

#include <cups/cups.h>

#include "print_page.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the service looks at its bounds, in seconds.
constexpr double kWaitSlice = 0.2;
// How long cancelling an unfinished job may take.
constexpr std::chrono::seconds kCancelWait{2};
// The document goes out in pieces of this size.
constexpr qsizetype kWriteSize = 64 * 1024;

// One connection to the print service whose every wait ends within its bounds.
class Connection {
 public:
  explicit Connection(const SpoolerBounds& bounds) : bounds_(bounds) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(bounds_.deadline - Clock::now()).count();
    if (left <= 0) {
      gaveUp_ = true;
      return;
    }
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
  // Whether a wait was given up on: the service did not answer in time.
  bool gaveUp() const { return gaveUp_; }

  // What a failed step means: a service that did not answer or that went
  // away (libcups says "internal error" for a connection that broke, and
  // "service unavailable" for one it could not make again), or a printer
  // that would not take the page.
  PrintOutcome failure() const {
    const ipp_status_t status = cupsLastError();
    const bool serviceGone = status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    return gaveUp_ || serviceGone ? PrintOutcome::NoService : PrintOutcome::Failed;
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

// Takes an unfinished job off the queue again, on a connection of its own:
// the one it was made on may be stuck in the middle of a request.
void cancelJob(cups_dest_t* dest, int job) {
  const SpoolerBounds bounds{Clock::now() + kCancelWait, {}};
  const Connection connection(bounds);
  if (connection.http()) cupsCancelDestJob(connection.http(), dest, job);
}

bool sendDocument(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int job, const QString& title,
                  const QByteArray& pdf) {
  const QByteArray name = title.toUtf8();
  if (cupsStartDestDocument(http, dest, info, job, name.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
      HTTP_STATUS_CONTINUE)
    return false;
  for (qsizetype at = 0; at < pdf.size(); at += kWriteSize) {
    const auto length = static_cast<size_t>(std::min(kWriteSize, pdf.size() - at));
    if (cupsWriteRequestData(http, pdf.constData() + at, length) != HTTP_STATUS_CONTINUE) return false;
  }
  return cupsFinishDestDocument(http, dest, info) == IPP_STATUS_OK;
}

// libcups leaves the status of the last answer in place when a wait is
// given up on, so every step also asks the connection.
bool went(const Connection& connection, bool step) { return step && !connection.gaveUp(); }

}  // namespace

PrintOutcome printOnDefaultPrinter(const QImage& picture, const QString& title, const SpoolerBounds& bounds) {
  // Find the service afresh for every page, so a printer set up while the
  // program runs is used.
  cupsSetServer(nullptr);
  const Connection connection(bounds);
  http_t* http = connection.http();
  if (!http) return PrintOutcome::NoService;

  const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http, nullptr, nullptr));
  if (!dest) {
    // Unless the service failed to answer, it has no default printer.
    return connection.failure() == PrintOutcome::NoService ? PrintOutcome::NoService : PrintOutcome::NoPrinter;
  }
  const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http, dest.get()));
  if (!went(connection, info != nullptr)) return connection.failure();

  const QByteArray paper = paperName(http, dest.get(), info.get());
  const QByteArray pdf = pdfPage(picture, pageOn(http, dest.get(), info.get(), paper), title);
  if (pdf.isEmpty()) return PrintOutcome::Failed;
  if (connection.gaveUp()) return PrintOutcome::NoService;

  // The job asks for the paper the page was made for.
  cups_option_t* options = nullptr;
  const int optionCount = paper.isEmpty() ? 0 : cupsAddOption("media", paper.constData(), 0, &options);
  int job = 0;
  const QByteArray name = title.toUtf8();
  const bool made = cupsCreateDestJob(http, dest.get(), info.get(), &job, name.constData(), optionCount, options) <=
                    IPP_STATUS_OK_CONFLICTING;
  cupsFreeOptions(optionCount, options);
  if (!went(connection, made && job > 0)) {
    const PrintOutcome outcome = connection.failure();
    if (job > 0) cancelJob(dest.get(), job);
    return outcome;
  }
  if (!went(connection, sendDocument(http, dest.get(), info.get(), job, title, pdf))) {
    const PrintOutcome outcome = connection.failure();
    cancelJob(dest.get(), job);
    return outcome;
  }
  return PrintOutcome::Printed;
}

}  // namespace platform
