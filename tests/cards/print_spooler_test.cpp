// Printing through the print service. Where the default printer is a
// cups-pdf queue (as CI sets one up), the card maker's page comes out as a PDF
// in the PDF folder of the user's home; cups-pdf takes that home from the
// password database, not from $HOME. Any other default printer would print on
// paper, so those tests leave it alone. The rest talk to services of the
// tests' own: none at all, one that never answers, a private scheduler, and
// one that stops answering in the middle of a page.
#include <pwd.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <functional>

#include <cups/cups.h>

#include "cards_fixture.h"
#include "print_services.h"

using namespace cards_testing;

namespace {

QString passwordHome() {
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? QString::fromLocal8Bit(user->pw_dir) : QString();
}

// Whether the queue writes PDF files through cups-pdf ("device for PDF: cups-pdf:/").
bool isCupsPdf(const QString& queue) {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-v"), queue});
  if (!lpstat.waitForFinished(30000) || lpstat.exitCode() != 0) return false;
  return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).contains(QStringLiteral("cups-pdf:"));
}

QSet<QString> pdfsIn(const QDir& folder) {
  const QStringList names = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
  return {names.begin(), names.end()};
}

class PrintSpoolerTest : public CardMakerTest {
 protected:
  void SetUp() override {
    CardMakerTest::SetUp();
    platform::setPrintTarget(PrintTarget::defaultPrinter());
  }
};

TEST_F(PrintSpoolerTest, TheCardsComeOutOfTheDefaultPrinterAsOnePage) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) GTEST_SKIP() << "no default printer is set up";
  if (!isCupsPdf(printer.printerName()))
    GTEST_SKIP() << "the default printer " << printer.printerName().toStdString() << " is not a cups-pdf queue";
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
  const QDir out(passwordHome() + QStringLiteral("/PDF"));
  const QSet<QString> before = pdfsIn(out);

  open();
  const QStringList cards = captions(maker->Card1Letter);
  maker->PrintOutCardButton_Click();
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(captions(maker->Card1Letter), cards);

  // The spooler works on its own time: wait for the new file to be whole.
  QString printed;
  const QDeadlineTimer deadline(120000);
  while (printed.isEmpty() && !deadline.hasExpired()) {
    for (const QString& name : pdfsIn(out) - before)
      if (pdfPages(out.filePath(name)) == 1) printed = out.filePath(name);
    if (printed.isEmpty()) QThread::msleep(200);
  }
  ASSERT_FALSE(printed.isEmpty()) << "no page came out in " << out.path().toStdString();
  const QImage page = pdfPage(printed, 20);
  ASSERT_FALSE(page.isNull());
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, page.width() * page.height() / 100) << "the page is blank";
  expectWholeSheetInTheMiddle(page);
  QFile::remove(printed);
}

// What the user is told when the service cannot print the page: it is not
// there, it answers and has no default printer, or its default printer
// refuses jobs. The service is one of the test's own, so no printer of the
// computer's is touched.
TEST_F(PrintSpoolerTest, AServiceThatCannotPrintIsToldByItsCauseAndTheCardsStay) {
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  struct Case {
    const char* name;
    std::function<bool()> setUp;
    QString socket;
    PrintOutcome told;
  };
  const std::vector<Case> cases = {
      {"no service", [] { return true; }, folder.filePath("no-such-service.sock"), PrintOutcome::NoService},
      {"a service with no printer", [] { return true; }, scheduler.socket(), PrintOutcome::NoPrinter},
      {"a default printer that refuses jobs",
       [&scheduler] { return scheduler.addDefaultQueue("Cards") && scheduler.refuseJobs("Cards"); },
       scheduler.socket(), PrintOutcome::Failed},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.setUp());
    const UsingPrintService service(c.socket);
    printExpectingNotice(c.told);
  }
}

// A service that takes the page and never answers: the click returns at once
// with the sheet closed, the windows go on answering while the page waits,
// and the user hears that the service does not answer, once, in time.
TEST_F(PrintSpoolerTest, AServiceThatNeverAnswersNeitherHoldsTheWindowsNorLeavesTheUserUntold) {
  SilentService silent;
  ASSERT_TRUE(silent.listening());
  const UsingPrintService service(silent.socket());
  open();
  const QStringList cards = captions(maker->Card1Letter);
  QElapsedTimer sinceClick;
  sinceClick.start();
  maker->PrintOutCardButton_Click();
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  EXPECT_EQ(platform::printsOnTheirWay(), 1);

  bool tickedWhileWaiting = false;
  QTimer::singleShot(200, [&] { tickedWhileWaiting = platform::printsOnTheirWay() == 1; });
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(tickedWhileWaiting);
  EXPECT_LE(sinceClick.elapsed(), 30000);
  EXPECT_EQ(notices, std::vector<PrintOutcome>{PrintOutcome::NoService});
  EXPECT_GE(silent.connections(), 1);
  EXPECT_GT(silent.bytesRead(), 0);  // the page really waited on the service
  EXPECT_TRUE(maker->visible());
  EXPECT_EQ(captions(maker->Card1Letter), cards);
}

