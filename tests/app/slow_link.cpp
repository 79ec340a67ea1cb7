/*
 * Relays Unix-socket connections from a listening socket in a test folder to a service socket, on
 * a thread the constructor starts. For each accepted client, the thread opens a new connection to
 * the service. One poll loop then does two jobs: it passes the client's bytes on within a per-link
 * allowance that refills at rate_, and it queues each piece of the service's reply until delay_
 * has passed. The destructor writes to a pipe that the loop polls, joins the thread and removes
 * the socket file. connections_ and mostSent_ are atomic because the test reads them while the
 * thread writes them.
 */
#include "app/slow_link.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Makes a stream socket on `path`, binding and listening when `listening` is set and connecting
// otherwise. It returns -1 on any failure and closes the descriptor it opened. A path with no room
// left for the terminating zero of the zeroed sun_path is refused.
int unixSocket(const QString& path, bool listening) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = path.toLocal8Bit();
  if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return -1;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const auto* where = reinterpret_cast<const sockaddr*>(&address);
  const bool ok = listening ? ::bind(fd, where, sizeof address) == 0 && ::listen(fd, 16) == 0
                            : ::connect(fd, where, sizeof address) == 0;
  if (!ok) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Loops because send may take fewer bytes than asked. MSG_NOSIGNAL makes a closed peer a failed
// send rather than a SIGPIPE, and any result of 0 or less counts as failure.
bool sendAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t sent = ::send(fd, bytes, length, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes += sent;
    length -= static_cast<size_t>(sent);
  }
  return true;
}

// One connection: the client's side and the service's.
struct Link {
  Link(int c, int s) : client(c), service(s) {}
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  int client;
  int service;
  // Bytes passed from this client to the service so far; the largest such count is kept in
  // mostSent_.
  long long sent = 0;
  // What the client may send on now, in bytes; it fills at the rate, up to a
  // little, so that no burst comes after a quiet while.
  double allowance = 0;
  // When the allowance was last refilled; each refill adds rate_ times the seconds since then.
  Clock::time_point filled = Clock::now();
  std::deque<std::pair<Clock::time_point, QByteArray>> answers;  // due, in the order they came
  bool serviceDone = false;  // closed once what it sent has gone on
  // Both sockets close when the loop erases the link from its list.
  ~Link() {
    ::close(client);
    ::close(service);
  }
};

// With 100 bytes a second and a minute of quiet, the allowance would reach 6000; it is capped at
// 4096.
constexpr double kMostAllowed = 4096;

}  // namespace

// If the listener or the stop pipe cannot be made, the thread is not started.
SlowLink::SlowLink(const QString& folder, const QString& service, int rate, std::chrono::milliseconds delay)
    : socket_(QDir(folder).filePath("slow-link.sock")), service_(service), rate_(rate), delay_(delay) {
  listener_ = unixSocket(socket_, true);
  if (listener_ < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) return;
  thread_ = std::thread(&SlowLink::run, this);
}

// Only a started thread is told to stop: one byte on the pipe makes its poll return, and run()
// returns before the join.
SlowLink::~SlowLink() {
  if (thread_.joinable()) {
    const char stop = 's';
    (void)!::write(stop_[1], &stop, 1);
    thread_.join();
  }
  for (const int fd : {listener_, stop_[0], stop_[1]})
    if (fd >= 0) ::close(fd);
  QFile::remove(socket_);
}

