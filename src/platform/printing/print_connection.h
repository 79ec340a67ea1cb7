#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <cups/cups.h>

#include "print_outcome.h"
#include "spooler_bounds.h"
#include "stop_flag.h"

namespace platform {

struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, IppFree>;

bool succeeded(ipp_status_t status);
// Why an IPP status other than success did not let the page go on.
PrintOutcome causeOf(ipp_status_t status);

// One connection to the print service (libcups: CUPS_SERVER, client.conf)
// whose waits end within its bounds. A slow answer is waited for as long as
// the bounds allow; when they end, or the page is given up on, a watcher
// shuts the connection's socket down, which ends any wait on it at once, or
// stops libcups' tries to make the connection.
// Every call of libcups on the connection is a step(), which first bounds
// libcups' own waits by the time left and puts the watcher on the socket
// libcups uses now. A socket libcups makes afresh inside one of its calls
// (a reconnection) is so watched from the next step on; until then its
// waits end by libcups' timeout.
class Connection {
 public:
  explicit Connection(const SpoolerBounds& bounds);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // False if no connection could be made within the bounds.
  bool connected() const { return http_ != nullptr; }
  const SpoolerBounds& bounds() const { return bounds_; }

  // Whether to stop: the service used up its time, or nobody waits for the
  // page any more. Asked before every step; asking changes nothing.
  bool gaveUp() const;

  // One step on the service: `call` gets the connection's libcups handle,
  // with the waits armed for what is left of the bounds. Only on a
  // connection that was made, and on the page's own thread.
  template <class Call>
  decltype(auto) step(Call&& call) const {
    armWaits();
    return std::forward<Call>(call)(http_);
  }

  // Sends a request (which it takes) and reads the service's answer; null if
  // no answer came that could be read, as failure() then tells.
  Answer ask(ipp_t* request) const;

  // Runs work of the program's own (making the page) with the page's clock
  // held (its bounds'): the deadline moves by the time it takes, and the
  // watcher does not cut the connection meanwhile, unless the page is given
  // up on.
  void aside(const std::function<void()>& work);

  // The HTTP status of the service's last answer.
  http_status_t answered() const { return httpGetStatus(http_); }

  // Why the last step did not go through, by the answer that came, whatever
  // the clock says now: a password or encryption asked for, a plain "no"
  // over HTTP or in the IPP answer, a service that is broken or busy; or no
  // answer at all (silence, a hang-up, nonsense).
  PrintOutcome failure() const { return failure(answered()); }
  // The same for the HTTP status a step returned.
  PrintOutcome failure(http_status_t status) const;

 private:
  static int keepWaiting(http_t*, void* self);
  void watch();
  // Before each step: the watcher on the socket libcups uses now, and
  // libcups' waits bound by the time left.
  void armWaits() const;
  // Keeps the watcher's copy on the socket libcups uses now: libcups makes
  // a fresh one when it reconnects.
  void followSocket() const;
  // Sets libcups' wait to the time left before the deadline.
  void boundWaits() const;

  SpoolerBounds bounds_;
  http_t* http_ = nullptr;
  // The connection's socket under a descriptor of our own, so the watcher
  // never shuts down a descriptor that libcups has closed and reused.
  mutable std::mutex socketMutex_;
  mutable int socket_ = -1;
  StopFlag closing_;
  // Written by the watcher and by libcups' callback, also on a const connection.
  mutable std::atomic<bool> cut_{false};
  mutable bool timedOut_ = false;
  // Raised by the watcher, for libcups while it makes the connection.
  alignas(std::atomic_ref<int>::required_alignment) int connectCancel_ = 0;
  std::thread watcher_;
};

}  // namespace platform
