#include "app/display_check.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/display_gone.h"

namespace {

using namespace std::chrono_literals;

// The value of the last "-NAME VALUE" (or "--NAME VALUE") on the command
// line, read the way Qt reads its own options: the value is the next
// argument, and "-NAME=VALUE" is not one of them.
const char* lastOption(int argc, const char* const* argv, const char* name) {
  const char* value = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr || arg[0] != '-') continue;
    if (arg[1] == '-') ++arg;
    if (std::strcmp(arg + 1, name) == 0) value = argv[++i];
  }
  return value;
}

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// The platform names in Qt's list, without their options.
std::vector<std::string> platformNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::string_view entry = list.substr(0, list.find(';'));
    list.remove_prefix(std::min(list.size(), entry.size() + 1));
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

// Words of Qt's or of an X server's on one line: line breaks and runs of
// spaces become one space; other control characters (the padding of the
// server's reason) are left out.
std::string oneLine(std::string_view text) {
  std::string line;
  bool space = false;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      space = true;
    } else if (code >= 0x20 && code != 0x7f) {
      if (space && !line.empty()) line += ' ';
      space = false;
      line += c;
    }
  }
  return line;
}

// A local display (":n", "unix:n", ":n.s") whose server's socket is there:
// a server that has just lost its last client hangs up on new connections
// while it resets, and takes them again a moment later.
bool localServerIsThere(const char* display) {
  char* host = nullptr;
  int number = 0;
  int screen = 0;
  if (xcb_parse_display(display, &host, &number, &screen) == 0) return false;
  const bool local = host[0] == '\0' || std::strcmp(host, "unix") == 0;
  std::free(host);
  if (!local) return false;
  const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(number);
  struct stat info {};
  return stat(socketPath.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Everything readable on a pipe whose write end may be gone.
std::string drain(int pipeEnd) {
  std::string text;
  if (pipeEnd < 0) return text;
  char buffer[512];
  for (;;) {
    const ssize_t got = read(pipeEnd, buffer, sizeof buffer);
    if (got <= 0) return text;
    text.append(buffer, static_cast<size_t>(got));
  }
}

// libxcb writes the reason a server gives for turning a connection away
// straight to stderr, without a newline, at every try. While the check
// connects, stderr goes into a pipe instead, so that the reason can be told
// once, in the program's own line.
class StderrIntoPipe {
 public:
  StderrIntoPipe() {
    int ends[2];
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    // Non-blocking: a reason longer than the pipe holds is cut, not waited on.
    if (saved_ < 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    redirected_ = dup2(ends[1], STDERR_FILENO) >= 0;
    close(ends[1]);
    if (redirected_) {
      readEnd_ = ends[0];
    } else {
      close(ends[0]);
    }
  }
  ~StderrIntoPipe() {
    if (redirected_) dup2(saved_, STDERR_FILENO);
    if (readEnd_ >= 0) close(readEnd_);
    if (saved_ >= 0) close(saved_);
  }
  StderrIntoPipe(const StderrIntoPipe&) = delete;
  StderrIntoPipe& operator=(const StderrIntoPipe&) = delete;

  // The pipe's read end, for its new owner to close; -1 when stderr could
  // not be caught.
  int takeReadEnd() { return std::exchange(readEnd_, -1); }

 private:
  int saved_ = -1;
  bool redirected_ = false;
  int readEnd_ = -1;
};

struct XAnswer {
  enum class Kind {
    Accepted,
    Refused,   // the server answered and turned the program away
    NoServer,  // nothing there, or a server that hung up without an answer
    Silent,    // no answer in time
  };
  Kind kind = Kind::NoServer;
  xcb_connection_t* connection = nullptr;
  std::string reason;  // the server's own, when it refused
};

// Connects to the X server the way Qt will. `said` is where what libxcb
// writes on stderr ends up.
XAnswer connectToX(const std::string& display, int said) {
  const auto giveUpAt = std::chrono::steady_clock::now() + 1s;
  for (;;) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const std::string reason = oneLine(drain(said));
    if (xcb_connection_has_error(connection) == 0) return {XAnswer::Kind::Accepted, connection, {}};
    xcb_disconnect(connection);
    // A server that gave a reason will give it again.
    if (!reason.empty()) return {XAnswer::Kind::Refused, nullptr, reason};
    if (std::chrono::steady_clock::now() >= giveUpAt || !localServerIsThere(display.c_str())) return {};
    std::this_thread::sleep_for(50ms);
  }
}

// connectToX, on a thread of its own, waited on for kXAnswerSeconds: a
// stopped server lets the connection in and never answers. A thread still
// waiting is left behind; the program ends soon after.
XAnswer askX(const char* display) {
  struct Asking {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<XAnswer> answer;
    bool givenUp = false;
    int said = -1;
    ~Asking() {
      if (said >= 0) close(said);
    }
  };
  auto asking = std::make_shared<Asking>();
  StderrIntoPipe capture;
  asking->said = capture.takeReadEnd();
  auto ask = [asking, name = std::string(display)] {
    XAnswer answer = connectToX(name, asking->said);
    const std::lock_guard lock(asking->mutex);
    if (asking->givenUp) {
      if (answer.connection != nullptr) xcb_disconnect(answer.connection);
      return;
    }
    asking->answer = std::move(answer);
    asking->done.notify_all();
  };
  try {
    std::thread(ask).detach();
  } catch (const std::system_error&) {
    // No thread to spare: asked without a bound.
    ask();
  }
  std::unique_lock lock(asking->mutex);
  if (asking->done.wait_for(lock, std::chrono::seconds(kXAnswerSeconds), [&] { return asking->answer.has_value(); })) {
    return std::move(*asking->answer);
  }
  asking->givenUp = true;
  return {XAnswer::Kind::Silent, nullptr, {}};
}

// The socket a Wayland client opens for WAYLAND_DISPLAY (its default when
// unset): an absolute path as it is, else a name in XDG_RUNTIME_DIR.
bool waylandDisplayAnswers() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!isSet(display)) display = "wayland-0";
  std::string path = display;
  if (display[0] != '/') {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!isSet(runtimeDir)) return false;
    path = std::string(runtimeDir) + '/' + display;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  // A socket file left behind by a compositor that has gone refuses.
  const bool answers = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketFd);
  return answers;
}

