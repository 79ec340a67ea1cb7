#include "print_connection.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The least and the most time a wait of libcups' is given, in seconds:
// libcups takes no zero, and counts a wait in milliseconds in an int. A
// longer wait is given again at its end, by keepWaiting().
constexpr double kLeastWait = 0.01;
constexpr double kMostWait = 60.0;

double secondsUntil(Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) return kMostWait;
  return std::clamp(std::chrono::duration<double>(deadline - Clock::now()).count(), kLeastWait, kMostWait);
}

// What an HTTP answer in place of the IPP one says, where it says anything:
// libcups tells a password the program declined to give as "authorization
// canceled". (A failed switch to encryption leaves no status of its own:
// failure() finds it by the encryption asked for.)
std::optional<PrintOutcome> toldOverHttp(http_status_t status) {
  switch (status) {
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
      return PrintOutcome::PasswordWanted;
    case HTTP_STATUS_UPGRADE_REQUIRED:
    case HTTP_STATUS_CUPS_PKI_ERROR:
      return PrintOutcome::EncryptionWanted;
    case HTTP_STATUS_FORBIDDEN:
    case HTTP_STATUS_REQUEST_TOO_LARGE:
      return PrintOutcome::Failed;
    case HTTP_STATUS_CONTINUE:
    case HTTP_STATUS_OK:
      return std::nullopt;
    default:
      // No answer (a hang-up, silence, nonsense), or a server error.
      return PrintOutcome::NoService;
  }
}

}  // namespace

bool succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_CONFLICTING; }

// libcups reports a connection that broke as an internal error, and one it
// could not make again, or a server error over HTTP, as "service
// unavailable": those are no answer, not a refusal.
PrintOutcome causeOf(ipp_status_t status) {
  switch (status) {
    case IPP_STATUS_ERROR_INTERNAL:
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TEMPORARY:
      return PrintOutcome::NoService;
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return PrintOutcome::PasswordWanted;
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
    case IPP_STATUS_ERROR_CUPS_PKI:
      return PrintOutcome::EncryptionWanted;
    default:
      return status >= IPP_STATUS_ERROR_BAD_REQUEST ? PrintOutcome::Failed : PrintOutcome::NoService;
  }
}

Connection::Connection(const SpoolerBounds& bounds) : bounds_(bounds) {
  if (gaveUp()) return;
  // The watcher is there from the start: making the connection is a wait
  // too, which its cancel flag ends.
  watcher_ = std::thread(&Connection::watch, this);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(bounds_.due() - Clock::now()).count();
  // Encryption, where the user's settings ask for it, is switched on once
  // the waits are bounded and watched: its handshake is a wait too.
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                       static_cast<int>(std::clamp<long long>(left, 1, 60000)), &connectCancel_);
  if (!http_) return;
  armWaits();
  if (const http_encryption_t wanted = cupsEncryption();
      wanted == HTTP_ENCRYPTION_REQUIRED || wanted == HTTP_ENCRYPTION_ALWAYS)
    step([wanted](http_t* http) { return httpEncryption(http, wanted); });
}

Connection::~Connection() {
  closing_.raise();
  if (watcher_.joinable()) watcher_.join();
  if (http_) httpClose(http_);
  if (socket_ >= 0) ::close(socket_);
}

bool Connection::gaveUp() const {
  return cut_ || timedOut_ || bounds_.unwanted() || Clock::now() >= bounds_.due();
}

namespace {

bool sameSocket(int a, int b) {
  struct stat first {}, second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

void Connection::armWaits() const {
  followSocket();
  boundWaits();
}

void Connection::boundWaits() const {
  // Each wait may last as long as the page may still wait: the watcher ends
  // it sooner when the page is given up on, and a wait it cannot end (on a
  // socket libcups made inside one of its calls) ends at the deadline as it
  // stands now.
  if (http_) httpSetTimeout(http_, secondsUntil(bounds_.due()), &Connection::keepWaiting, const_cast<Connection*>(this));
}

void Connection::followSocket() const {
  const int used = http_ ? httpGetFd(http_) : -1;
  if (used < 0) return;
  const std::lock_guard lock(socketMutex_);
  if (socket_ >= 0 && sameSocket(socket_, used)) return;
  if (socket_ >= 0) ::close(socket_);
  socket_ = ::fcntl(used, F_DUPFD_CLOEXEC, 0);
  // Made after the watcher cut the connection: nothing more is waited for.
  if (cut_ && socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

void Connection::aside(const std::function<void()>& work) {
  if (bounds_.clock) bounds_.clock->holdWhile(work);
  else work();
}

PrintOutcome Connection::failure(http_status_t status) const {
  if (!http_) return PrintOutcome::NoService;
  if (const std::optional<PrintOutcome> told = toldOverHttp(status)) {
    // A switch to encryption that could not be made leaves no answer behind
    // but the wish.
    if (*told == PrintOutcome::NoService && httpGetEncryption(http_) != HTTP_ENCRYPTION_IF_REQUESTED &&
        httpGetEncryption(http_) != HTTP_ENCRYPTION_NEVER && !httpIsEncrypted(http_))
      return PrintOutcome::EncryptionWanted;
    return *told;
  }
  return causeOf(cupsLastError());
}

Answer Connection::ask(ipp_t* request) const {
  return Answer(step([request](http_t* http) { return cupsDoRequest(http, request, "/"); }));
}

int Connection::keepWaiting(http_t*, void* self) {
  auto* connection = static_cast<Connection*>(self);
  if (!connection->gaveUp()) {
    // Waits on for the time now left.
    connection->boundWaits();
    return 1;
  }
  connection->timedOut_ = true;
  return 0;
}

void Connection::watch() {
  waitUntilStopped([this] { return bounds_.due(); }, [this] { return closing_.raised() || bounds_.unwanted(); });
  if (closing_.raised()) return;
  // libcups looks at the flag between its tries to connect.
  std::atomic_ref<int>(connectCancel_).store(1);
  const std::lock_guard lock(socketMutex_);
  cut_ = true;
  if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

}  // namespace platform
