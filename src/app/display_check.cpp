#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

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

bool xDisplayAnswers(const char* name) {
  xcb_connection_t* connection = xcb_connect(name, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace

bool haveDisplayForWindows(int argc, const char* const* argv) {
  if (isSet(std::getenv("QT_QPA_PLATFORM")) || isSet(lastOption(argc, argv, "platform"))) return true;
  // A Wayland display named is for Qt to try, as it does before X.
  if (isSet(std::getenv("WAYLAND_DISPLAY"))) return true;
  const char* display = lastOption(argc, argv, "display");
  if (display == nullptr) display = std::getenv("DISPLAY");
  return isSet(display) && xDisplayAnswers(display);
}
