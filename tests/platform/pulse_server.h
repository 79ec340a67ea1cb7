#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <optional>
#include <QByteArray>
#include <vector>

namespace sound_test {

// A PulseAudio server of its own, in a temporary folder: one null sink whose
// monitor is recorded, on a socket that stays the same when the server is
// ended and started again. While it exists, this process and the programs
// it starts are clients of that socket alone (no server is spawned for
// them, and nothing of the computer's is read or written).
class PulseServer {
 public:
  // Monitor recordings are in this rate, mono, 16 bit.
  static constexpr int kRate = 22050;

  PulseServer();
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // Whether pulseaudio and its tools are installed, and the folder was made.
  static bool available();

  // Starts the server, a stream of silence that keeps its sink running,
  // and the recorder of the sink's monitor (all but the server left out
  // when not `recorded`); true once all are connected.
  bool start(bool recorded = true);
  // Ends the server with `signal` (the recorder goes with it).
  void end(int signal);
  bool running() const { return server_.state() == QProcess::Running; }
  qint64 pid() const { return server_.processId(); }

  // The indexes of the playback streams on the sink (but the server's own
  // stream of silence); nullopt when the server did not answer.
  std::optional<std::vector<int>> streams() const;

  // Samples within a small tolerance of `value` in everything recorded so
  // far (the server's resampling keeps a constant value within it).
  int samplesOf(std::int16_t value) const;

  // Runs Qt's events until `done` or the deadline; true when done.
  static bool waitUntil(const std::function<bool()>& done, int deadlineMs);

  QString path(const QString& name) const { return dir_.filePath(name); }
  // The file the recorder is writing now (raw samples, growing as they come).
  QString recording() const { return path(QString("recording%1.raw").arg(recordings_)); }
  // The server's lines on stderr.
  QString log() const;

 private:
  bool startSilence();
  bool startRecorder();
  void stopClients();

  QTemporaryDir dir_;
  QProcess server_;
  QProcess silence_;
  std::optional<int> silenceStream_;
  QProcess recorder_;
  int recordings_ = 0;
  struct Saved {
    QByteArray name;
    std::optional<QByteArray> value;
  };
  std::vector<Saved> savedEnvironment_;
};

}  // namespace sound_test
