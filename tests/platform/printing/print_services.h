#pragma once

// Print services for the tests, each on a Unix socket of its own that
// libcups reaches through CUPS_SERVER: one that never answers, one that
// answers every request in one wrong way, a private scheduler, a relay in
// front of it that does something wrong with one kind of request, and one
// that passes every answer on late, as a slow network does.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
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

// Points libcups at a service: a socket, or host:port. With no printer
// named, the environment names none, and the home and the system's options
// are empty folders of the test's own, so the service's own default counts;
// a named one is the default whatever the options say.
class UsingPrintService {
 public:
  explicit UsingPrintService(const QString& service, const QByteArray& printer = {})
      : server_("CUPS_SERVER", service.toLocal8Bit()),
        printer_("PRINTER", {}),
        lpdest_("LPDEST", printer),
        home_("HOME", homeDir_.path().toLocal8Bit()),
        serverRoot_("CUPS_SERVERROOT", serverRootDir_.path().toLocal8Bit()) {}

  // The user's home for as long as it lives, where ~/.cups/lpoptions is read.
  QString home() const { return homeDir_.path(); }

 private:
  QTemporaryDir homeDir_, serverRootDir_;
  ScopedEnv server_, printer_, lpdest_, home_, serverRoot_;
};

// An IPP answer: version 2.0, the status, the request id, the two
// attributes every answer begins with, then `printerName` in a printer
// group where one is given.
inline QByteArray ippAnswer(int status, quint32 requestId = 1, const QByteArray& printerName = {}) {
  QByteArray body("\x02\x00", 2);
  body += static_cast<char>((status >> 8) & 0xff);
  body += static_cast<char>(status & 0xff);
  for (int shift = 24; shift >= 0; shift -= 8) body += static_cast<char>((requestId >> shift) & 0xff);
  auto attribute = [&body](char tag, const QByteArray& name, const QByteArray& value) {
    body += tag;
    body += static_cast<char>(name.size() >> 8);
    body += static_cast<char>(name.size() & 0xff);
    body += name;
    body += static_cast<char>(value.size() >> 8);
    body += static_cast<char>(value.size() & 0xff);
    body += value;
  };
  body += '\x01';
  attribute('\x47', "attributes-charset", "utf-8");
  attribute('\x48', "attributes-natural-language", "en");
  if (!printerName.isEmpty()) {
    body += '\x04';
    attribute('\x42', "printer-name", printerName);
  }
  body += '\x03';
  return body;
}

inline QByteArray httpOk(const QByteArray& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\n\r\n" + body;
}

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
// once, or resets the connection, or answers garbage, an HTTP status other
// than OK (`code`: a server error, a password or encryption asked for, no
// such page), an IPP answer whose body is garbage, or a well-formed IPP
// answer with an error status (`code`).
class WrongService {
 public:
  enum class Answer { Hangup, Reset, Garbage, Http, GarbledIpp, IppStatus };

  explicit WrongService(Answer answer, int code = 0) : answer_(answer), code_(code) {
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
      case Answer::Http:
        return "HTTP/1.1 " + QByteArray::number(code_) + " " + reason() + "\r\n" + challenge() +
               "Content-Length: 0\r\n\r\n";
      case Answer::GarbledIpp:
        return httpOk(QByteArray("\x02\x00\x00\x00\xff\xff", 6) + QByteArray(30, '\xee'));
      case Answer::IppStatus:
        return httpOk(ippAnswer(code_));
      case Answer::Hangup:
      case Answer::Reset:
        break;
    }
    return {};
  }
  QByteArray reason() const {
    switch (code_) {
      case 401: return "Unauthorized";
      case 404: return "Not Found";
      case 426: return "Upgrade Required";
      case 500: return "Internal Server Error";
      default: return "Error";
    }
  }
  // What the status asks of the client, as a real server words it.
  QByteArray challenge() const {
    if (code_ == 401) return "WWW-Authenticate: Basic realm=\"CUPS\"\r\n";
    if (code_ == 426) return "Connection: Upgrade\r\nUpgrade: TLS/1.2,TLS/1.1,TLS/1.0\r\n";
    return {};
  }

  QTemporaryDir dir_;
  QLocalServer server_;
  Answer answer_;
  int code_;
  int connections_ = 0;
};

