#pragma once

#include <QtGlobal>
#include <optional>

struct xcb_connection_t;

// Asked before the QApplication is made: without a display, Qt aborts the
// program with a core dump and advice to reinstall it.

// What the user is told, on one line, when there is no display.
inline constexpr const char* kNoDisplayMessage =
    "quivlo-bingo: there is no display to show its windows on; "
    "to run it on a virtual X display: xvfb-run -a quivlo-bingo";

// The display found for the windows. An X connection it holds is kept open
// until Qt has made its own: a server with no other client resets when its
// last client leaves, and Qt's connection would land in that reset.
class FoundDisplay {
 public:
  explicit FoundDisplay(xcb_connection_t* x = nullptr) : x_(x) {}
  FoundDisplay(FoundDisplay&& other) noexcept : x_(other.x_) { other.x_ = nullptr; }
  FoundDisplay& operator=(FoundDisplay&&) = delete;
  ~FoundDisplay() { close(); }

  // Once the QApplication is made.
  void close();

 private:
  xcb_connection_t* x_;
};

// The platforms Qt would try, in turn: "-platform NAME" (or "--platform"),
// else QT_QPA_PLATFORM, a ';'-separated list whose names may carry
// ":options", else Qt's own choice of Wayland (when WAYLAND_DISPLAY is set)
// then X. For X the display is "-display NAME", else DISPLAY; for Wayland,
// the socket WAYLAND_DISPLAY names (wayland-0 when unset). Nothing when none
// of them has a display to show the windows on. A platform with no display
// to look for (offscreen, vnc, linuxfb, ...) is left to Qt. A local X server
// that refuses while its socket is there is asked again for up to a second:
// it may be resetting.
std::optional<FoundDisplay> findDisplayForWindows(int argc, const char* const* argv);

// Held while the QApplication is being made. Qt's messages are held back and
// passed on once started() is called; a fatal one (Qt found no platform it
// could start on) ends the program with kNoDisplayMessage and status 1, and
// the warnings on the way there are dropped.
class QtStartMessages {
 public:
  QtStartMessages();
  QtStartMessages(const QtStartMessages&) = delete;
  QtStartMessages& operator=(const QtStartMessages&) = delete;
  ~QtStartMessages() { started(); }

  void started();

 private:
  QtMessageHandler previous_;
  bool holding_ = true;
};