// Leaving the card maker and ending the program while a page waits on a
// service that never answers: nothing is told to windows that are gone, and
// the end comes in about two seconds.
TEST_F(PrintSpoolerTest, EndingWhileAPageWaitsNeitherHangsNorTellsAnything) {
  SilentService silent;
  ASSERT_TRUE(silent.listening());
  const UsingPrintService service(silent.socket());
  open();
  maker->PrintOutCardButton_Click();
  maker->PrintOutCardButton_Click();
  maker->ExitButton_Click();
  settle();
  EXPECT_EQ(Forms::find<PrintCardsAlphabet>(), nullptr);
  QElapsedTimer ending;
  ending.start();
  platform::finishPrinting();
  EXPECT_LT(ending.elapsed(), 4000);
  EXPECT_EQ(platform::printsOnTheirWay(), 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(notices.empty());
}

// The states of the jobs a scheduler holds for a queue, oldest first.
std::vector<ipp_jstate_t> jobStates(const QString& scheduler, const char* queue) {
  std::vector<ipp_jstate_t> states;
  http_t* http = httpConnect2(scheduler.toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED,
                              1, 10000, nullptr);
  if (http == nullptr) return states;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(http, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < count; ++i) states.push_back(jobs[i].state);
  cupsFreeJobs(count, jobs);
  httpClose(http);
  return states;
}

// A service that stops answering in the middle of a print, at each of its
// steps: the user is told it does not answer, in time, and a job that was
// made is taken off the queue again instead of staying there empty.
TEST_F(PrintSpoolerTest, AServiceThatStopsAnsweringMidwayIsToldAndLeavesNoEmptyJob) {
  using Stall = StallingRelay::Stall;
  struct Case {
    const char* name;
    int stopsAt;
    Stall stall;
    std::vector<ipp_jstate_t> jobsLeft;
  };
  const std::vector<Case> cases = {
      {"asked about the printer", IPP_OP_GET_PRINTER_ATTRIBUTES, Stall::Request, {}},
      {"asked to make the job", IPP_OP_CREATE_JOB, Stall::Request, {}},
      {"made the job and its answer was lost", IPP_OP_CREATE_JOB, Stall::Answer, {IPP_JSTATE_CANCELED}},
      {"sent the page", IPP_OP_SEND_DOCUMENT, Stall::Request, {IPP_JSTATE_CANCELED}},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateScheduler scheduler;
    if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
    ASSERT_TRUE(scheduler.addDefaultQueue(QStringLiteral("Cards")));
    StallingRelay relay(scheduler.socket(), c.stopsAt, c.stall);
    ASSERT_TRUE(relay.listening());
    {
      const UsingPrintService service(relay.socket(), "Cards");
      printExpectingNotice(PrintOutcome::NoService);
    }
    EXPECT_EQ(relay.stalled(), 1);
    EXPECT_EQ(jobStates(scheduler.socket(), "Cards"), c.jobsLeft);
  }
}

// A service that keeps answering a byte at a time, never quite silent and
// never done: the user is told all the same, within 30 s of the click,
// nothing is printed, and the next page does not wait behind the stuck one.
TEST_F(PrintSpoolerTest, AServiceThatAnswersEverSoSlowlyIsToldInTimeAndHoldsUpNoLaterPage) {
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  ASSERT_TRUE(scheduler.addDefaultQueue(QStringLiteral("Cards")));
  StallingRelay relay(scheduler.socket(), IPP_OP_GET_PRINTER_ATTRIBUTES, StallingRelay::Stall::Trickle);
  ASSERT_TRUE(relay.listening());
  open();
  QElapsedTimer sinceClick;
  sinceClick.start();
  {
    const UsingPrintService service(relay.socket(), "Cards");
    printExpectingNotice(PrintOutcome::NoService);
  }
  EXPECT_LE(sinceClick.elapsed(), 30000);
  EXPECT_EQ(relay.stalled(), 1);
  // The stuck page is still being answered; the next one goes straight out.
  const UsingPrintService service(scheduler.socket(), "Cards");
  notices.clear();
  maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints(10000));
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(jobStates(scheduler.socket(), "Cards").size(), 1u);
}

}  // namespace
