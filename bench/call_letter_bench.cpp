// One call of the letter caller, until its window is rendered again, next to
// rendering the same window with nothing changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "app/choose_bingo_game.h"
#include "bench_support.h"
#include "letter_caller/bingo90.h"
#include "platform/forms.h"

namespace {

using Clock = std::chrono::steady_clock;

// A game of capitals calls 26 letters, so 8 games make 26 * 8 = 208 iterations.
constexpr int kLetters = 26;
constexpr int kGames = 8;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The caller as the menu opens it for capitals, rendered once.
Bingo90& openCaller() {
  // Resets the forms and settles so that the caller found below is the one the menu opens now.
  platform::Forms::reset();
  bench::settle();
  platform::Forms::show<ChooseBingoGame>().UpperCaseLetters_Click();
  Bingo90& caller = *platform::Forms::find<Bingo90>();
  // Rendering once before any timing keeps the window's first paint out of the measurements.
  caller.grab();
  bench::settle();
  return caller;
}

double callOnce(Bingo90& caller) {
  const Clock::time_point start = Clock::now();
  caller.CallALetterButton_Click();
  benchmark::DoNotOptimize(caller.grab());
  const double elapsed = millisecondsSince(start);
  bench::settle();
  return elapsed;
}

double repaintOnly(Bingo90& caller) {
  const Clock::time_point start = Clock::now();
  benchmark::DoNotOptimize(caller.grab());
  const double elapsed = millisecondsSince(start);
  bench::settle();
  return elapsed;
}

void BM_CallALetter(benchmark::State& state) {
  Bingo90& caller = openCaller();
  std::vector<double> firstGameCalls;
  std::vector<double> callTimes;
  std::vector<double> repaintTimes;
  int game = 0;
  bool callFirst = true;
  for (auto _ : state) {
    // The counter reads 26 once every letter is called. When each call adds one, iterations 1 to
    // 26 form game 0 and iteration 27 starts game 1, so 26 times go to firstGameCalls and 182 to
    // callTimes.
    if (caller.numcount.caption() == QString::number(kLetters)) {
      // The bag is empty: a new game of capitals, outside the timing.
      caller.UppercaseLettersONLY();
      caller.StartChosenCaseAfresh();
      bench::settle();
      ++game;
    }
    double call = 0;
    double repaint = 0;
    // Alternating which measurement runs first keeps either one from always following the other's
    // settle.
    if (callFirst) {
      call = callOnce(caller);
      repaint = repaintOnly(caller);
    } else {
      repaint = repaintOnly(caller);
      call = callOnce(caller);
    }
    callFirst = !callFirst;
    // The first game paints each called letter's pictures for the first time.
    (game == 0 ? firstGameCalls : callTimes).push_back(call);
    repaintTimes.push_back(repaint);
    // Only the call's time is reported to the library, converted from milliseconds to seconds.
    state.SetIterationTime(call / 1e3);
  }
  platform::Forms::reset();
  bench::settle();

  const double callMedian = bench::median(callTimes);
  const double firstGameMedian = bench::median(firstGameCalls);
  const double repaintMedian = bench::median(repaintTimes);
  // A ratio of 3 means a call up to its next render takes three times as long as rendering the
  // unchanged window.
  const double ratio = callMedian / repaintMedian;
  state.counters["call_ms"] = callMedian;
  state.counters["first_game_call_ms"] = firstGameMedian;
  state.counters["repaint_ms"] = repaintMedian;
  state.counters["ratio"] = ratio;
  state.counters["first_game_ratio"] = firstGameMedian / repaintMedian;

  char line[280];
  std::snprintf(line, sizeof line,
                "one call (median of %zu later calls, %zu first-game calls, %zu repaints): call %.2f ms, "
                "first-game call %.2f ms, repaint only %.2f ms, ratio %.2f (first game %.2f)",
                callTimes.size(), firstGameCalls.size(), repaintTimes.size(), callMedian, firstGameMedian,
                repaintMedian, ratio, firstGameMedian / repaintMedian);
  bench::addSummary(line);
}
BENCHMARK(BM_CallALetter)->Iterations(kLetters * kGames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
