#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

// Passes every connection to a print service on, as a slow network does:
// what the client sends goes on at `rate` bytes a second (0: at once), and
// every piece of an answer comes `delay` after the service sent it. It runs
// on a thread of its own, so it goes on while the test waits for a program.
// Its socket is in `folder`; it is gone with the object.
class SlowLink {
 public:
  SlowLink(const QString& folder, const QString& service, int rate, std::chrono::milliseconds delay);
  ~SlowLink();
  SlowLink(const SlowLink&) = delete;
  SlowLink& operator=(const SlowLink&) = delete;

  bool listening() const { return listener_ >= 0; }
  QString socket() const { return socket_; }
  // How many connections came, and the most bytes one of them sent on.
  int connections() const { return connections_; }
  long long mostSent() const { return mostSent_; }

 private:
  void run();

  QString socket_;
  QString service_;
  int rate_;
  std::chrono::milliseconds delay_;
  int listener_ = -1;
  int stop_[2] = {-1, -1};
  std::atomic<int> connections_{0};
  std::atomic<long long> mostSent_{0};
  std::thread thread_;
};