// A session the desktop runs on Wayland: Qt, left to itself, would try its
// Wayland plugin in it.
bool inAWaylandSession() {
  const char* sessionType = std::getenv("XDG_SESSION_TYPE");
  const bool wayland =
      isSet(std::getenv("WAYLAND_DISPLAY")) || (isSet(sessionType) && std::strcmp(sessionType, "wayland") == 0);
  return wayland && waylandDisplayAnswers();
}

}  // namespace

void FoundDisplay::close() {
  if (x_ != nullptr) xcb_disconnect(x_);
  x_ = nullptr;
}

std::vector<char*> FoundDisplay::argumentsForQt(int argc, char** argv) const {
  static char platformOption[] = "-platform";
  static char x[] = "xcb";
  std::vector<char*> arguments(argv, argv + argc);
  if (xChosenHere_) arguments.insert(arguments.end(), {platformOption, x});
  arguments.push_back(nullptr);
  return arguments;
}

DisplaySearch findDisplayForWindows(int argc, const char* const* argv) {
  const char* chosen = lastOption(argc, argv, "platform");
  if (!isSet(chosen)) chosen = std::getenv("QT_QPA_PLATFORM");
  // Left to itself, Qt would try its Wayland plugin first in a Wayland
  // session; the windows are made for X.
  const bool userChose = isSet(chosen);
  if (!userChose) chosen = "xcb";

  std::string whyNot;
  for (const std::string& name : platformNames(chosen)) {
    if (name == "xcb") {
      const char* display = lastOption(argc, argv, "display");
      if (display == nullptr) display = std::getenv("DISPLAY");
      if (!isSet(display)) continue;
      XAnswer answer = askX(display);
      switch (answer.kind) {
        case XAnswer::Kind::Accepted:
          return {FoundDisplay(answer.connection, !userChose), {}};
        case XAnswer::Kind::Refused:
          // Qt, too, goes on to the next platform in the list.
          whyNot = "quivlo-bingo: the X display " + std::string(display) + " refused the connection: " + answer.reason;
          break;
        case XAnswer::Kind::Silent:
          // Qt would wait on it for ever.
          return {std::nullopt, "quivlo-bingo: the X display " + std::string(display) + " did not answer within " +
                                    std::to_string(kXAnswerSeconds) + " seconds"};
        case XAnswer::Kind::NoServer:
          break;
      }
    } else if (name.starts_with("wayland")) {
      if (waylandDisplayAnswers()) return {FoundDisplay(), {}};
    } else {
      // Offscreen, a framebuffer, a VNC server, ...: nothing to look for.
      // Should Qt not start on it, QtStartMessages tells why.
      return {FoundDisplay(), {}};
    }
  }
  if (whyNot.empty()) whyNot = !userChose && inAWaylandSession() ? kNoXInWaylandMessage : kNoDisplayMessage;
  return {std::nullopt, whyNot};
}

