#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "app/program_start.h"

// The built program, started as a user would start it, with and without a
// display to show its windows on.

namespace {

// A socket file such as a compositor that has gone leaves behind: it is
// there, and refuses every connection.
bool leaveSocketBehind(const QString& path) {
  const QByteArray name = path.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()) + 1);
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (socketFd < 0) return false;
  const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketFd);
  return bound;
}

TEST_F(ProgramStart, WithoutADisplaySaysSoOnOneLineAndEndsWithStatus1) {
  ASSERT_TRUE(leaveSocketBehind(runtimeFolder() + "/wayland-gone"));
  const std::vector<Start> starts = {
      {"no DISPLAY", {}, {}},
      {"an empty DISPLAY", {}, {"DISPLAY="}},
      {"a DISPLAY with no X server", {}, {"DISPLAY=:4913"}},
      // Qt takes no "-platform=NAME", so it leaves the choice to Qt's default.
      {"-platform=offscreen", {"-platform=offscreen"}, {}},
      {"QT_QPA_PLATFORM=xcb and no DISPLAY", {}, {"QT_QPA_PLATFORM=xcb"}},
      {"QT_QPA_PLATFORM=xcb and a DISPLAY with no X server", {}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:4913"}},
      {"a WAYLAND_DISPLAY with no compositor and no DISPLAY", {}, {"WAYLAND_DISPLAY=wayland-none"}},
      {"a WAYLAND_DISPLAY whose compositor has gone and no DISPLAY", {}, {"WAYLAND_DISPLAY=wayland-gone"}},
      {"QT_QPA_PLATFORM=wayland", {}, {"QT_QPA_PLATFORM=wayland"}},
      // Nothing to look for ahead of Qt: Qt itself finds it cannot start.
      {"a platform Qt does not have", {}, {"QT_QPA_PLATFORM=nosuchplatform"}},
  };
  for (const Start& how : starts) {
    const QString told = expectEndsWithOneLine(how);
    EXPECT_TRUE(told.contains("xvfb-run -a quivlo-bingo")) << told.toStdString();
  }
}

TEST_F(ProgramStart, OnAPlatformThatNeedsNoDisplayComesUpWithoutOne) {
  for (const Start& how : std::vector<Start>{
           {"QT_QPA_PLATFORM=offscreen", {}, {"QT_QPA_PLATFORM=offscreen"}},
           {"QT_QPA_PLATFORM=offscreen and a DISPLAY with no X server", {}, {"QT_QPA_PLATFORM=offscreen", "DISPLAY=:4913"}},
           {"QT_QPA_PLATFORM=offscreen with options", {}, {"QT_QPA_PLATFORM=offscreen:fontengine=freetype"}},
           {"-platform offscreen", {"-platform", "offscreen"}, {}},
           {"--platform offscreen", {"--platform", "offscreen"}, {}},
       }) {
    expectComesUp(how);
  }
}

// X is first in the list and there is none: Qt goes on to offscreen, and
// what it said about X while starting is still told.
TEST_F(ProgramStart, ComesUpOnTheNextPlatformInTheListAndPassesOnWhatQtSaid) {
  const QString told = expectComesUp({"QT_QPA_PLATFORM=xcb;offscreen", {}, {"QT_QPA_PLATFORM=xcb;offscreen"}});
  EXPECT_TRUE(told.contains("could not connect to display")) << told.toStdString();
}

// Run under a bare X server (xvfb-run, no other client): the display it
// names must not be refused.
using ProgramStartOnX = ProgramStart;

TEST_F(ProgramStartOnX, ShowsItsWindowsOnTheXDisplayItIsGiven) {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) GTEST_SKIP() << "no X server to start the program on";
  for (const Start& how : std::vector<Start>{
           {"DISPLAY", {}, {"DISPLAY=" + display}},
           {"-display over a DISPLAY with no X server", {"-display", display}, {"DISPLAY=:4913"}},
           {"QT_QPA_PLATFORM=xcb", {}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}},
       }) {
    expectComesUp(how);
  }
}

// Each start comes right after the last one left, while the server resets
// for having lost its only client.
TEST_F(ProgramStartOnX, ComesUpEachTimeWhenStartedRightAfterTheLastOneLeft) {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) GTEST_SKIP() << "no X server to start the program on";
  for (int run = 1; run <= 5; ++run) {
    SCOPED_TRACE(testing::Message() << "start " << run);
    expectComesUp({"DISPLAY", {}, {"DISPLAY=" + display}});
  }
}

}  // namespace
