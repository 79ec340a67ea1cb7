#pragma once

// Print services for the tests, each on a Unix socket of its own that
// libcups reaches through CUPS_SERVER: one that never answers, one that
// answers every request in one wrong way, a private scheduler, and a relay in
// front of it that stops passing a connection on at a chosen request.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <memory>
#include <vector>

namespace cards_testing {

// Sets an environment variable (or unsets it, for a null value) for as long
// as it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Points libcups at a socket. With no printer named, the environment names
// none and the system's options are an empty folder of the test's own, so
// the service's own default counts; a named one is the default whatever the
// user's options say.
class UsingPrintService {
 public:
  explicit UsingPrintService(const QString& socket, const QByteArray& printer = {})
      : server_("CUPS_SERVER", socket.toLocal8Bit()),
        printer_("PRINTER", {}),
        lpdest_("LPDEST", printer),
        serverRoot_("CUPS_SERVERROOT", serverRootDir_.path().toLocal8Bit()) {}

 private:
  QTemporaryDir serverRootDir_;
  ScopedEnv server_, printer_, lpdest_, serverRoot_;
};

// A service that takes every connection and reads every request, and never
// answers one.
class SilentService {
 public:
  SilentService() {
    server_.listen(dir_.filePath(QStringLiteral("silent.sock")));
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* client = server_.nextPendingConnection()) {
        ++connections_;
        QObject::connect(client, &QLocalSocket::readyRead, [this, client] { bytesRead_ += client->readAll().size(); });
      }
    });
  }
  bool listening() const { return server_.isListening(); }
  QString socket() const { return server_.fullServerName(); }
  int connections() const { return connections_; }
  qint64 bytesRead() const { return bytesRead_; }

 private:
  QTemporaryDir dir_;
  QLocalServer server_;
  int connections_ = 0;
  qint64 bytesRead_ = 0;
};

// A service that answers every request in one wrong way: it hangs up at
// once, or resets the connection, or answers garbage, an HTTP server error,
// an IPP answer whose body is garbage, or a well-formed IPP answer with an
// error status.
class WrongService {
 public:
  enum class Answer { Hangup, Reset, Garbage, HttpError, GarbledIpp, IppStatus };

  explicit WrongService(Answer answer, int ippStatus = 0) : answer_(answer), ippStatus_(ippStatus) {
    server_.listen(dir_.filePath(QStringLiteral("wrong.sock")));
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* client = server_.nextPendingConnection()) take(client);
    });
  }
  bool listening() const { return server_.isListening(); }
  QString socket() const { return server_.fullServerName(); }
  int connections() const { return connections_; }

 private:
  void take(QLocalSocket* client) {
    ++connections_;
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    if (answer_ == Answer::Hangup) {
      client->disconnectFromServer();
      return;
    }
    // Left unread in the socket, the request makes the close a reset.
    if (answer_ == Answer::Reset) client->setReadBufferSize(1);
    auto request = std::make_shared<QByteArray>();
    QObject::connect(client, &QLocalSocket::readyRead, client, [this, client, request] {
      if (answer_ == Answer::Reset) {
        client->abort();
        return;
      }
      *request += client->readAll();
      if (!request->contains("\r\n\r\n")) return;
      client->write(reply());
      client->flush();
      request->clear();
    });
  }

  QByteArray reply() const {
    switch (answer_) {
      case Answer::Garbage: {
        static constexpr char garbage[] = "\x07\xff garbage \x00\x01 and more garbage\r\n\r\n";
        return QByteArray(garbage, sizeof garbage - 1);
      }
      case Answer::HttpError:
        return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
      case Answer::GarbledIpp:
        return http(QByteArray("\x02\x00\x00\x00\xff\xff", 6) + QByteArray(30, '\xee'));
      case Answer::IppStatus:
        return http(ippAnswer());
      case Answer::Hangup:
      case Answer::Reset:
        break;
    }
    return {};
  }
  static QByteArray http(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
  }
  // Version 2.0, the status, request id 1, the two attributes every answer
  // begins with, and the end.
  QByteArray ippAnswer() const {
    QByteArray body("\x02\x00", 2);
    body += static_cast<char>((ippStatus_ >> 8) & 0xff);
    body += static_cast<char>(ippStatus_ & 0xff);
    body += QByteArray("\x00\x00\x00\x01\x01", 5);
    auto attribute = [&body](char tag, const QByteArray& name, const QByteArray& value) {
      body += tag;
      body += static_cast<char>(name.size() >> 8);
      body += static_cast<char>(name.size() & 0xff);
      body += name;
      body += static_cast<char>(value.size() >> 8);
      body += static_cast<char>(value.size() & 0xff);
      body += value;
    };
    attribute('\x47', "attributes-charset", "utf-8");
    attribute('\x48', "attributes-natural-language", "en");
    body += '\x03';
    return body;
  }

  QTemporaryDir dir_;
  QLocalServer server_;
  Answer answer_;
  int ippStatus_;
  int connections_ = 0;
};

