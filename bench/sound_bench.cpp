// The sound device's lifetime on a PulseAudio server of the bench's own:
// the time from a click on the letter caller's call button to its first
// sound on the server's sink, with the device still open from the last
// sound and with the device let go; what a quiet program and its server
// cost with the device held (as the program did before it let the device
// go) and let go; and what a call costs with no sound at all.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/choose_bingo_game.h"
#include "bench_support.h"
#include "letter_caller/bingo90.h"
#include "platform/forms.h"
#include "platform/sound.h"
#include "pulse_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sound_test::PulseServer;

constexpr int kClicks = 12;
constexpr int kWaitMs = 20000;
constexpr std::chrono::milliseconds kHeldForever = 24h;
// Short, so the bench does not wait the program's seconds; closing and
// opening are the same whatever the time.
constexpr std::chrono::milliseconds kLetGoAtOnce = 300ms;

Bingo90& openCaller() {
  platform::Forms::reset();
  bench::settle();
  platform::Forms::show<ChooseBingoGame>().UpperCaseLetters_Click();
  return *platform::Forms::find<Bingo90>();
}

// Follows the recording of the sink's monitor as it grows.
class Listener {
 public:
  explicit Listener(const QString& path) : file_(path) { file_.open(QIODevice::ReadOnly); }

  // Skips what was recorded so far.
  void catchUp() { file_.readAll(); }

  // Waits for the first sample of a sound; when it came.
  std::optional<Clock::time_point> firstSound() {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (Clock::now() < deadline) {
      const QByteArray raw = file_.readAll();
      const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
      for (qsizetype i = 0; i < raw.size() / 2; ++i)
        if (samples[i] > 64 || samples[i] < -64) return Clock::now();
      QCoreApplication::processEvents();
      QThread::usleep(500);
    }
    return std::nullopt;
  }

