/*
 * Starts the built program as a child process in an environment the fixture controls. Display and
 * session variables are not inherited from the test, SDL writes sound to a file in a temporary
 * folder, and SetUp creates a private runtime folder. expectComesUp and expectEndsWithOneLine both
 * go through start. The first checks that the program is still running after its sound file
 * appears; the second checks that it exits by itself with status 1 and one line on stderr.
 */
#include "app/program_start.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

// The returned function runs in the child between fork and exec; prctl asks the kernel to send
// `signal` once the parent dies. If the parent is already gone, the child has been reparented,
// getppid returns 1, and the child exits at once.
std::function<void()> endingWithTheTest(int signal) {
  return [signal] {
    ::prctl(PR_SET_PDEATHSIG, signal);
    // The test may have ended already.
    if (::getppid() == 1) ::_exit(1);
  };
}

void ProgramStart::SetUp() {
  // program() reads QUIVLO_BINGO; without it nothing can be started.
  ASSERT_FALSE(program().isEmpty()) << "QUIVLO_BINGO names the program to start";
  ASSERT_TRUE(folder_.isValid());
  // The program's runtime folder (where Wayland displays are looked for)
  // is the test's own, so no display of the computer's is found or touched.
  ASSERT_TRUE(QDir(folder_.path()).mkdir("runtime"));
  // Owner-only access (0700), as XDG_RUNTIME_DIR requires of its folder.
  ASSERT_TRUE(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QString ProgramStart::start(QProcess& process, const Start& how) {
  // starts_ is increased first, so the first start uses sound-1.raw, the second sound-2.raw, and
  // no start sees an earlier start's file.
  const QString soundFile = folder_.filePath(QStringLiteral("sound-%1.raw").arg(++starts_));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  environment.insert("SDL_AUDIODRIVER", "disk");
  environment.insert("SDL_DISKAUDIOFILE", soundFile);
  environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
  // These settings are applied after the fixed ones, so a test can override or remove any of them.
  // Only the first '=' splits, so "A=b=c" sets A to "b=c".
  for (const QString& setting : how.environment) {
    if (setting.contains('=')) environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    else environment.remove(setting);
  }
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier(endingWithTheTest(SIGKILL));
  process.start(program(), how.arguments);
  return soundFile;
}

QString ProgramStart::expectComesUp(const Start& how) {
  SCOPED_TRACE(how.what);
  QProcess process;
  const QString soundFile = start(process, how);
  if (!process.waitForStarted()) {
    ADD_FAILURE() << process.errorString().toStdString();
    return {};
  }
  const QDeadlineTimer menuDeadline(20000);
  // The sound file appearing is the sign that the menu is up. The loop polls every 50 ms for up to
  // 20 s and stops early if the program exits.
  while (!QFileInfo::exists(soundFile) && process.state() == QProcess::Running && !menuDeadline.hasExpired()) {
    process.waitForFinished(50);
  }
  const bool menuShown = QFileInfo::exists(soundFile);
  // Once the menu is up the program gets one more second; exiting within it counts as ending by
  // itself.
  const bool endedByItself = process.state() != QProcess::Running || process.waitForFinished(1000);
  const QString told = QString::fromLocal8Bit(process.readAllStandardError());
  EXPECT_TRUE(menuShown) << "no menu within 20 s: " << told.toStdString();
  EXPECT_FALSE(endedByItself) << "ended by itself with " << process.exitCode() << ": " << told.toStdString();
  // SIGTERM goes first, then SIGKILL if the program is still there after 5 s.
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
  }
  return told;
}

QString ProgramStart::expectEndsWithOneLine(const Start& how) {
  SCOPED_TRACE(how.what);
  QProcess process;
  start(process, how);
  // A program still running after 60 s is killed and counts as a failure.
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "still running after 60 s";
    process.kill();
    process.waitForFinished();
    return {};
  }
  const QString told = QString::fromLocal8Bit(process.readAllStandardError());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by a signal: " << told.toStdString();
  EXPECT_EQ(process.exitCode(), 1) << told.toStdString();
  // Exactly one newline, and that one at the end, means a single line of message.
  EXPECT_EQ(told.count('\n'), 1) << told.toStdString();
  EXPECT_TRUE(told.endsWith('\n')) << told.toStdString();
  EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
  return told;
}