// A scheduler of the test's own: every folder and file it writes in one
// temporary directory, a Unix socket to listen on, no browsing, no printers
// until the test adds one; it dies with the test, however the test ends.
// `settings` are further lines of its cupsd.conf.
class PrivateScheduler {
 public:
  explicit PrivateScheduler(const QString& settings = {}) {
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
    if (cupsd.isEmpty() || !dir_.isValid()) return;
    const QString root = dir_.path();
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"}) QDir(root).mkpath(sub);
    write("cupsd.conf", "Listen " + socket() + "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n" + settings + "\n");
    write("cups-files.conf", "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                                 "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " +
                                 root + "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                                 "/log/page_log\nPrintcap " + root + "/printcap\nServerKeychain " + root +
                                 "/ssl\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n");
    cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ended by the kernel when the test's process ends, even by a crash.
    cupsd_.setChildProcessModifier([] {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() == 1) ::_exit(1);
    });
    cupsd_.start(cupsd, {"-f", "-c", dir_.filePath("cupsd.conf"), "-s", dir_.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) return;
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && cupsd_.state() == QProcess::Running) {
      QLocalSocket probe;
      probe.connectToServer(socket());
      if (probe.waitForConnected(200)) {
        running_ = true;
        return;
      }
      QThread::msleep(50);
    }
  }
  ~PrivateScheduler() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
    cupsd_.waitForFinished(5000);
  }
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  bool running() const { return running_; }
  QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }

  // Adds a queue that takes any document and writes it away, as the default.
  bool addDefaultQueue(const QString& name) {
    return run("lpadmin", {"-p", name, "-v", "file:/dev/null", "-E"}) && run("lpadmin", {"-d", name});
  }
  // Sets a queue to refuse jobs.
  bool refuseJobs(const QString& name) { return run("cupsreject", {name}); }

 private:
  void write(const char* name, const QString& text) {
    QFile file(dir_.filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toLocal8Bit());
  }
  // Runs an administration command against this scheduler.
  bool run(const char* command, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(command), {"/usr/sbin", "/sbin"});
    if (program.isEmpty()) return false;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  QTemporaryDir dir_;
  QProcess cupsd_;
  bool running_ = false;
};

// Passes every connection on to a service, until a connection sends an IPP
// request with the given operation code. From then on that connection hears
// nothing more, as from a service that stopped in the middle: either the
// request never reaches the service, or it does and its answer is lost, or
// the answer comes a byte at a time, too slowly ever to end but never quite
// silent; other connections go on as before. Or the service goes away: the
// connection is closed, and no later one is taken.
class StallingRelay {
 public:
  enum class Stall { Request, Answer, Trickle, Gone };

  StallingRelay(const QString& service, int operation, Stall stall = Stall::Request)
      : service_(service), operation_(operation), stall_(stall) {
    server_.listen(dir_.filePath(QStringLiteral("relay.sock")));
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* client = server_.nextPendingConnection()) relay(client);
    });
  }
  bool listening() const { return server_.isListening(); }
  QString socket() const { return server_.fullServerName(); }
  int stalled() const { return stalled_; }

 private:
  struct Link {
    QLocalSocket* client;
    QLocalSocket* service;
    QByteArray sent;
    bool stalled = false;
    QByteArray answer;  // held back, for a trickle
  };

  void relay(QLocalSocket* client) {
    auto* service = new QLocalSocket(client);
    service->connectToServer(service_);
    if (!service->waitForConnected(5000)) {
      client->disconnectFromServer();
      return;
    }
    auto link = std::make_shared<Link>(Link{client, service, {}, false});
    QObject::connect(client, &QLocalSocket::readyRead, [this, link] {
      const QByteArray data = link->client->readAll();
      if (link->stalled) {
        if (stall_ != Stall::Request) link->service->write(data);
        return;
      }
      link->sent += data;
      if (asks(link->sent)) {
        link->stalled = true;
        ++stalled_;
        if (stall_ == Stall::Gone) {
          server_.close();
          link->client->abort();
          return;
        }
        if (stall_ == Stall::Request) return;
      }
      link->service->write(data);
    });
    QObject::connect(service, &QLocalSocket::readyRead, [this, link] {
      const QByteArray data = link->service->readAll();
      if (!link->stalled) link->client->write(data);
      else if (stall_ == Stall::Trickle) link->answer += data;
    });
    if (stall_ == Stall::Trickle) {
      auto* trickle = new QTimer(client);
      QObject::connect(trickle, &QTimer::timeout, [link] {
        if (link->answer.isEmpty()) return;
        link->client->write(link->answer.left(1));
        link->answer.remove(0, 1);
      });
      trickle->start(100);
    }
  }

  // Whether the bytes hold the start of an IPP request for the operation:
  // version (2 bytes), operation (2), request id (4), then the operation
  // attributes, which always begin with attributes-charset.
  bool asks(const QByteArray& bytes) const {
    static const QByteArray charset = QByteArray("\x01\x47\x00\x12", 4) + "attributes-charset";
    for (qsizetype at = bytes.indexOf(charset); at >= 0; at = bytes.indexOf(charset, at + 1)) {
      if (at < 8) continue;
      const int op = (static_cast<unsigned char>(bytes[at - 6]) << 8) | static_cast<unsigned char>(bytes[at - 5]);
      if (op == operation_) return true;
    }
    return false;
  }

  QTemporaryDir dir_;
  QLocalServer server_;
  QString service_;
  int operation_;
  Stall stall_;
  int stalled_ = 0;
};

}  // namespace cards_testing
