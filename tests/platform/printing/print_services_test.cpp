// The tests' own print scheduler keeps to its folder and dies with the test
// that started it, however that ends, so that no test leaves a scheduler
// running or writes a file of the computer's.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "print_services.h"

using namespace cards_testing;

namespace {

bool haveCupsd() { return !QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"}).isEmpty(); }

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(APrivateScheduler, WritesItsPrintcapInItsOwnFolderOnly) {
  if (!haveCupsd()) GTEST_SKIP() << "cupsd is not installed";
  PrivateScheduler scheduler;
  ASSERT_TRUE(scheduler.running());
  const QByteArray queue = "QuivloPrintcapCheck";
  ASSERT_TRUE(scheduler.addQueue(QString::fromLatin1(queue)));
  // The scheduler writes its files as soon as they change, on its own time.
  const QString printcap = scheduler.printcap();
  QFileSystemWatcher watcher({QFileInfo(printcap).path()});
  QEventLoop changed;
  QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &changed, &QEventLoop::quit);
  QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &changed, &QEventLoop::quit);
  QTimer timeUp;
  timeUp.setSingleShot(true);
  QObject::connect(&timeUp, &QTimer::timeout, &changed, &QEventLoop::quit);
  timeUp.start(20000);
  while (!contentsOf(printcap).contains(queue) && timeUp.isActive()) {
    if (QFile::exists(printcap) && !watcher.files().contains(printcap)) watcher.addPath(printcap);
    changed.exec();
  }
  EXPECT_TRUE(contentsOf(scheduler.printcap()).contains(queue)) << scheduler.printcap().toStdString();
  // Where a scheduler keeps its printcap unless told otherwise.
  for (const char* computers : {"/etc/printcap", "/run/cups/printcap"})
    EXPECT_FALSE(contentsOf(QString::fromLatin1(computers)).contains(queue)) << computers;
}

// Run only as the child of the next test: starts a scheduler, tells its
// process id, and waits until the parent ends it or goes.
TEST(APrivateScheduler, DISABLED_StartedForAnotherProcess) {
  PrivateScheduler scheduler;
  std::printf("cupsd %lld\n", scheduler.running() ? static_cast<long long>(scheduler.processId()) : 0LL);
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
}

TEST(APrivateScheduler, DiesWithTheProcessThatStartedItEvenWhenThatIsKilled) {
  if (!haveCupsd()) GTEST_SKIP() << "cupsd is not installed";
  // The child's scheduler folder goes in here, and with it.
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TMPDIR"), temporary.path());
  // The child runs its one test, whatever shard the parent is.
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=APrivateScheduler.DISABLED_StartedForAnotherProcess"),
               QStringLiteral("--gtest_also_run_disabled_tests")});
  ASSERT_TRUE(child.waitForStarted(30000));
  qint64 cupsd = -1;
  const QDeadlineTimer deadline(60000);
  QByteArray output;
  while (cupsd < 0 && !deadline.hasExpired() && child.state() == QProcess::Running) {
    child.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
    output += child.readAllStandardOutput();
    for (const QByteArray& line : output.split('\n'))
      if (line.startsWith("cupsd ")) cupsd = line.mid(6).trimmed().toLongLong();
  }
  ASSERT_GT(cupsd, 0) << output.toStdString();
  // Held open before the child dies, so that it is the same process however
  // soon its id is reused.
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(cupsd), 0));
  ASSERT_GE(pidfd, 0);
  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  EXPECT_TRUE(child.waitForFinished(30000));
  pollfd ended{pidfd, POLLIN, 0};
  const bool gone = ::poll(&ended, 1, 20000) == 1;
  EXPECT_TRUE(gone) << "the scheduler outlived the process that started it";
  if (!gone) {
    ::kill(static_cast<pid_t>(cupsd), SIGKILL);
    ::poll(&ended, 1, 20000);
  }
  ::close(pidfd);
}

}  // namespace
