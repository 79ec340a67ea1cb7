#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// An X server of the test's own (Xvfb, or Xwayland as a Wayland desktop
// gives it), on a display number it finds free itself. Its only way in is
// the key in a key file in the test's folder, so no display of the
// computer's is touched and no client of the computer's gets in. Its socket
// and lock go with it when it is ended, or when the object goes.
class PrivateXServer {
 public:
  // Starts an Xvfb with a fresh key in `folder`/xkey and waits until it
  // takes clients. `more` goes on Xvfb's command line.
  bool start(const QString& folder, const QStringList& more = {});
  // The same with Xwayland, in a window of the Wayland compositor whose
  // socket `waylandDisplay` names in `runtimeFolder`.
  bool startOnWayland(const QString& folder, const QString& runtimeFolder, const QString& waylandDisplay);
  ~PrivateXServer() { end(); }

  QString display() const { return display_; }
  // For XAUTHORITY: a file that holds the server's key.
  QString keyFile() const { return keyFile_; }
  QByteArray key() const { return key_; }
  bool running() { return server_.state() == QProcess::Running; }

  // As a server does that was stopped (SIGSTOP) and goes on (SIGCONT).
  void pause();
  void resume();
  // Ends it as at a logout, and waits until it has gone.
  void end();

  // A key file that holds `key` for every display.
  static bool writeKeyFile(const QString& path, const QByteArray& key);
  // 16 random bytes, as an MIT-MAGIC-COOKIE-1 key.
  static QByteArray freshKey();

 private:
  bool launch(const QString& program, const QString& folder, const QStringList& arguments);

  QProcess server_;
  QString display_;
  QString keyFile_;
  QByteArray key_;
};
