#pragma once

// Asked before the QApplication is made: without a display, Qt's default
// platform aborts the program with a core dump and advice to reinstall it.

// What the user is told, on one line, when there is no display.
inline constexpr const char* kNoDisplayMessage =
    "quivlo-bingo: there is no display to show its windows on; "
    "to run it on a virtual X display: xvfb-run -a quivlo-bingo";

// False when Qt would be left to find its own platform (QT_QPA_PLATFORM is
// empty and no "-platform NAME" is given), no Wayland display is named, and
// the X display Qt would open ("-display NAME", else DISPLAY) is unset or
// cannot be connected to. A platform the user chose is not second-guessed.
bool haveDisplayForWindows(int argc, const char* const* argv);
