/*
 * Runs Xvfb or Xwayland as a child process for tests, both through launch. launch writes a fresh
 * key to a key file in the given folder and starts the server with that file as its -auth file and
 * TCP listening off. It then reads the display number the server chose from the server's stdout.
 * The server is tied to the test's process through endingWithTheTest, and pause, resume and end
 * signal it by its process id.
 */
#include "app/private_x_server.h"

#include <signal.h>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "app/program_start.h"

bool PrivateXServer::start(const QString& folder, const QStringList& more) {
  // Xvfb gets one 1280x1024 screen at depth 24; the `more` options are appended after these.
  return launch("Xvfb", folder, QStringList{"-screen", "0", "1280x1024x24"} + more);
}

bool PrivateXServer::startOnWayland(const QString& folder, const QString& runtimeFolder,
                                    const QString& waylandDisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // DISPLAY is removed and the runtime folder and Wayland socket name are put in, so the Wayland
  // display Xwayland is given comes from the arguments, not from the test's environment.
  environment.remove("DISPLAY");
  environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
  environment.insert("WAYLAND_DISPLAY", waylandDisplay);
  server_.setProcessEnvironment(environment);
  return launch("Xwayland", folder, {});
}

bool PrivateXServer::launch(const QString& program, const QString& folder, const QStringList& arguments) {
  const QString server = QStandardPaths::findExecutable(program);
  keyFile_ = QDir(folder).filePath("xkey");
  key_ = freshKey();
  // The key and the key-file path are set before this check, so they hold values even when the
  // server is not found or the file cannot be written. Either failure returns false without
  // starting anything.
  if (server.isEmpty() || !writeKeyFile(keyFile_, key_)) return false;
  server_.setStandardErrorFile(QDir(folder).filePath(program.toLower() + ".log"));
  // On SIGTERM the server takes its socket and lock file away.
  server_.setChildProcessModifier(endingWithTheTest(SIGTERM));
  // The server writes the display number it took on its stdout, then takes
  // clients.
  server_.start(server, QStringList{"-displayfd", "1", "-nolisten", "tcp", "-auth", keyFile_} + arguments);
  // Waits at most 30 s, polling every 100 ms, for a full line, and stops early if the server has
  // exited. An empty line, whether from an exit or a timeout, means failure.
  const QDeadlineTimer deadline(30000);
  while (!server_.canReadLine() && server_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
    server_.waitForReadyRead(100);
  }
  const QByteArray number = server_.readLine().trimmed();
  if (number.isEmpty()) return false;
  // A line reading 3 gives the display name ":3".
  display_ = ':' + QString::fromLatin1(number);
  return true;
}

// SIGSTOP halts the server without ending it; resume sends SIGCONT to the same pid.
void PrivateXServer::pause() { kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }

void PrivateXServer::resume() { kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

void PrivateXServer::end() {
  if (server_.state() == QProcess::NotRunning) return;
  // A stopped process does not act on SIGTERM until it is continued, so the server is resumed
  // first.
  resume();
  // On SIGTERM the server takes its socket and lock file away.
  server_.terminate();
  // If the server has not exited 30 s after SIGTERM, it is killed and waited for again.
  if (!server_.waitForFinished(30000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

bool PrivateXServer::writeKeyFile(const QString& path, const QByteArray& key) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // One Xauthority entry: family "any" with no address and no display
  // number, so that it serves whichever number the server takes.
  QDataStream out(&file);
  out.setByteOrder(QDataStream::BigEndian);
  // Every field is written big-endian, and lengths are 16 bits.
  out << quint16{0xffff} << quint16{0} << quint16{0};
  const QByteArray name = "MIT-MAGIC-COOKIE-1";
  // The auth name and then the key follow as length-prefixed byte strings: 18 and the 18 name
  // bytes, then 16 and the 16 key bytes for a fresh key.
  out << static_cast<quint16>(name.size());
  out.writeRawData(name.constData(), static_cast<int>(name.size()));
  out << static_cast<quint16>(key.size());
  out.writeRawData(key.constData(), static_cast<int>(key.size()));
  // Success needs the stream and the flush both to report no error.
  return out.status() == QDataStream::Ok && file.flush();
}

QByteArray PrivateXServer::freshKey() {
  QByteArray key(16, '\0');
  // Four 32-bit words from the system generator fill the 16 bytes.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), 4);
  return key;
}