void SlowLink::run() {
  std::vector<std::unique_ptr<Link>> links;
  for (;;) {
    const Clock::time_point now = Clock::now();
    // Slots 0 and 1 are the stop pipe and the listener. Each link adds two more, its client at
    // 2+2i and its service at 3+2i, and the handling loop below depends on that order.
    std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    // The poll waits at most 100 ms, and less when a link is waiting for allowance or has a reply
    // due.
    auto wait = std::chrono::milliseconds(100);
    for (const auto& link : links) {
      if (rate_ > 0) {
        // At 1000 bytes a second with 0.05 s since the last refill, 50 bytes are added, up to
        // kMostAllowed.
        link->allowance = std::min(kMostAllowed, link->allowance + rate_ * std::chrono::duration<double>(now - link->filled).count());
        link->filled = now;
      }
      // Below one byte of allowance the client is not asked for input, and the wait shrinks to the
      // time one byte takes, e.g. 1000/100+1 = 11 ms at 100 bytes a second. mayRead is false only
      // when rate_ > 0, so the division never divides by zero.
      const bool mayRead = rate_ == 0 || link->allowance >= 1;
      if (!mayRead) wait = std::min(wait, std::chrono::milliseconds(1000 / rate_ + 1));
      watched.push_back({link->client, static_cast<short>(mayRead ? POLLIN : 0), 0});
      watched.push_back({link->service, static_cast<short>(link->serviceDone ? 0 : POLLIN), 0});
      // The wait is cut to when the oldest queued reply is due, rounded up so the poll does not
      // return just before it.
      if (!link->answers.empty())
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(link->answers.front().first - now));
    }
    ::poll(watched.data(), watched.size(), static_cast<int>(std::max<long long>(wait.count(), 0)));
    // Any event on the stop pipe ends the thread; links still open close as the vector is
    // destroyed.
    if (watched[0].revents != 0) return;
    // Only links that were polled this round are handled; a link accepted below has no slots in
    // `watched` yet.
    const size_t polled = links.size();
    if (watched[1].revents & POLLIN) {
      // Each client gets its own new connection to the service; if that connection fails, the
      // client is closed at once.
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      const int service = client >= 0 ? unixSocket(service_, false) : -1;
      if (service >= 0) {
        links.push_back(std::make_unique<Link>(client, service));
        ++connections_;
      } else if (client >= 0) {
        ::close(client);
      }
    }
    char buffer[65536];
    // Finished links are only marked here and erased afterwards, so link i still matches its slots
    // in `watched`.
    std::vector<bool> done(polled, false);
    for (size_t i = 0; i < polled; ++i) {
      Link& link = *links[i];
      const pollfd& client = watched[2 + 2 * i];
      const pollfd& service = watched[3 + 2 * i];
      if (client.revents != 0) {
        size_t most = sizeof buffer;
        // At most the whole-byte allowance is read: an allowance of 37.6 lets 37 bytes through.
        if (rate_ > 0) most = std::min(most, static_cast<size_t>(link.allowance));
        const ssize_t got = ::recv(link.client, buffer, most, 0);
        // End of input, a read error or a failed pass-on marks the link done, and its queued
        // replies are dropped.
        if (got <= 0 || !sendAll(link.service, buffer, static_cast<size_t>(got))) {
          done[i] = true;
          continue;
        }
        link.allowance -= static_cast<double>(got);
        link.sent += got;
        // Only this thread writes mostSent_, so reading and then storing it keeps the largest
        // count.
        mostSent_ = std::max(mostSent_.load(), link.sent);
      }
      if (service.revents != 0) {
        // Each reply piece is read as soon as it arrives and stamped with the time it may go on.
        const ssize_t got = ::recv(link.service, buffer, sizeof buffer, 0);
        if (got <= 0) link.serviceDone = true;
        else link.answers.emplace_back(Clock::now() + delay_, QByteArray(buffer, got));
      }
      // Due replies go on in the order they came. A failed send marks the link done, but the due
      // part of the queue is still emptied.
      while (!link.answers.empty() && link.answers.front().first <= Clock::now()) {
        const QByteArray& answer = link.answers.front().second;
        if (!sendAll(link.client, answer.constData(), static_cast<size_t>(answer.size()))) done[i] = true;
        link.answers.pop_front();
      }
      // A link whose service has closed ends only after its last queued reply has gone on.
      if (link.serviceDone && link.answers.empty()) done[i] = true;
    }
    // Erasing from the back keeps the lower indices valid while the list shrinks.
    for (size_t i = done.size(); i-- > 0;)
      if (done[i]) links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
