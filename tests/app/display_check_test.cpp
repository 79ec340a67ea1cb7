#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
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
  }

  static QString program() { return qEnvironmentVariable("QUIVLO_BINGO"); }

  static void start(QProcess& process, const Start& how) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    for (const QString& setting : how.environment) {
      environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    process.setProcessEnvironment(environment);
    process.start(program(), how.arguments);
  }

  // A program that has found its display is still up well after it started;
  // one that has not is gone by then.
  static void expectKeepsRunning(const std::vector<Start>& starts) {
    for (const Start& how : starts) {
      SCOPED_TRACE(how.what);
      QProcess process;
      start(process, how);
      ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
      EXPECT_FALSE(process.waitForFinished(1500))
          << "ended with " << process.exitCode() << ": " << process.readAllStandardError().toStdString();
      process.kill();
      process.waitForFinished();
    }
  }
};

TEST_F(ProgramStart, WithoutADisplaySaysSoOnOneLineAndEndsWithStatus1) {
  const std::vector<Start> starts = {
      {"no DISPLAY", {}, {}},
      {"an empty DISPLAY", {}, {"DISPLAY="}},
      {"a DISPLAY with no X server", {}, {"DISPLAY=:4913"}},
      // Qt takes no "-platform=NAME", so it leaves the choice to Qt's default.
      {"-platform=offscreen", {"-platform=offscreen"}, {}},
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

TEST_F(ProgramStart, OnAPlatformTheUserChoseLooksForNoDisplay) {
  expectKeepsRunning({
      {"QT_QPA_PLATFORM=offscreen", {}, {"QT_QPA_PLATFORM=offscreen"}},
      {"QT_QPA_PLATFORM=offscreen and a DISPLAY with no X server", {}, {"QT_QPA_PLATFORM=offscreen", "DISPLAY=:4913"}},
      {"-platform offscreen", {"-platform", "offscreen"}, {}},
      {"--platform offscreen", {"--platform", "offscreen"}, {}},
  });
}

// Run under an X server (xvfb-run): the display it names must not be refused.
using ProgramStartOnX = ProgramStart;

TEST_F(ProgramStartOnX, ShowsItsWindowsOnTheXDisplayItIsGiven) {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) GTEST_SKIP() << "no X server to start the program on";
  expectKeepsRunning({
      {"DISPLAY", {}, {"DISPLAY=" + display}},
      {"-display over a DISPLAY with no X server", {"-display", display}, {"DISPLAY=:4913"}},
  });
}

}  // namespace