// A port on 127.0.0.1 that nothing listens on just now.
inline quint16 freeTcpPort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// A scheduler of the test's own: every folder and file it writes in one
// temporary directory, a Unix socket to listen on, no browsing, no printers
// until the test adds one, its state written at once; it dies with the
// test, however the test ends. `settings` are further lines of its
// cupsd.conf.
class PrivateScheduler {
 public:
  explicit PrivateScheduler(const QString& settings = {}) {
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
    if (cupsd.isEmpty() || !dir_.isValid()) return;
    const QString root = dir_.path();
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"}) QDir(root).mkpath(sub);
    write("cupsd.conf", "Listen " + socket() + "\nLogLevel warn\nBrowsing No\nWebInterface No\nDirtyCleanInterval 0\n"
                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n" + settings + "\n");
    write("cups-files.conf", "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                                 "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " +
                                 root + "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                                 "/log/page_log\nPrintcap " + printcap() + "\nServerKeychain " + root +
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
  QString printcap() const { return dir_.filePath(QStringLiteral("printcap")); }
  qint64 processId() const { return cupsd_.processId(); }

  // Adds a queue that takes any document and throws it away, as the default.
  bool addDefaultQueue(const QString& name) { return addQueue(name) && run("lpadmin", {"-d", name}); }
  // Adds a queue that takes any document and throws it away.
  bool addQueue(const QString& name, const QString& device = QStringLiteral("file:/dev/null"),
                const QStringList& options = {}) {
    return run("lpadmin", QStringList{"-p", name, "-v", device, "-E"} + options);
  }
  // Adds a queue, as the default, that writes each document as it came to
  // `document` on paper of its own (US Legal, a quarter of an inch of
  // margin). The scheduler itself opens the file and its one filter copies
  // the document into it: a raw queue, with no filter, writes nothing to a
  // file device.
  bool addDefaultQueueKeepingDocumentsIn(const QString& name, const QString& document) {
    writeKeepingPpd("keeping.ppd", "Legal", "US Legal", 612, 1008);
    return addQueue(name, "file://" + document, {"-P", dir_.filePath(QStringLiteral("keeping.ppd"))}) &&
           run("lpadmin", {"-d", name});
  }
  // Adds a class of two such queues, as the default, on US Letter. The
  // class itself names no paper.
  bool addDefaultClassKeepingDocumentsIn(const QString& name, const QString& document) {
    writeKeepingPpd("letter.ppd", "Letter", "US Letter", 612, 792);
    for (const QString& member : {name + QStringLiteral("-1"), name + QStringLiteral("-2")}) {
      if (!addQueue(member, "file://" + document, {"-P", dir_.filePath(QStringLiteral("letter.ppd"))}) ||
          !run("lpadmin", {"-p", member, "-c", name}))
        return false;
    }
    return run("cupsenable", {name}) && run("cupsaccept", {name}) && run("lpadmin", {"-d", name});
  }
  // Adds a queue, as the default, whose device always fails and whose
  // printer then aborts the job.
  bool addDefaultQueueThatAbortsEveryJob(const QString& name) {
    return addQueue(name, "serial:" + dir_.filePath(QStringLiteral("no-such-port")),
                    {"-o", "printer-error-policy=abort-job"}) &&
           run("lpadmin", {"-d", name});
  }
  // Sets a queue to refuse jobs.
  bool refuseJobs(const QString& name) { return run("cupsreject", {name}); }
  // Stops a queue's printer: jobs wait in the queue, documents and all.
  bool stopPrinter(const QString& name) { return run("cupsdisable", {name}); }

 private:
  // A printer description whose one filter copies the document as it came,
  // on its own paper (`width` x `length` points, a quarter of an inch of
  // margin) or A4.
  void writeKeepingPpd(const char* file, const QString& paper, const QString& label, int width, int length) {
    const QString size = QStringLiteral("%1 %2").arg(width).arg(length);
    const QString area = QStringLiteral("18 18 %1 %2").arg(width - 18).arg(length - 18);
    const QString named = paper + "/" + label;
    write(file, "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
                "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KEEPING.PPD\"\n*Manufacturer: \"Test\"\n"
                "*Product: \"(Keeping)\"\n*ModelName: \"Keeping\"\n*ShortNickName: \"Keeping\"\n*NickName: \"Keeping\"\n"
                "*PSVersion: \"(3010.000) 0\"\n*ColorDevice: False\n*cupsFilter: \"application/pdf 0 gziptoany\"\n"
                "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: " + paper + "\n*PageSize " + named + ": \"\"\n"
                "*PageSize A4/A4: \"\"\n*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: " + paper +
                "\n*PageRegion " + named + ": \"\"\n*PageRegion A4/A4: \"\"\n*CloseUI: *PageRegion\n"
                "*DefaultImageableArea: " + paper + "\n*ImageableArea " + named + ": \"" + area + "\"\n"
                "*ImageableArea A4/A4: \"18 18 577 824\"\n*DefaultPaperDimension: " + paper + "\n"
                "*PaperDimension " + named + ": \"" + size + "\"\n*PaperDimension A4/A4: \"595 842\"\n");
  }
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

// A relay's connection on to the service for a client that came (owned by
// the client's socket); null, and the client sent away, if the service does
// not take it.
inline QLocalSocket* connectOnward(QLocalSocket* client, const QString& service) {
  auto* onward = new QLocalSocket(client);
  onward->connectToServer(service);
  if (onward->waitForConnected(5000)) return onward;
  client->disconnectFromServer();
  return nullptr;
}

// Cuts one direction of an HTTP connection into the parts of its messages:
// each header whole, then the body as it comes, by its Content-Length or a
// whole chunk at a time, the last part marked.
class HttpParts {
 public:
  struct Part {
    bool header = false;
    QByteArray bytes;    // as on the wire
    QByteArray payload;  // the body's own bytes in it, without the chunks' framing
    bool last = false;   // the message ends with it
    int status = 0;      // an answer's HTTP status, in its header
  };

  explicit HttpParts(bool answers) : answers_(answers) {}

  std::vector<Part> feed(const QByteArray& bytes) {
    buffer_ += bytes;
    std::vector<Part> parts;
    for (bool more = true; more;) {
      more = false;
      if (state_ == State::Header) {
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0) break;
        Part part;
        part.header = true;
        part.bytes = buffer_.left(end + 4);
        buffer_.remove(0, end + 4);
        startBody(part);
        parts.push_back(part);
        more = true;
      } else if (state_ == State::Length || state_ == State::ToTheEnd) {
        if (buffer_.isEmpty()) break;
        const qsizetype n = state_ == State::Length ? std::min<qsizetype>(remaining_, buffer_.size()) : buffer_.size();
        Part part;
        part.bytes = part.payload = buffer_.left(n);
        buffer_.remove(0, n);
        if (state_ == State::Length && (remaining_ -= n) == 0) {
          part.last = true;
          state_ = State::Header;
        }
        parts.push_back(part);
        more = true;
      } else if (std::optional<Part> chunk = takeChunk()) {
        if (chunk->last) state_ = State::Header;
        parts.push_back(*chunk);
        more = true;
      }
    }
    return parts;
  }

 private:
  enum class State { Header, Length, Chunks, ToTheEnd };

  void startBody(Part& header) {
    const QByteArray text = header.bytes.toLower();
    if (answers_) header.status = text.mid(9, 3).toInt();
    const qsizetype length = text.indexOf("\r\ncontent-length:");
    if (answers_ && (header.status / 100 == 1 || header.status == 204 || header.status == 304)) {
      header.last = true;
    } else if (text.contains("\r\ntransfer-encoding: chunked")) {
      state_ = State::Chunks;
    } else if (length >= 0) {
      remaining_ = text.mid(length + 17, text.indexOf("\r\n", length + 2) - length - 17).trimmed().toLongLong();
      header.last = remaining_ == 0;
      if (remaining_ > 0) state_ = State::Length;
    } else if (answers_) {
      state_ = State::ToTheEnd;
    } else {
      header.last = true;
    }
  }

  // A whole chunk, or the last one (size 0) with the trailer after it.
  std::optional<Part> takeChunk() {
    const qsizetype line = buffer_.indexOf("\r\n");
    if (line < 0) return std::nullopt;
    bool ok = false;
    const qsizetype size = buffer_.left(line).split(';').front().trimmed().toLongLong(&ok, 16);
    if (!ok) return std::nullopt;
    Part part;
    qsizetype end = 0;
    if (size == 0) {
      const qsizetype trailer = buffer_.indexOf("\r\n\r\n", line);
      if (trailer < 0) return std::nullopt;
      end = trailer + 4;
      part.last = true;
    } else {
      end = line + 2 + size + 2;
      if (buffer_.size() < end) return std::nullopt;
      part.payload = buffer_.mid(line + 2, size);
    }
    part.bytes = buffer_.left(end);
    buffer_.remove(0, end);
    return part;
  }

  bool answers_;
  State state_ = State::Header;
  qint64 remaining_ = 0;
  QByteArray buffer_;
};

// Passes every connection on to a service, until a connection sends an IPP
// request with the given operation code; that request it treats in one
// wrong way. Either the request never reaches the service, and the
// connection hears nothing more; or it does and its answer is lost in
// silence, or comes a byte at a time, too slowly ever to end but never
// quite silent, or the connection is hung up when the answer comes; or all
// of the request but its last piece reaches the service, and both sides are
// hung up; or the relay answers the request itself with `reply` and the
// connection goes on. Or the service goes away: the connection is closed,
// and no later one is taken. Other connections go on as before.
class StallingRelay {
 public:
  enum class Stall { Request, Answer, Trickle, HangUpAtAnswer, AllButTheLastPiece, Reply, Gone };

  StallingRelay(const QString& service, int operation, Stall stall = Stall::Request, QByteArray reply = {})
      : service_(service), operation_(operation), stall_(stall), reply_(std::move(reply)) {
    server_.listen(dir_.filePath(QStringLiteral("relay.sock")));
    QObject::connect(&server_, &QLocalServer::newConnection, &context_, [this] {
      while (QLocalSocket* client = server_.nextPendingConnection()) relay(client);
    });
  }
  bool listening() const { return server_.isListening(); }
  QString socket() const { return server_.fullServerName(); }
  // How many requests were treated wrongly.
  int stalled() const { return stalled_; }

 private:
  struct Link {
    QLocalSocket* client;
    QLocalSocket* service;
    HttpParts requests{false};
    HttpParts answers{true};
    QByteArray held;     // the request so far, until its operation is known
    QByteArray payload;  // the start of its body
    bool decided = true;
    bool treated = false;  // the request being passed is the one treated wrongly
    bool stalled = false;  // the connection's answers are treated wrongly from now on
    QByteArray heldBack;   // the latest piece of the request, not yet passed on
    QByteArray answer;     // held back, for a trickle
  };

  void relay(QLocalSocket* client) {
    QLocalSocket* service = connectOnward(client, service_);
    if (!service) return;
    auto link = std::make_shared<Link>(Link{client, service});
    QObject::connect(client, &QLocalSocket::readyRead, &context_, [this, link] {
      for (const HttpParts::Part& part : link->requests.feed(link->client->readAll())) fromClient(*link, part);
    });
    QObject::connect(service, &QLocalSocket::readyRead, &context_, [this, link] {
      for (const HttpParts::Part& part : link->answers.feed(link->service->readAll())) fromService(*link, part);
    });
    // A hang-up of either side is passed on, but a stalled connection stays silent.
    QObject::connect(client, &QLocalSocket::disconnected, &context_, [link] { link->service->disconnectFromServer(); });
    QObject::connect(service, &QLocalSocket::disconnected, &context_, [link] {
      if (!link->stalled) link->client->disconnectFromServer();
    });
    if (stall_ == Stall::Trickle) {
      auto* trickle = new QTimer(client);
      QObject::connect(trickle, &QTimer::timeout, &context_, [link] {
        if (link->answer.isEmpty()) return;
        link->client->write(link->answer.left(1));
        link->answer.remove(0, 1);
      });
      trickle->start(100);
    }
  }

  void fromClient(Link& link, const HttpParts::Part& part) {
    if (link.stalled && stall_ == Stall::Request) return;
    if (part.header) {
      link.decided = false;
      link.treated = false;
      link.held.clear();
      link.payload.clear();
    }
    if (!link.decided) {
      link.held += part.bytes;
      link.payload += part.payload;
      // Version (2 bytes), operation (2), request id (4).
      if (link.payload.size() < 8 && !part.last) return;
      link.decided = true;
      const int op = link.payload.size() >= 4 ? (static_cast<unsigned char>(link.payload[2]) << 8) |
                                                    static_cast<unsigned char>(link.payload[3])
                                              : -1;
      if (op == operation_) treat(link);
      if (link.treated && (stall_ == Stall::Request || stall_ == Stall::Gone)) return;
      if (link.treated && stall_ == Stall::Reply) {
        if (part.last) replyTo(link);
        return;
      }
      if (link.treated && stall_ == Stall::AllButTheLastPiece && part.last) {
        hangUp(link);
        return;
      }
      link.service->write(link.held);
      return;
    }
    if (link.treated && stall_ == Stall::Reply) {
      if (part.last) replyTo(link);
      return;
    }
    if (link.treated && stall_ == Stall::AllButTheLastPiece) {
      if (part.last) {
        hangUp(link);
        return;
      }
      link.service->write(link.heldBack);
      link.heldBack = part.bytes;
      return;
    }
    link.service->write(part.bytes);
  }

  void treat(Link& link) {
    ++stalled_;
    link.treated = true;
    switch (stall_) {
      case Stall::Gone:
        server_.close();
        link.client->abort();
        link.stalled = true;
        return;
      case Stall::Request:
      case Stall::Answer:
      case Stall::Trickle:
      case Stall::HangUpAtAnswer:
        link.stalled = true;
        return;
      case Stall::AllButTheLastPiece:
      case Stall::Reply:
        return;
    }
  }

  // The request to answer has come whole.
  void replyTo(Link& link) {
    const quint32 id = link.payload.size() >= 8 ? qFromBigEndian<quint32>(link.payload.constData() + 4) : 1;
    link.client->write(replyWithId(id));
  }
  // What is held back never goes on; both sides are hung up.
  static void hangUp(Link& link) {
    link.heldBack.clear();
    link.client->abort();
    link.service->abort();
  }
  // The reply with the request's own id in its IPP header.
  QByteArray replyWithId(quint32 id) const {
    QByteArray reply = reply_;
    const qsizetype body = reply.indexOf("\r\n\r\n") + 4;
    if (body >= 4 && reply.size() >= body + 8)
      for (int i = 0; i < 4; ++i) reply[body + 4 + i] = static_cast<char>((id >> (24 - 8 * i)) & 0xff);
    return reply;
  }

  void fromService(Link& link, const HttpParts::Part& part) {
    if (!link.stalled) {
      link.client->write(part.bytes);
      return;
    }
    switch (stall_) {
      case Stall::Trickle:
        link.answer += part.bytes;
        return;
      case Stall::HangUpAtAnswer:
        // A "100 Continue" still goes on; the answer itself never does.
        if (part.header && part.status >= 200) link.client->abort();
        else if (part.header) link.client->write(part.bytes);
        return;
      default:
        return;
    }
  }

  QTemporaryDir dir_;
  QLocalServer server_;
  QString service_;
  int operation_;
  Stall stall_;
  QByteArray reply_;
  int stalled_ = 0;
  // Ends every handler before the sockets go.
  QObject context_;
};

// Passes every connection on to a service, as a slow network does: every
// piece of every answer comes `delay` after the service sent it; or each
// answer's header comes at once and its body `delay` after the header.
class SlowRelay {
 public:
  enum class Hold { EveryPiece, Body };

  SlowRelay(const QString& service, std::chrono::milliseconds delay, Hold hold)
      : service_(service), delay_(delay), hold_(hold) {
    server_.listen(dir_.filePath(QStringLiteral("slow.sock")));
    QObject::connect(&server_, &QLocalServer::newConnection, &context_, [this] {
      while (QLocalSocket* client = server_.nextPendingConnection()) relay(client);
    });
  }
  bool listening() const { return server_.isListening(); }
  QString socket() const { return server_.fullServerName(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Link {
    QLocalSocket* client;
    QLocalSocket* service;
    HttpParts answers{true};
    Clock::time_point headerCame;
    std::deque<std::pair<Clock::time_point, QByteArray>> due;  // in the order they came
    QTimer* timer;
    bool serviceGone = false;  // to be passed on once what it sent has gone on
  };

  void relay(QLocalSocket* client) {
    QLocalSocket* service = connectOnward(client, service_);
    if (!service) return;
    auto* timer = new QTimer(client);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto link = std::make_shared<Link>(Link{client, service, HttpParts(true), {}, {}, timer});
    QObject::connect(client, &QLocalSocket::readyRead, &context_, [link] { link->service->write(link->client->readAll()); });
    QObject::connect(client, &QLocalSocket::disconnected, &context_, [link] { link->service->disconnectFromServer(); });
    QObject::connect(service, &QLocalSocket::readyRead, &context_, [this, link] {
      const QByteArray data = link->service->readAll();
      const Clock::time_point now = Clock::now();
      if (hold_ == Hold::EveryPiece) {
        hold(*link, now + delay_, data);
        return;
      }
      for (const HttpParts::Part& part : link->answers.feed(data)) {
        if (part.header) link->headerCame = now;
        hold(*link, part.header ? now : link->headerCame + delay_, part.bytes);
      }
    });
    QObject::connect(service, &QLocalSocket::disconnected, &context_, [this, link] {
      link->serviceGone = true;
      pass(*link);
    });
    QObject::connect(timer, &QTimer::timeout, &context_, [this, link] { pass(*link); });
  }

  // Queues bytes to go on at `when`, never before what came earlier.
  void hold(Link& link, Clock::time_point when, const QByteArray& bytes) {
    if (!link.due.empty()) when = std::max(when, link.due.back().first);
    link.due.emplace_back(when, bytes);
    pass(link);
  }
  void pass(Link& link) {
    const Clock::time_point now = Clock::now();
    while (!link.due.empty() && link.due.front().first <= now) {
      link.client->write(link.due.front().second);
      link.due.pop_front();
    }
    if (link.due.empty()) {
      if (link.serviceGone) link.client->disconnectFromServer();
      return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(link.due.front().first - now);
    link.timer->start(wait);
  }

  QTemporaryDir dir_;
  QLocalServer server_;
  QString service_;
  std::chrono::milliseconds delay_;
  Hold hold_;
  // Ends every handler before the sockets go.
  QObject context_;
};

// Passes every connection on 127.0.0.1 on to a service until the service
// has answered a request with the given operation code. That answer goes
// on with "Connection: close", the connection is hung up, and from then on
// every attempt to connect goes unanswered, as when a print server drops
// off the network: the queue of connections waiting to be taken is full
// (one, never taken), so the computer lets them go.
class RelayThatDropsOffAfter {
 public:
  RelayThatDropsOffAfter(const QString& service, int operation) : service_(service), operation_(operation) {
    server_.setListenBacklogSize(0);
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &context_, [this] {
      while (QTcpSocket* client = server_.nextPendingConnection()) relay(client);
    });
  }
  bool listening() const { return server_.isListening(); }
  // The address, as CUPS_SERVER takes it.
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
  bool droppedOff() const { return waiting_.state() == QAbstractSocket::ConnectedState; }

 private:
  struct Link {
    QTcpSocket* client;
    QLocalSocket* service;
    HttpParts requests{false};
    HttpParts answers{true};
    QByteArray payload;  // the start of the request's body
    bool last = false;   // the request being answered is the last one
  };

  void relay(QTcpSocket* client) {
    auto* service = new QLocalSocket(client);
    service->connectToServer(service_);
    if (!service->waitForConnected(5000)) {
      client->abort();
      return;
    }
    auto link = std::make_shared<Link>(Link{client, service});
    QObject::connect(client, &QTcpSocket::readyRead, &context_, [this, link] {
      for (const HttpParts::Part& part : link->requests.feed(link->client->readAll())) {
        if (part.header) link->payload.clear();
        link->payload += part.payload;
        if (part.last && link->payload.size() >= 4)
          link->last = ((static_cast<unsigned char>(link->payload[2]) << 8) |
                        static_cast<unsigned char>(link->payload[3])) == operation_;
        link->service->write(part.bytes);
      }
    });
    QObject::connect(service, &QLocalSocket::readyRead, &context_, [this, link] {
      for (const HttpParts::Part& part : link->answers.feed(link->service->readAll())) {
        // The answer ends with this part ("100 Continue" does not count).
        const bool end = link->last && part.last && !(part.header && part.status / 100 == 1);
        QByteArray bytes = part.bytes;
        if (link->last && part.header && part.status >= 200)
          bytes.replace("\r\n\r\n", "\r\nConnection: close\r\n\r\n");
        if (end) dropOff();
        link->client->write(bytes);
        if (end) {
          link->client->flush();
          link->client->disconnectFromHost();
        }
      }
    });
    QObject::connect(client, &QTcpSocket::disconnected, &context_, [link] { link->service->disconnectFromServer(); });
  }

  // Takes no more connections, and fills the queue of those waiting.
  void dropOff() {
    if (droppedOff()) return;
    server_.pauseAccepting();
    waiting_.connectToHost(QHostAddress::LocalHost, server_.serverPort());
    waiting_.waitForConnected(5000);
  }

  QTcpServer server_;
  QString service_;
  int operation_;
  QTcpSocket waiting_;
  // Ends every handler before the sockets go.
  QObject context_;
};

}  // namespace cards_testing