  // Waits until the sound has ended: a quarter of a second of silence.
  void untilQuiet() {
    int quiet = 0;
    while (quiet < PulseServer::kRate / 4) {
      const QByteArray raw = file_.readAll();
      const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
      for (qsizetype i = 0; i < raw.size() / 2; ++i) quiet = (samples[i] > 64 || samples[i] < -64) ? 0 : quiet + 1;
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
  }

 private:
  QFile file_;
};

std::size_t ourStreams(const PulseServer& server) { return server.streams().value_or(std::vector<int>(99)).size(); }

// Milliseconds from each click to its first sound; the device open from the
// last sound, or let go before each click.
std::vector<double> clickToSound(PulseServer& server, bool letGo) {
  platform::setSoundService(platform::makeSdlSoundService(letGo ? kLetGoAtOnce : kHeldForever));
  Bingo90& caller = openCaller();
  Listener listener(server.recording());
  std::vector<double> delays;
  for (int click = 0; click <= kClicks; ++click) {
    if (letGo) PulseServer::waitUntil([&] { return ourStreams(server) == 0; }, kWaitMs);
    listener.catchUp();
    const Clock::time_point start = Clock::now();
    caller.CallALetterButton_Click();
    const std::optional<Clock::time_point> heard = listener.firstSound();
    if (!heard) break;
    // The first click opens the device in both cases.
    if (click > 0) delays.push_back(std::chrono::duration<double, std::milli>(*heard - start).count());
    listener.untilQuiet();
  }
  platform::Forms::reset();
  bench::settle();
  bench::silenceSound();
  return delays;
}

void BM_ClickToSound(benchmark::State& state) {
  if (!PulseServer::available()) {
    state.SkipWithError("pulseaudio, pactl and parecord are needed");
    return;
  }
  PulseServer server;
  if (!server.start()) {
    state.SkipWithError("the sound server did not start");
    return;
  }
  std::vector<double> open;
  std::vector<double> letGo;
  for (auto _ : state) {
    open = clickToSound(server, false);
    letGo = clickToSound(server, true);
    state.SetIterationTime(0.001);
  }
  const double openMedian = bench::median(open);
  const double letGoMedian = bench::median(letGo);
  state.counters["open_device_ms"] = openMedian;
  state.counters["let_go_device_ms"] = letGoMedian;
  char line[300];
  std::snprintf(line, sizeof line,
                "click to first sound on the server's sink (median of %zu and %zu clicks): device open from the last "
                "sound (as before, when it was never let go) %.1f ms, device let go %.1f ms",
                open.size(), letGo.size(), openMedian, letGoMedian);
  bench::addSummary(line);
}
BENCHMARK(BM_ClickToSound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// User and system CPU ticks of a process so far.
long ticksOf(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string field;
  long ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i)
    if (i >= 14) ticks += std::stol(field);
  return ticks;
}

struct QuietCost {
  long ownTicks = 0;
  long serverTicks = 0;
  std::size_t streams = 0;
};

constexpr int kQuietSeconds = 10;

// One sound, then quiet: the ticks of this process and of the server over
// the quiet seconds, once the device held or let go.
QuietCost quietCost(PulseServer& server, std::chrono::milliseconds letGoAfter) {
  platform::setSoundService(platform::makeSdlSoundService(letGoAfter));
  Bingo90& caller = openCaller();
  caller.CallALetterButton_Click();
  PulseServer::waitUntil([] { return false; }, 1500 + static_cast<int>(std::min(letGoAfter, 5000ms).count()));
  QuietCost cost;
  cost.streams = ourStreams(server);
  const std::string server_pid = std::to_string(server.pid());
  const long own = ticksOf("self");
  const long served = ticksOf(server_pid);
  QThread::sleep(static_cast<unsigned long>(kQuietSeconds));
  cost.ownTicks = ticksOf("self") - own;
  cost.serverTicks = ticksOf(server_pid) - served;
  platform::Forms::reset();
  bench::settle();
  bench::silenceSound();
  return cost;
}

void BM_QuietCost(benchmark::State& state) {
  if (!PulseServer::available()) {
    state.SkipWithError("pulseaudio, pactl and parecord are needed");
    return;
  }
  PulseServer server;
  if (!server.start(false)) {
    state.SkipWithError("the sound server did not start");
    return;
  }
  QuietCost held;
  QuietCost letGo;
  for (auto _ : state) {
    held = quietCost(server, kHeldForever);
    letGo = quietCost(server, kLetGoAtOnce);
    state.SetIterationTime(0.001);
  }
  state.counters["held_own_ticks"] = static_cast<double>(held.ownTicks);
  state.counters["held_server_ticks"] = static_cast<double>(held.serverTicks);
  state.counters["let_go_own_ticks"] = static_cast<double>(letGo.ownTicks);
  state.counters["let_go_server_ticks"] = static_cast<double>(letGo.serverTicks);
  char line[300];
  std::snprintf(line, sizeof line,
                "quiet for %d s after one call, CPU ticks of the program / the server and its streams: device held (as "
                "before) %ld / %ld, %zu stream; device let go %ld / %ld, %zu streams",
                kQuietSeconds, held.ownTicks, held.serverTicks, held.streams, letGo.ownTicks, letGo.serverTicks,
                letGo.streams);
  bench::addSummary(line);
}
BENCHMARK(BM_QuietCost)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double timedCall(Bingo90& caller) {
  if (caller.numcount.caption() == QStringLiteral("26")) {
    caller.UppercaseLettersONLY();
    caller.StartChosenCaseAfresh();
  }
  const Clock::time_point start = Clock::now();
  caller.CallALetterButton_Click();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  bench::settle();
  return ms;
}

// A call with no sound server and no sound card, where each call looks for
// the server again, next to a call on a sound service that plays nothing.
void BM_CallWithNoSound(benchmark::State& state) {
  PulseServer nowhere;  // its socket is never made
  std::vector<double> looking;
  std::vector<double> silent;
  for (auto _ : state) {
    platform::setSoundService(platform::makeSdlSoundService());
    Bingo90& caller = openCaller();
    caller.CallALetterButton_Click();  // the first try, which also looks for a card
    for (int call = 0; call < 2 * kClicks; ++call) looking.push_back(timedCall(caller));
    bench::silenceSound();
    for (int call = 0; call < 2 * kClicks; ++call) silent.push_back(timedCall(caller));
    state.SetIterationTime(0.001);
  }
  platform::Forms::reset();
  bench::settle();
  const double lookingMedian = bench::median(looking);
  const double silentMedian = bench::median(silent);
  state.counters["looking_call_ms"] = lookingMedian;
  state.counters["silent_call_ms"] = silentMedian;
  char line[240];
  std::snprintf(line, sizeof line,
                "a call with no sound at all (median of %zu): %.2f ms, looking for the server each time; "
                "%.2f ms on a service that plays nothing",
                looking.size(), lookingMedian, silentMedian);
  bench::addSummary(line);
}
BENCHMARK(BM_CallWithNoSound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
