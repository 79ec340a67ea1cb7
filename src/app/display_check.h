#pragma once

#include <QtGlobal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct xcb_connection_t;

// Asked before the QApplication is made: without a display, Qt aborts the
// program with a core dump and advice to reinstall it.

// What the user is told, on one line, when there is no display.
inline constexpr const char* kNoDisplayMessage =
    "quivlo-bingo: there is no display to show its windows on; "
    "to run it on a virtual X display: xvfb-run -a quivlo-bingo";

// The same, in a Wayland session that offers no X display. The windows are
// made for X, which Wayland desktops give their programs through Xwayland.
inline constexpr const char* kNoXInWaylandMessage =
    "quivlo-bingo: this Wayland desktop has no X display (Xwayland) to show its windows on; "
    "install the package xwayland (as root: apt-get install xwayland), then log out and log in again";

// The display found for the windows. An X connection it holds is kept open
// until Qt has made its own: a server with no other client resets when its
// last client leaves, and Qt's connection would land in that reset.
//
// Where the user chose no platform, the windows go on X even in a Wayland
// session, where Qt would try its Wayland plugin first: Qt is told so on
// its command line (argumentsForQt).
class FoundDisplay {
 public:
  explicit FoundDisplay(xcb_connection_t* x = nullptr, bool xChosenHere = false) : x_(x), xChosenHere_(xChosenHere) {}
  FoundDisplay(FoundDisplay&& other) noexcept
      : x_(std::exchange(other.x_, nullptr)), xChosenHere_(other.xChosenHere_) {}
  FoundDisplay& operator=(FoundDisplay&&) = delete;
  ~FoundDisplay() { close(); }

  // The program's arguments for the QApplication, null-terminated: with
  // "-platform xcb" added where the program chose X. They must outlive it.
  std::vector<char*> argumentsForQt(int argc, char** argv) const;

  // Once the QApplication is made.
  void close();

 private:
  xcb_connection_t* x_;
  bool xChosenHere_;
};

// A display to show the windows on, or the one line that tells the user why
// there is none.
struct DisplaySearch {
  std::optional<FoundDisplay> display;
  std::string message;
};

// How long an X server has to answer the check's connection. A server that
// was stopped, or a socket that takes connections and never answers, would
// hold the program (and then Qt) forever.
inline constexpr int kXAnswerSeconds = 15;

// The platforms the user chose, in turn: "-platform NAME" (or "--platform"),
// else QT_QPA_PLATFORM, a ';'-separated list whose names may carry
// ":options". Where the user chose none, X alone; without one, a Wayland
// session (WAYLAND_DISPLAY set or XDG_SESSION_TYPE=wayland, and a compositor
// that answers) is told with kNoXInWaylandMessage. For X the display is
// "-display NAME", else DISPLAY; for Wayland, the socket WAYLAND_DISPLAY
// names (wayland-0 when unset). A platform with no display to look for
// (offscreen, vnc, linuxfb, ...) is left to Qt.
//
// An X server that turns the program away (a key it does not take, as under
// sudo or from another user's terminal) is told with the reason it gave; one
// that does not answer within kXAnswerSeconds is told as such. A local X
// server that hangs up before it answers, while its socket is there, is asked
// again for up to a second: it may be resetting.
DisplaySearch findDisplayForWindows(int argc, const char* const* argv);

// Held while the QApplication is being made. Qt's messages are held back and
// passed on once started() is called. A fatal one (Qt could start on none of
// its platforms) ends the program with status 1 and one line that gives Qt's
// reason: the warnings it gave on the way, then its fatal message. So does a
// platform that started with no screen to show windows on.
//
// From started() on, a fatal message of Qt's at any later time also ends the
// program with one line and status 1, instead of an abort and a core dump;
// and any message once Qt's X connection has broken ends it with
// kDisplayGoneMessage (see display_gone.h).
class QtStartMessages {
 public:
  QtStartMessages();
  QtStartMessages(const QtStartMessages&) = delete;
  QtStartMessages& operator=(const QtStartMessages&) = delete;
  ~QtStartMessages() { started(); }

  void started();

 private:
  bool holding_ = true;
};
