#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

// The built program, started as a user would start it, with and without a
// display to show its windows on.

namespace {

struct Start {
  const char* what;
  QStringList arguments;
  // NAME=VALUE, set on top of the test's environment less DISPLAY,
  // WAYLAND_DISPLAY and QT_QPA_PLATFORM.
  QStringList environment;
};

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(program().isEmpty()) << "QUIVLO_BINGO names the program to start";
    ASSERT_TRUE(folder_.isValid());
    // The program's runtime folder (where Wayland displays are looked for)
    // is the test's own, so no display of the computer's is found or touched.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("runtime"));
    ASSERT_TRUE(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  static QString program() { return qEnvironmentVariable("QUIVLO_BINGO"); }

  QString runtimeFolder() const { return folder_.filePath("runtime"); }

  // Returns the file that SDL's disk driver makes once the program opens its
  // sound device, which it does as soon as its menu is shown and its event
  // loop runs. No start plays on the computer's own sound device.
  QString start(QProcess& process, const Start& how) {
    const QString soundFile = folder_.filePath(QStringLiteral("sound-%1.raw").arg(++starts_));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("SDL_AUDIODRIVER", "disk");
    environment.insert("SDL_DISKAUDIOFILE", soundFile);
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
    for (const QString& setting : how.environment) {
      environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    process.setProcessEnvironment(environment);
    process.start(program(), how.arguments);
    return soundFile;
  }

  // The program shows its menu and is still running a moment later, then is
  // ended by the test. Returns what it wrote on stderr.
  QString expectComesUp(const Start& how) {
    SCOPED_TRACE(how.what);
    QProcess process;
    const QString soundFile = start(process, how);
    if (!process.waitForStarted()) {
      ADD_FAILURE() << process.errorString().toStdString();
      return {};
    }
    const QDeadlineTimer menuDeadline(20000);
    while (!QFileInfo::exists(soundFile) && process.state() == QProcess::Running && !menuDeadline.hasExpired()) {
      process.waitForFinished(50);
    }
    const bool menuShown = QFileInfo::exists(soundFile);
    const bool endedByItself = process.state() != QProcess::Running || process.waitForFinished(1000);
    const QString told = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(menuShown) << "no menu within 20 s: " << told.toStdString();
    EXPECT_FALSE(endedByItself) << "ended by itself with " << process.exitCode() << ": " << told.toStdString();
    process.terminate();
    if (!process.waitForFinished(5000)) {
      process.kill();
      process.waitForFinished();
    }
    return told;
  }

  // A socket file such as a compositor that has gone leaves behind: it is
  // there, and refuses every connection.
  static bool leaveSocketBehind(const QString& path) {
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

 private:
  QTemporaryDir folder_;
  int starts_ = 0;
};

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
    SCOPED_TRACE(how.what);
    QProcess process;
    start(process, how);
    ASSERT_TRUE(process.waitForFinished(30000)) << "still running";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by a signal";
    EXPECT_EQ(process.exitCode(), 1);
    const QString told = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(told.count('\n'), 1) << told.toStdString();
    EXPECT_TRUE(told.endsWith('\n')) << told.toStdString();
    EXPECT_TRUE(told.contains("xvfb-run -a quivlo-bingo")) << told.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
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
