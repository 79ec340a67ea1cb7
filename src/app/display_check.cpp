#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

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

// A local display (":n", "unix:n", ":n.s") whose server's socket is there:
// a server that has just lost its last client refuses connections while it
// resets, and takes them again a moment later.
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

xcb_connection_t* connectToX(const char* display) {
  using namespace std::chrono_literals;
  const auto giveUpAt = std::chrono::steady_clock::now() + 1s;
  for (;;) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) == 0) return connection;
    xcb_disconnect(connection);
    if (std::chrono::steady_clock::now() >= giveUpAt || !localServerIsThere(display)) return nullptr;
    std::this_thread::sleep_for(50ms);
  }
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

}  // namespace

void FoundDisplay::close() {
  if (x_ != nullptr) xcb_disconnect(x_);
  x_ = nullptr;
}

std::optional<FoundDisplay> findDisplayForWindows(int argc, const char* const* argv) {
  const char* chosen = lastOption(argc, argv, "platform");
  if (!isSet(chosen)) chosen = std::getenv("QT_QPA_PLATFORM");
  // Qt's own choice: Wayland first when a Wayland display is named.
  if (!isSet(chosen)) chosen = isSet(std::getenv("WAYLAND_DISPLAY")) ? "wayland;xcb" : "xcb";

  for (const std::string& name : platformNames(chosen)) {
    if (name == "xcb") {
      const char* display = lastOption(argc, argv, "display");
      if (display == nullptr) display = std::getenv("DISPLAY");
      if (!isSet(display)) continue;
      if (xcb_connection_t* connection = connectToX(display)) return FoundDisplay(connection);
    } else if (name.starts_with("wayland")) {
      if (waylandDisplayAnswers()) return FoundDisplay();
    } else {
      // Offscreen, a framebuffer, a VNC server, ...: nothing to look for.
      // Should Qt not start on it, QtStartMessages tells so.
      return FoundDisplay();
    }
  }
  return std::nullopt;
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

std::optional<std::string> copied(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

const char* orNull(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt could start on none of its platforms: one line instead of its
    // advice to reinstall and a core dump.
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    std::_Exit(1);
  }
  const std::lock_guard lock(heldMutex);
  heldMessages.push_back(
      {type, copied(context.file), context.line, copied(context.function), copied(context.category), text});
}

}  // namespace

QtStartMessages::QtStartMessages() : previous_(qInstallMessageHandler(holdBack)) {}

void QtStartMessages::started() {
  if (!holding_) return;
  holding_ = false;
  qInstallMessageHandler(previous_);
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
