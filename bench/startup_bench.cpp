// Start-up: from process start to the game menu painted on screen, next to a
// minimal Qt program that shows one window with one picture. The benchmark
// runs itself again as a child in either mode; the child writes the
// monotonic clock at its window's first paint, the parent the clock just
// before it started the child.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/choose_bingo_game.h"
#include "assets/common_art.h"
#include "bench_support.h"
#include "platform/forms.h"

extern char** environ;

namespace {

constexpr int kRunsPerMode = 20;
// The minimal program's window and picture: about the menu's size.
constexpr int kMinimalWidth = 659;
constexpr int kMinimalHeight = 531;

std::int64_t monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Writes the time of the first paint of a top-level widget, once that
// paint is done, and quits.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      reported_ = true;
      // The controls are painted in the same pass: report after it.
      QTimer::singleShot(0, [] { report(); });
    }
    return false;
  }

  // For a platform that never paints: render the window instead.
  void fallBackTo(QWidget& window) {
    QTimer::singleShot(5000, this, [this, &window] {
      if (reported_) return;
      reported_ = true;
      window.grab();
      report();
    });
  }

 private:
  static void report() {
    std::printf("%lld\n", static_cast<long long>(monotonicNanoseconds()));
    std::fflush(stdout);
    // Leaves the event loop without the window closes that quit() asks for.
    QCoreApplication::exit(0);
  }

  bool reported_ = false;
};

// The program's own start, as main() goes up to the menu on screen.
int runMenu(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint painted;
  QApplication::instance()->installEventFilter(&painted);
  QApplication::setApplicationName(QStringLiteral("quivlo-bingo"));
  QApplication::setWindowIcon(art::programIcon());
  QApplication::setQuitOnLastWindowClosed(false);
  platform::Forms::onAllClosed([] { QCoreApplication::quit(); });
  ChooseBingoGame& menu = platform::Forms::show<ChooseBingoGame>();
  painted.fallBackTo(*menu.topLevel());
  const int result = QApplication::exec();
  platform::Forms::reset();
  return result;
}

// A minimal Qt program: one window showing one picture.
int runMinimal(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint painted;
  QApplication::instance()->installEventFilter(&painted);
  QWidget window;
  window.setFixedSize(kMinimalWidth, kMinimalHeight);
  QPixmap picture(kMinimalWidth, kMinimalHeight);
  picture.fill(QColor(0x30, 0x60, 0xc0));
  QLabel label(&window);
  label.setPixmap(picture);
  label.setGeometry(0, 0, kMinimalWidth, kMinimalHeight);
  window.show();
  painted.fallBackTo(window);
  return QApplication::exec();
}

std::string self;

// Runs this program as a child in the given mode; the milliseconds from its
// start to its first paint, or nothing if it failed.
std::optional<double> timeChild(const char* mode) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::string modeArgument = std::string("--child=") + mode;
  char* childArgv[] = {self.data(), modeArgument.data(), nullptr};

  pid_t child = 0;
  const std::int64_t started = monotonicNanoseconds();
  const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, childArgv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }

  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) return std::nullopt;
  const long long paintedAt = std::strtoll(output.c_str(), nullptr, 10);
  return static_cast<double>(paintedAt - started) / 1e6;
}

void BM_StartUpToMenu(benchmark::State& state) {
  // One untimed run of each first, so both find the libraries in the page cache.
  if (!timeChild("menu") || !timeChild("minimal")) {
    state.SkipWithError("a child run failed");
    return;
  }
  std::vector<double> menuTimes;
  std::vector<double> minimalTimes;
  bool menuFirst = true;
  for (auto _ : state) {
    std::optional<double> menu;
    std::optional<double> minimal;
    if (menuFirst) {
      menu = timeChild("menu");
      minimal = timeChild("minimal");
    } else {
      minimal = timeChild("minimal");
      menu = timeChild("menu");
    }
    menuFirst = !menuFirst;
    if (!menu || !minimal) {
      state.SkipWithError("a child run failed");
      return;
    }
    menuTimes.push_back(*menu);
    minimalTimes.push_back(*minimal);
    state.SetIterationTime(*menu / 1e3);
  }
  const double menuMedian = bench::median(menuTimes);
  const double minimalMedian = bench::median(minimalTimes);
  const double ratio = menuMedian / minimalMedian;
  state.counters["menu_ms"] = menuMedian;
  state.counters["minimal_ms"] = minimalMedian;
  state.counters["ratio"] = ratio;

  char line[200];
  std::snprintf(line, sizeof line,
                "start-up to first paint (median of %zu, %s): menu %.1f ms, minimal program %.1f ms, ratio %.2f",
                menuTimes.size(), qgetenv("QT_QPA_PLATFORM").constData(), menuMedian, minimalMedian, ratio);
  bench::addSummary(line);
}
BENCHMARK(BM_StartUpToMenu)->Iterations(kRunsPerMode)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--child=menu") == 0) return runMenu(argc, argv);
    if (std::strcmp(argv[i], "--child=minimal") == 0) return runMinimal(argc, argv);
  }

  // The children run on the offscreen platform, or on the current X display
  // when QUIVLO_BENCH_X=1 asks for it.
  const bool onX = qEnvironmentVariable("QUIVLO_BENCH_X") == QStringLiteral("1") &&
                   !qEnvironmentVariableIsEmpty("DISPLAY");
  qputenv("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
  QTemporaryDir runtime;
  bench::prepareEnvironment(runtime);
  self = argv[0];

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::printSummary();
  return 0;
}
