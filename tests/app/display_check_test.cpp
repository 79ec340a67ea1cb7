#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cstring>
#include <vector>

#include "app/private_x_server.h"
#include "app/program_start.h"

// The built program, started as a user would start it, with and without a
// display to show its windows on.

namespace {

// Does `what` (bind or connect) with a fresh socket on the socket file at
// `path`; whether it went through.
template <class Step>
bool onUnixSocket(const QString& path, Step what) {
  const QByteArray name = path.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()) + 1);
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (socketFd < 0) return false;
  const bool done = what(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketFd);
  return done;
}

// A socket file such as a compositor that has gone leaves behind: it is
// there, and refuses every connection.
bool leaveSocketBehind(const QString& path) { return onUnixSocket(path, ::bind); }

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
  };
  for (const Start& how : starts) {
    const QString told = expectEndsWithOneLine(how);
    EXPECT_TRUE(told.contains("xvfb-run -a quivlo-bingo")) << told.toStdString();
  }
}

// Nothing to look for ahead of Qt, and Qt cannot start: the line says why,
// in Qt's words.
TEST_F(ProgramStart, WhenQtCannotStartSaysWhyOnOneLineAndEndsWithStatus1) {
  const QString noFramebuffer = folder() + "/no-framebuffer";
  struct Failure {
    Start how;
    QString reason;
  };
  for (const Failure& failure : std::vector<Failure>{
           {{"a platform Qt does not have", {}, {"QT_QPA_PLATFORM=nosuchplatform"}}, "\"nosuchplatform\""},
           // Qt starts, with no screen.
           {{"linuxfb with no framebuffer", {}, {"QT_QPA_PLATFORM=linuxfb:fb=" + noFramebuffer}}, noFramebuffer},
       }) {
    SCOPED_TRACE(failure.how.what);
    const QString told = expectEndsWithOneLine(failure.how);
    EXPECT_TRUE(told.startsWith("quivlo-bingo: ")) << told.toStdString();
    EXPECT_TRUE(told.contains(failure.reason)) << told.toStdString();
    EXPECT_FALSE(told.contains("xvfb-run")) << told.toStdString();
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

// On an X server of the test's own, whose key file is the test's.
class ProgramStartOnItsOwnX : public ProgramStart {
 protected:
  void SetUp() override {
    ProgramStart::SetUp();
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "no Xvfb to start";
  }

  static QStringList on(const PrivateXServer& server, const QString& keyFile) {
    return {"DISPLAY=" + server.display(), "XAUTHORITY=" + keyFile};
  }
};

// As under sudo, or from another user's terminal.
TEST_F(ProgramStartOnItsOwnX, AServerThatTurnsItAwayIsToldOnceWithItsReason) {
  PrivateXServer server;
  ASSERT_TRUE(server.start(folder()));
  const QString wrongKey = folder() + "/wrong-key";
  ASSERT_TRUE(PrivateXServer::writeKeyFile(wrongKey, PrivateXServer::freshKey()));
  struct Refusal {
    const char* what;
    QString keyFile;
    const char* reason;  // Xvfb's words
  };
  for (const Refusal& refusal : std::vector<Refusal>{
           {"no key", folder() + "/no-key", "Authorization required"},
           {"a wrong key", wrongKey, "Invalid MIT-MAGIC-COOKIE-1 key"},
       }) {
    SCOPED_TRACE(refusal.what);
    const QString told = expectEndsWithOneLine({refusal.what, {}, on(server, refusal.keyFile)});
    EXPECT_TRUE(told.contains("X display " + server.display() + " refused")) << told.toStdString();
    EXPECT_EQ(told.count(refusal.reason), 1) << told.toStdString();
  }
}

TEST_F(ProgramStartOnItsOwnX, AStoppedServerIsToldAsOneThatDoesNotAnswer) {
  PrivateXServer server;
  ASSERT_TRUE(server.start(folder()));
  server.pause();
  const QString told = expectEndsWithOneLine({"a stopped server", {}, on(server, server.keyFile())});
  EXPECT_TRUE(told.contains("X display " + server.display() + " did not answer")) << told.toStdString();
}

// Such a server ends when its last client leaves: the check's connection is
// kept until Qt has its own.
TEST_F(ProgramStartOnItsOwnX, ComesUpOnAServerThatEndsWithItsLastClient) {
  PrivateXServer server;
  ASSERT_TRUE(server.start(folder(), {"-terminate"}));
  expectComesUp({"Xvfb -terminate", {}, on(server, server.keyFile())});
}

// A Wayland desktop of the test's own: weston with no screen, its socket
// "wayland-0" (the name Wayland programs take when WAYLAND_DISPLAY is unset)
// in the program's runtime folder. It gives no X display of itself.
class PrivateCompositor {
 public:
  bool start(const QString& folder, const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    weston_.setProcessEnvironment(environment);
    weston_.setStandardOutputFile(QProcess::nullDevice());
    weston_.setStandardErrorFile(folder + "/weston.log");
    // Ends with the test, also when the test dies.
    weston_.setChildProcessModifier(endingWithTheTest(SIGTERM));
    weston_.start(QStandardPaths::findExecutable("weston"),
                  {"--backend=headless-backend.so", "--socket=" + socketName(), "--no-config", "--idle-time=0"});
    // Up once its socket takes connections.
    const QString path = runtimeFolder + '/' + socketName();
    const QDeadlineTimer deadline(30000);
    while (weston_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
      if (answers(path)) return true;
      weston_.waitForFinished(50);
    }
    return false;
  }
  ~PrivateCompositor() {
    if (weston_.state() == QProcess::NotRunning) return;
    // Its own clients (the panel, the keyboard) end with it.
    weston_.terminate();
    if (!weston_.waitForFinished(30000)) {
      weston_.kill();
      weston_.waitForFinished();
    }
  }

  static QString socketName() { return QStringLiteral("wayland-0"); }

 private:
  static bool answers(const QString& path) { return onUnixSocket(path, ::connect); }

  QProcess weston_;
};

class ProgramStartInAWaylandSession : public ProgramStart {
 protected:
  void SetUp() override {
    ProgramStart::SetUp();
    if (QStandardPaths::findExecutable("weston").isEmpty()) GTEST_SKIP() << "no weston to start";
    ASSERT_TRUE(compositor_.start(folder(), runtimeFolder()));
  }

  static QStringList session() {
    return {"WAYLAND_DISPLAY=" + PrivateCompositor::socketName(), "XDG_SESSION_TYPE=wayland"};
  }

 private:
  PrivateCompositor compositor_;
};

// Qt would try its Wayland plugin, which Debian's Qt leaves out: the line
// says what to install instead.
TEST_F(ProgramStartInAWaylandSession, WithoutAnXDisplaySaysToInstallXwayland) {
  for (const Start& how : std::vector<Start>{
           {"WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland", {}, session()},
           {"WAYLAND_DISPLAY alone", {}, {"WAYLAND_DISPLAY=" + PrivateCompositor::socketName()}},
           {"XDG_SESSION_TYPE=wayland alone", {}, {"XDG_SESSION_TYPE=wayland"}},
           {"a DISPLAY with no X server", {}, session() + QStringList{"DISPLAY=:4913"}},
       }) {
    const QString told = expectEndsWithOneLine(how);
    EXPECT_TRUE(told.contains("apt-get install xwayland")) << told.toStdString();
    EXPECT_FALSE(told.contains("plugin")) << told.toStdString();
  }
}

// As on a Wayland desktop with Xwayland: the windows go on X, and the
// program says nothing about Qt's Wayland plugin or anything else.
TEST_F(ProgramStartInAWaylandSession, WithXwaylandShowsItsWindowsOnXWithoutAWord) {
  if (QStandardPaths::findExecutable("Xwayland").isEmpty()) GTEST_SKIP() << "no Xwayland to start";
  PrivateXServer xwayland;
  ASSERT_TRUE(xwayland.startOnWayland(folder(), runtimeFolder(), PrivateCompositor::socketName()));
  const QStringList x{"DISPLAY=" + xwayland.display(), "XAUTHORITY=" + xwayland.keyFile()};
  for (const Start& how : std::vector<Start>{
           {"DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland", {}, session() + x},
           {"DISPLAY and XDG_SESSION_TYPE=wayland", {}, x + QStringList{"XDG_SESSION_TYPE=wayland"}},
       }) {
    // The sound driver the test gives it says that it writes into a file.
    QStringList told = expectComesUp(how).split('\n', Qt::SkipEmptyParts);
    told.removeIf([](const QString& line) { return line.startsWith("CRITICAL: ") && line.contains("SDL disk"); });
    told.removeIf([](const QString& line) { return line.startsWith("CRITICAL:  Writing to file ["); });
    EXPECT_EQ(told.join('\n').toStdString(), "") << how.what;
  }
}

// A platform the user chose is Qt's to start, with no word about Xwayland.
TEST_F(ProgramStartInAWaylandSession, APlatformTheUserChoseIsLeftAlone) {
  for (const Start& how : std::vector<Start>{
           {"QT_QPA_PLATFORM=offscreen", {}, session() + QStringList{"QT_QPA_PLATFORM=offscreen"}},
           {"-platform offscreen", {"-platform", "offscreen"}, session()},
       }) {
    expectComesUp(how);
  }
  const QString told =
      expectEndsWithOneLine({"a platform Qt does not have", {}, session() + QStringList{"QT_QPA_PLATFORM=nosuch"}});
  EXPECT_TRUE(told.contains("\"nosuch\"")) << told.toStdString();
  EXPECT_FALSE(told.contains("xwayland", Qt::CaseInsensitive)) << told.toStdString();
}

}  // namespace
