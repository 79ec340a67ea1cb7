/*
 * Runs a private PulseAudio server for tests, inside a temporary folder. The constructor writes
 * the client and ALSA configuration files there and points the environment at the folder, saving
 * the old values; the destructor kills the server and restores them. start() launches the server,
 * waits until pactl answers, and then, if asked, starts a silence stream and a recorder of the
 * sink's monitor. streams() and samplesOf() read back what the server lists and what was recorded.
 */
#include "pulse_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>

namespace sound_test {
namespace {

// Used as the time limit for every start, answer and shutdown wait below.
constexpr int kStartMs = 20000;

// Ended by the kernel when this process ends, even by a crash.
void endWithParent() {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that already exited left this child with pid 1 as its parent, so the death signal
  // would never come; the child exits at once.
  if (::getppid() == 1) ::_exit(1);
}

}  // namespace

PulseServer::PulseServer() {
  const QString home = dir_.filePath("home");
  QFile client(dir_.filePath("client.conf"));
  if (client.open(QIODevice::WriteOnly)) client.write("autospawn = no\n");
  // ALSA's own configuration, empty: a sound card of the computer's is
  // never opened in the server's place.
  QFile alsa(dir_.filePath("alsa.conf"));
  if (alsa.open(QIODevice::WriteOnly)) alsa.close();
  // Everything the server and its clients look for or leave behind is in
  // the folder; the programs started inherit the same environment.
  const std::pair<const char*, QString> variables[] = {
      {"HOME", home},
      {"XDG_CONFIG_HOME", home + "/.config"},
      {"PULSE_RUNTIME_PATH", dir_.filePath("runtime")},
      {"PULSE_STATE_PATH", dir_.filePath("state")},
      {"PULSE_SERVER", "unix:" + dir_.filePath("native")},
      {"PULSE_CLIENTCONFIG", dir_.filePath("client.conf")},
      {"PULSE_COOKIE", dir_.filePath("cookie")},
      {"ALSA_CONFIG_PATH", dir_.filePath("alsa.conf")},
  };
  for (const auto& [name, value] : variables) {
    // Keeps unset apart from set-but-empty, so the destructor can unset a variable rather than
    // leave it empty.
    savedEnvironment_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    qputenv(name, value.toLocal8Bit());
  }
  QDir().mkpath(home);
}

PulseServer::~PulseServer() {
  // The server and its clients are ended while the environment still points at the folder, and
  // before the folder goes.
  end(SIGKILL);
  for (const Saved& saved : savedEnvironment_) {
    if (saved.value) {
      qputenv(saved.name.constData(), *saved.value);
    } else {
      qunsetenv(saved.name.constData());
    }
  }
}

bool PulseServer::available() {
  for (const char* tool : {"pulseaudio", "pactl", "parecord"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
  return true;
}

bool PulseServer::start(bool recorded) {
  // Fails if the temporary folder could not be made, and never starts a second server.
  if (!dir_.isValid() || running()) return false;
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(dir_.filePath("server.log"), QIODevice::Append);
  server_.setChildProcessModifier(endWithParent);
  // Only the modules named here: a sink that plays into nothing and the
  // socket the clients are told of. Root needs no special flags for this.
  server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "--disable-shm=yes", "--log-level=error", "--log-target=stderr", "-L",
                               "module-null-sink sink_name=null rate=44100 norewinds=1", "-L",
                               "module-native-protocol-unix auth-anonymous=1 socket=" + dir_.filePath("native")});
  if (!server_.waitForStarted(kStartMs)) return false;
  // Ready once pactl gets an answer; stopping early on exit, then checking running(), turns a
  // server that died during startup into failure.
  if (!waitUntil([this] { return !running() || streams().has_value(); }, kStartMs) || !running()) return false;
  return !recorded || (startSilence() && startRecorder());
}

bool PulseServer::startSilence() {
  // A sink that starts running drops the first moments of its monitor; so
  // it is kept running by a stream of silence, not counted among streams().
  silenceStream_.reset();
  silence_.setStandardInputFile("/dev/zero");
  silence_.setStandardOutputFile(QProcess::nullDevice());
  silence_.setStandardErrorFile(dir_.filePath("silence.log"), QIODevice::Append);
  silence_.setChildProcessModifier(endWithParent);
  silence_.start("pacat", {"--playback", "--raw", "--format=s16le", "--channels=1", QString("--rate=%1").arg(kRate),
                           "--latency-msec=50", "--client-name=silence"});
  if (!silence_.waitForStarted(kStartMs)) return false;
  std::vector<int> ids;
  // Stores the list inside the predicate, so the first index seen after pacat starts is taken as
  // the silence stream.
  if (!waitUntil([&] { return !(ids = streams().value_or(std::vector<int>{})).empty(); }, kStartMs)) return false;
  silenceStream_ = ids.front();
  return true;
}

bool PulseServer::startRecorder() {
  // Each recorder writes a new file, so recordings from before a restart stay for samplesOf();
  // numbering starts at 1.
  ++recordings_;
  recorder_.setStandardOutputFile(recording());
  recorder_.setStandardErrorFile(dir_.filePath("recorder.log"), QIODevice::Append);
  recorder_.setChildProcessModifier(endWithParent);
  recorder_.start("parecord", {"--device=null.monitor", "--raw", "--format=s16le", "--channels=1",
                               QString("--rate=%1").arg(kRate), "--latency-msec=20"});
  if (!recorder_.waitForStarted(kStartMs)) return false;
  // Connected once the server lists it.
  return waitUntil(
      [this] {
        QProcess pactl;
        // A non-empty list of source outputs means the recorder has connected to the monitor.
        pactl.start("pactl", {"list", "short", "source-outputs"});
        return pactl.waitForFinished(kStartMs) && !pactl.readAllStandardOutput().trimmed().isEmpty();
      },
      kStartMs);
}

void PulseServer::stopClients() {
  for (QProcess* client : {&recorder_, &silence_}) {
    if (client->state() == QProcess::NotRunning) continue;
    client->terminate();
    if (!client->waitForFinished(kStartMs)) {
      client->kill();
      client->waitForFinished(kStartMs);
    }
  }
}

void PulseServer::end(int signal) {
  if (running()) {
    ::kill(static_cast<pid_t>(server_.processId()), signal);
    if (!server_.waitForFinished(kStartMs)) {
      server_.kill();
      server_.waitForFinished(kStartMs);
    }
  }
  // Clients are stopped whether or not the server was running.
  stopClients();
}

std::optional<std::vector<int>> PulseServer::streams() const {
  QProcess pactl;
  pactl.start("pactl", {"list", "short", "sink-inputs"});
  if (!pactl.waitForFinished(kStartMs) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
    return std::nullopt;
  std::vector<int> ids;
  for (const QByteArray& line : pactl.readAllStandardOutput().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    // The first tab-separated field is the stream index; a line that does not parse gives 0.
    const int id = line.split('\t').front().toInt();
    // While no silence stream is set, the empty optional equals no index, so every stream is kept.
    if (id != silenceStream_) ids.push_back(id);
  }
  return ids;
}

int PulseServer::samplesOf(std::int16_t value) const {
  int count = 0;
  for (int i = 1; i <= recordings_; ++i) {
    QFile file(dir_.filePath(QString("recording%1.raw").arg(i)));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray raw = file.readAll();
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    // A trailing odd byte is ignored; for a value of 8000, samples from 7936 to 8064 count.
    for (qsizetype s = 0; s < raw.size() / 2; ++s)
      if (std::abs(samples[s] - value) <= 64) ++count;
  }
  return count;
}

bool PulseServer::waitUntil(const std::function<bool()>& done, int deadlineMs) {
  const QDeadlineTimer deadline(deadlineMs);
  // done() is checked before the deadline, so a condition met just at expiry still returns true.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // Lets Qt deliver QProcess state changes, so running() stays current between polls.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
  }
  return true;
}

QString PulseServer::log() const {
  QFile file(dir_.filePath("server.log"));
  // Gives an empty string when the server has written no log.
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace sound_test
