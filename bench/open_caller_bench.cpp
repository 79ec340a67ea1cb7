// Opening the letter caller from the game menu, until its window has been
// rendered once, next to a window of the same size showing as many
// ready-made pictures in plain labels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/choose_bingo_game.h"
#include "bench_support.h"
#include "letter_caller/bingo90.h"
#include "platform/forms.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 30;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A fresh menu on screen, as the program starts, with no caller loaded.
ChooseBingoGame& freshMenu() {
  platform::Forms::reset();
  bench::settle();
  ChooseBingoGame& menu = platform::Forms::show<ChooseBingoGame>();
  menu.grab();
  bench::settle();
  return menu;
}

// The menu's upper-case opening, until the caller's window is rendered.
double openCaller() {
  ChooseBingoGame& menu = freshMenu();
  const Clock::time_point start = Clock::now();
  menu.UpperCaseLetters_Click();
  benchmark::DoNotOptimize(platform::Forms::find<Bingo90>()->grab());
  const double elapsed = millisecondsSince(start);
  bench::settle();
  return elapsed;
}

// Where a picture of the caller lies, and whether it shows.
struct PictureSpot {
  QRect geometry;
  bool shown = true;
};

// The caller's pictures, read from its window: a picture's widget is a plain
// QWidget, unlike those of its labels and list boxes.
std::vector<PictureSpot> pictureSpots(const QWidget& window) {
  std::vector<PictureSpot> spots;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->metaObject() == &QWidget::staticMetaObject) spots.push_back({child->geometry(), !child->isHidden()});
  return spots;
}

// A picture made beforehand: a gradient with a see-through edge.
QPixmap readyMadePicture(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0, QColor(0x20, 0x70, 0xd0));
  ground.setColorAt(1, QColor(0xf0, 0xc0, 0x20));
  painter.setBrush(ground);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 6, 6);
  painter.end();
  return QPixmap::fromImage(image);
}

// Builds, shows and renders a window like the caller's from ready-made
// pictures in plain labels.
double openReadyMade(QSize clientSize, const std::vector<PictureSpot>& spots, const std::vector<QPixmap>& pictures) {
  const Clock::time_point start = Clock::now();
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(clientSize);
  for (size_t k = 0; k < spots.size(); ++k) {
    auto* label = new QLabel(window.get());
    label->setGeometry(spots[k].geometry);
    label->setPixmap(pictures[k]);
    if (!spots[k].shown) label->hide();
  }
  window->show();
  benchmark::DoNotOptimize(bench::renderClientArea(*window));
  const double elapsed = millisecondsSince(start);
  window.reset();
  bench::settle();
  return elapsed;
}

void BM_OpenLetterCaller(benchmark::State& state) {
  // The first opening of the run paints the pictures it shows (they are kept
  // for later openings) and warms the fonts; it also tells what the caller shows.
  const double firstOpening = openCaller();
  const QWidget& callerWindow = *platform::Forms::find<Bingo90>()->topLevel();
  const QSize clientSize = callerWindow.size();
  const std::vector<PictureSpot> spots = pictureSpots(callerWindow);
  std::vector<QPixmap> pictures;
  for (const PictureSpot& spot : spots) pictures.push_back(readyMadePicture(spot.geometry.size()));
  openReadyMade(clientSize, spots, pictures);

  std::vector<double> callerTimes;
  std::vector<double> readyMadeTimes;
  bool callerFirst = true;
  for (auto _ : state) {
    double caller = 0;
    double readyMade = 0;
    if (callerFirst) {
      caller = openCaller();
      readyMade = openReadyMade(clientSize, spots, pictures);
    } else {
      readyMade = openReadyMade(clientSize, spots, pictures);
      caller = openCaller();
    }
    callerFirst = !callerFirst;
    callerTimes.push_back(caller);
    readyMadeTimes.push_back(readyMade);
    state.SetIterationTime(caller / 1e3);
  }
  platform::Forms::reset();
  bench::settle();

  const double callerMedian = bench::median(callerTimes);
  const double readyMadeMedian = bench::median(readyMadeTimes);
  const double ratio = callerMedian / readyMadeMedian;
  state.counters["caller_ms"] = callerMedian;
  state.counters["ready_made_ms"] = readyMadeMedian;
  state.counters["ratio"] = ratio;
  state.counters["pictures"] = static_cast<double>(spots.size());
  state.counters["first_opening_ms"] = firstOpening;

  char line[240];
  std::snprintf(line, sizeof line,
                "opening the letter caller (median of %zu, %dx%d, %zu pictures): caller %.2f ms, ready-made %.2f ms, "
                "ratio %.2f; the first opening of the run %.2f ms",
                callerTimes.size(), clientSize.width(), clientSize.height(), spots.size(), callerMedian,
                readyMadeMedian, ratio, firstOpening);
  bench::addSummary(line);
}
BENCHMARK(BM_OpenLetterCaller)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
