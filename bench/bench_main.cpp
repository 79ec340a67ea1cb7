/*
 * Runs the registered benchmarks inside one QApplication with sound silenced, then prints the
 * gathered summary lines and resets the forms while the application still exists.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/forms.h"

// The benchmarks run inside a QApplication, without sound.
int main(int argc, char** argv) {
  QTemporaryDir runtime;
  bench::prepareEnvironment(runtime);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  bench::silenceSound();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::printSummary();
  platform::Forms::reset();
  return 0;
}
