#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// The built program (QUIVLO_BINGO names it), started as a user would start it.

struct Start {
  const char* what;
  QStringList arguments;
  // NAME=VALUE, set on top of the test's environment less DISPLAY,
  // WAYLAND_DISPLAY, XDG_SESSION_TYPE and QT_QPA_PLATFORM; a NAME alone is
  // taken away.
  QStringList environment;
};

// For a process the test starts (QProcess::setChildProcessModifier): the
// kernel sends it `signal` when the test's process ends, even by a crash.
std::function<void()> endingWithTheTest(int signal);

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override;

  static QString program() { return qEnvironmentVariable("QUIVLO_BINGO"); }

  QString folder() const { return folder_.path(); }
  QString runtimeFolder() const { return folder_.filePath("runtime"); }

  // Returns the file that SDL's disk driver makes once the program opens its
  // sound device, which it does as soon as its menu is shown and its event
  // loop runs. No start plays on the computer's own sound device.
  QString start(QProcess& process, const Start& how);

  // The program shows its menu and is still running a moment later, then is
  // ended by the test. Returns what it wrote on stderr.
  QString expectComesUp(const Start& how);

  // The program ends by itself with status 1 and one line on stderr, which
  // is returned.
  QString expectEndsWithOneLine(const Start& how);

 private:
  QTemporaryDir folder_;
  int starts_ = 0;
};