namespace {

struct HeldMessage {
  QtMsgType type;
  std::optional<std::string> file;
  int line;
  std::optional<std::string> function;
  std::optional<std::string> category;
  QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
// Qt's handler before ours, which writes the messages that are passed on.
QtMessageHandler passOn = nullptr;

std::optional<std::string> copied(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

const char* orNull(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

[[noreturn]] void endWith(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Why Qt did not start: the last few warnings it gave on the way (the
// plugin it could not find or load, the display it could not open), then
// the last word.
std::string startFailure(const std::string& last) {
  constexpr size_t kWarningsTold = 4;
  std::vector<std::string> reasons;
  {
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& message : heldMessages) {
      if (message.type != QtWarningMsg && message.type != QtCriticalMsg) continue;
      // Qt's word on its runtime folder says nothing of why it could not start.
      if (message.text.startsWith(QStringLiteral("QStandardPaths:"))) continue;
      std::string reason = oneLine(message.text.toLocal8Bit().toStdString());
      if (!reason.empty()) reasons.push_back(std::move(reason));
    }
  }
  if (reasons.size() > kWarningsTold) reasons.erase(reasons.begin(), reasons.end() - kWarningsTold);
  reasons.push_back(oneLine(last));
  std::string line = "quivlo-bingo: Qt could not start: ";
  for (size_t i = 0; i < reasons.size(); ++i) line += (i == 0 ? "" : "; ") + reasons[i];
  return line;
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // One line instead of Qt's advice to reinstall and a core dump.
  if (type == QtFatalMsg) endWith(startFailure(text.toLocal8Bit().toStdString()));
  const std::lock_guard lock(heldMutex);
  heldMessages.push_back(
      {type, copied(context.file), context.line, copied(context.function), copied(context.category), text});
}

void afterStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Whatever Qt says once its display has gone is about that.
  if (displayWentAway()) endAsTheDisplayWentAway();
  if (type == QtFatalMsg) {
    endWith("quivlo-bingo: Qt had to end the program: " + oneLine(text.toLocal8Bit().toStdString()));
  }
  passOn(type, context, text);
}

}  // namespace

QtStartMessages::QtStartMessages() { passOn = qInstallMessageHandler(holdBack); }

void QtStartMessages::started() {
  if (!holding_) return;
  holding_ = false;
  // A platform that came up with no screen (linuxfb without its
  // framebuffer): Qt would abort the program at its first window.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr && QGuiApplication::screens().isEmpty()) {
    endWith(startFailure("there is no screen to show the windows on"));
  }
  qInstallMessageHandler(afterStart);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldMutex);
    messages.swap(heldMessages);
  }
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    qt_message_output(message.type, context, message.text);
  }
}
