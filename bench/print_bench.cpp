// How long the card maker's print button holds the user-interface thread,
// and how long the user waits for the outcome, for print services that
// work, that are not there and that never answer.
//
//   print_bench [--only NAME]    (NAME: file, default-printer, no-service, silent, many-silent)
//
// Figures: the Click itself; the longest gap between the ticks of a 5 ms
// timer from the click until the outcome is known (what a window would wait
// to answer a click); the time from the click to the outcome (a notice, or
// the page handed to the service). And the memory the program holds while
// many pages wait on a service that never answers: its resident size before
// the clicks, at its peak while they wait, and once their outcomes are told.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "cards/print_cards_alphabet.h"
#include "platform/forms.h"
#include "platform/printing/printing.h"
#include "platform/printing/print_test_hooks.h"

namespace {

using platform::PrintOutcome;
using platform::PrintTarget;

struct Figures {
  double click = 0;    // ms
  double longestGap = 0;  // ms
  double outcome = 0;  // ms
  PrintOutcome told = PrintOutcome::Printed;
};

Figures printOnce(PrintCardsAlphabet& maker, PrintOutcome& lastTold) {
  lastTold = PrintOutcome::Printed;
  Figures f;
  QElapsedTimer sinceClick;
  sinceClick.start();
  maker.PrintOutCardButton_Click();
  f.click = static_cast<double>(sinceClick.nsecsElapsed()) / 1e6;
  qint64 lastTick = sinceClick.nsecsElapsed();
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = sinceClick.nsecsElapsed();
    f.longestGap = std::max(f.longestGap, static_cast<double>(now - lastTick) / 1e6);
    lastTick = now;
  });
  ticker.start(5);
  while (platform::printsOnTheirWay() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  f.outcome = static_cast<double>(sinceClick.nsecsElapsed()) / 1e6;
  f.longestGap = std::max(f.longestGap, f.click);
  f.told = lastTold;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return f;
}

const char* nameOf(PrintOutcome outcome) {
  switch (outcome) {
    case PrintOutcome::Printed: return "printed";
    case PrintOutcome::MaybePrinted: return "maybe printed";
    case PrintOutcome::MissingPrinter: return "missing printer";
    case PrintOutcome::NoPrinter: return "no printer";
    case PrintOutcome::NoDefaultPrinter: return "no default printer";
    case PrintOutcome::PasswordWanted: return "password wanted";
    case PrintOutcome::EncryptionWanted: return "encryption wanted";
    case PrintOutcome::JobStopped: return "job stopped";
    case PrintOutcome::NoService: return "no service";
    case PrintOutcome::Failed: return "failed";
  }
  return "?";
}

// The resident size of this process, in MB.
double residentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
  return 0;
}

// Clicks `pages` times in a row, a moment apart as a hurried user would, and
// follows the memory until every outcome is told.
void manyPagesWaiting(PrintCardsAlphabet& maker, int pages) {
  QCoreApplication::processEvents();
  const double before = residentMb();
  double peak = before;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, residentMb()); });
  sampler.start(5);
  QElapsedTimer clicking;
  clicking.start();
  for (int i = 0; i < pages; ++i) {
    maker.PrintOutCardButton_Click();
    peak = std::max(peak, residentMb());
    QCoreApplication::processEvents();
  }
  const double clicks = static_cast<double>(clicking.nsecsElapsed()) / 1e6;
  const double allWaiting = residentMb();
  while (platform::printsOnTheirWay() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  QElapsedTimer settling;
  settling.start();
  while (settling.elapsed() < 4000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  char line[256];
  std::snprintf(line, sizeof line,
                "%d pages waiting   clicks %.0f ms  resident before %.1f MB, all waiting %.1f MB, peak %.1f MB "
                "(+%.1f), 4 s after their outcomes %.1f MB",
                pages, clicks, before, allWaiting, peak, peak - before, residentMb());
  bench::addSummary(line);
}

void report(const char* name, const std::vector<Figures>& runs) {
  std::vector<double> click, gap, outcome;
  for (const Figures& f : runs) {
    click.push_back(f.click);
    gap.push_back(f.longestGap);
    outcome.push_back(f.outcome);
  }
  double worstGap = 0;
  for (double g : gap) worstGap = std::max(worstGap, g);
  char line[256];
  std::snprintf(line, sizeof line,
                "%-16s runs %2zu  click %6.1f ms  longest stall %6.1f ms (worst %6.1f)  to outcome %8.1f ms  (%s)", name,
                runs.size(), bench::median(click), bench::median(gap), worstGap, bench::median(outcome),
                nameOf(runs.back().told));
  bench::addSummary(line);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir runtime;
  bench::prepareEnvironment(runtime);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  bench::silenceSound();
  const char* only = argc > 2 && std::strcmp(argv[1], "--only") == 0 ? argv[2] : nullptr;
  auto wanted = [only](const char* name) { return only == nullptr || std::strcmp(only, name) == 0; };

  PrintOutcome lastTold = PrintOutcome::Printed;
  platform::setPrintNotice([&lastTold](PrintOutcome outcome, const QString&) { lastTold = outcome; });
  PrintCardsAlphabet& maker = platform::Forms::show<PrintCardsAlphabet>();
  QTemporaryDir folder;

  auto runs = [&](const char* name, int count) {
    std::vector<Figures> all;
    for (int i = 0; i < count; ++i) all.push_back(printOnce(maker, lastTold));
    report(name, all);
  };

  if (wanted("file")) {
    platform::setPrintTarget(PrintTarget::pdf(folder.filePath("cards.pdf")));
    runs("PDF file", 10);
  }
  platform::setPrintTarget(PrintTarget::defaultPrinter());
  if (wanted("default-printer")) runs("default printer", 10);
  if (wanted("no-service")) {
    qputenv("CUPS_SERVER", folder.filePath("none.sock").toLocal8Bit());
    runs("no service", 10);
  }
  if (wanted("silent") || wanted("many-silent")) {
    // Takes the connection and the request, and never answers.
    QLocalServer silent;
    silent.listen(folder.filePath("silent.sock"));
    QObject::connect(&silent, &QLocalServer::newConnection, [&silent] {
      while (QLocalSocket* client = silent.nextPendingConnection())
        QObject::connect(client, &QLocalSocket::readyRead, [client] { client->readAll(); });
    });
    qputenv("CUPS_SERVER", silent.fullServerName().toLocal8Bit());
    if (wanted("silent")) runs("never answers", 2);
    if (wanted("many-silent")) manyPagesWaiting(maker, 40);
  }
  qunsetenv("CUPS_SERVER");

  bench::printSummary();
  platform::Forms::reset();
  platform::finishPrinting();
  return 0;
}
