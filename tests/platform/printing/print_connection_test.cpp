// One connection to the print service and its bounds, seen from the page's
// thread: the page's clock, the connection's watcher, and the making of the
// connection. The services are the tests' own.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/printing/print_connection.h"
#include "print_services.h"
#include "support/waking.h"

using namespace cards_testing;
using namespace std::chrono_literals;
using platform::Connection;
using platform::SpoolerBounds;
using Clock = std::chrono::steady_clock;

namespace {

// Runs `work` on a thread of its own while the test's services answer on
// this one.
template <class Work>
void whileServicesAnswer(Work work) {
  std::atomic<bool> done{false};
  std::thread thread([&] {
    work();
    done = true;
  });
  const Waking waking;
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  thread.join();
}

// Raises a flag after a while, from a thread of its own.
class RaiseLater {
 public:
  RaiseLater(platform::StopFlag& flag, std::chrono::milliseconds after)
      : thread_([&flag, after] {
          std::this_thread::sleep_for(after);
          flag.raise();
        }) {}
  ~RaiseLater() { thread_.join(); }
  RaiseLater(const RaiseLater&) = delete;
  RaiseLater& operator=(const RaiseLater&) = delete;

 private:
  std::thread thread_;
};

// A port on 127.0.0.1 whose computer lets every attempt to connect go
// unanswered, as a print server behind a firewall that drops them: its
// queue of connections waiting to be taken is full (one, never taken).
class PortThatDropsConnections {
 public:
  PortThatDropsConnections() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 0) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    waiting_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (waiting_ < 0 || ::connect(waiting_, reinterpret_cast<sockaddr*>(&address), length) != 0) port_ = 0;
  }
  ~PortThatDropsConnections() {
    if (waiting_ >= 0) ::close(waiting_);
    if (listener_ >= 0) ::close(listener_);
  }
  PortThatDropsConnections(const PortThatDropsConnections&) = delete;
  PortThatDropsConnections& operator=(const PortThatDropsConnections&) = delete;

  // The service's address, as CUPS_SERVER takes it; empty if none was made.
  QString address() const { return port_ ? QStringLiteral("127.0.0.1:%1").arg(port_) : QString(); }

  // Whether a fresh attempt to connect is still unanswered after a while.
  bool drops() const {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port_);
    ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd done{probe, POLLOUT, 0};
    const bool unanswered = ::poll(&done, 1, 300) == 0;
    ::close(probe);
    return unanswered;
  }

 private:
  int listener_ = -1;
  int waiting_ = -1;
  quint16 port_ = 0;
};

// A service that answers the first request of every connection, and no
// later one; after its answer on the first connection it hangs up
// ("Connection: close"), so libcups makes a fresh connection for the next.
class ServiceThatHangsUpOnce {
 public:
  ServiceThatHangsUpOnce() {
    server_.listen(dir_.filePath(QStringLiteral("once.sock")));
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* client = server_.nextPendingConnection()) take(client);
    });
  }
  QString socket() const { return server_.fullServerName(); }
  int connections() const { return connections_; }

 private:
  void take(QLocalSocket* client) {
    const bool first = connections_++ == 0;
    auto requests = std::make_shared<HttpParts>(false);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(client, &QLocalSocket::readyRead, client, [client, first, requests, answered] {
      for (const HttpParts::Part& part : requests->feed(client->readAll())) {
        if (!part.last || *answered) continue;
        *answered = true;
        QByteArray answer = httpOk(ippAnswer(0));
        if (first) answer.replace("HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nConnection: close\r\n");
        client->write(answer);
        client->flush();
        if (first) client->disconnectFromServer();
      }
    });
  }

  QTemporaryDir dir_;
  QLocalServer server_;
  int connections_ = 0;
};

// The page's clock stands still while the page is made: a page that used
// half its wait on the service, then took longer than its whole wait to be
// made, still has the rest of its wait, and the service's answer counts.
TEST(PrintConnectionTest, ThePagesClockStandsStillWhileThePageIsMade) {
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  const UsingPrintService service(scheduler.socket());
  platform::PageClock clock;
  const SpoolerBounds bounds{Clock::now() + 2000ms, &clock, nullptr, nullptr};
  Connection connection(bounds);
  ASSERT_TRUE(connection.connected());
  std::this_thread::sleep_for(1000ms);  // the service's time
  connection.aside([] { std::this_thread::sleep_for(3000ms); });
  EXPECT_FALSE(connection.gaveUp());
  EXPECT_NE(connection.ask(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT)), nullptr);
  EXPECT_FALSE(connection.gaveUp());
}

// A socket libcups makes afresh when the service hung up is watched from
// the next step on: a page given up on while it waits there for an answer
// that never comes is left at once, not at its deadline.
TEST(PrintConnectionTest, TheWatcherFollowsTheSocketOfAReconnection) {
  ServiceThatHangsUpOnce once;
  const UsingPrintService service(once.socket());
  platform::StopFlag abandoned;
  qint64 leftAfter = -1;
  whileServicesAnswer([&] {
    Connection connection(SpoolerBounds{Clock::now() + 30s, nullptr, &abandoned, nullptr});
    ASSERT_TRUE(connection.connected());
    ASSERT_NE(connection.ask(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT)), nullptr);
    ASSERT_NE(connection.ask(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT)), nullptr);
    const RaiseLater giveUp(abandoned, 300ms);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(connection.ask(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT)), nullptr);
    leftAfter = waited.elapsed();
  });
  EXPECT_EQ(once.connections(), 2);
  EXPECT_LT(leftAfter, 10000);
}

// Making the connection to a server that drops the attempts stops as soon
// as the page is given up on, or the program is ending, long before the
// page's wait is over.
TEST(PrintConnectionTest, MakingTheConnectionStopsWhenThePageIsNoLongerWanted) {
  for (const bool ending : {false, true}) {
    SCOPED_TRACE(ending ? "the program ends" : "the page is given up on");
    PortThatDropsConnections port;
    ASSERT_FALSE(port.address().isEmpty());
    ASSERT_TRUE(port.drops());
    const UsingPrintService service(port.address());
    platform::StopFlag abandoned, programEnding;
    QElapsedTimer took;
    took.start();
    const RaiseLater stop(ending ? programEnding : abandoned, 300ms);
    const Connection connection(SpoolerBounds{Clock::now() + 30s, nullptr, &abandoned, &programEnding});
    EXPECT_FALSE(connection.connected());
    EXPECT_LT(took.elapsed(), 10000);
  }
}

}  // namespace
