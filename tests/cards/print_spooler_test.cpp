// Printing through the print service. Where the default printer is a
// cups-pdf queue (as CI sets one up), the card maker's page comes out as a PDF
// in the PDF folder of the user's home; cups-pdf takes that home from the
// password database, not from $HOME. Any other default printer would print on
// paper, so those tests leave it alone. The rest talk to services of the
// tests' own: none at all, one that never answers, ones that answer wrongly,
// private schedulers, and relays in front of them that stop answering in the
// middle of a page. The waits are shortened, so that a test of a silent
// service takes seconds.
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
#include <algorithm>
#include <functional>
#include <memory>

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

using namespace std::chrono_literals;

// A page may wait this long on the service; by the notice wait the user
// hears of it, whatever the service does.
constexpr platform::PrintWaits kWaits{3000ms, 6000ms};

class PrintSpoolerTest : public CardMakerTest {
 protected:
  void SetUp() override {
    CardMakerTest::SetUp();
    platform::setPrintTarget(PrintTarget::defaultPrinter());
    previousWaits = platform::setPrintWaits(kWaits);
  }
  void TearDown() override {
    CardMakerTest::TearDown();
    platform::setPrintWaits(previousWaits);
  }

  platform::PrintWaits previousWaits;
};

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

// The same once the jobs are done with, or as they are after ten seconds.
std::vector<ipp_jstate_t> finalJobStates(const QString& scheduler, const char* queue) {
  const QDeadlineTimer deadline(10000);
  std::vector<ipp_jstate_t> states = jobStates(scheduler, queue);
  while (!deadline.hasExpired() &&
         std::any_of(states.begin(), states.end(), [](ipp_jstate_t s) { return s < IPP_JSTATE_STOPPED; })) {
    QThread::msleep(100);
    states = jobStates(scheduler, queue);
  }
  return states;
}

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

// What the user is told when the service cannot print the page, by its
// true cause: it is not there, it hangs up, resets or answers nonsense, or it
// is broken or busy; it answers that it has no printer, or lacks the one the
// user chose; it refuses the page; it goes away while the page waits. The
// services are the test's own, so no printer of the computer's is touched.
TEST_F(PrintSpoolerTest, AServiceThatCannotPrintIsToldByItsCauseAndTheCardsStay) {
  using Answer = WrongService::Answer;
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  ASSERT_TRUE(scheduler.addDefaultQueue("Cards"));
  PrivateScheduler empty;
  ASSERT_TRUE(empty.running());
  PrivateScheduler refusing;
  ASSERT_TRUE(refusing.running());
  ASSERT_TRUE(refusing.addDefaultQueue("Cards") && refusing.refuseJobs("Cards"));
  // A page is far larger than the scheduler takes, as when its spool is full.
  PrivateScheduler full(QStringLiteral("MaxRequestSize 16k"));
  ASSERT_TRUE(full.running());
  ASSERT_TRUE(full.addDefaultQueue("Cards"));
  StallingRelay goneAtCreateJob(scheduler.socket(), IPP_OP_CREATE_JOB, StallingRelay::Stall::Gone);
  StallingRelay goneAtSending(scheduler.socket(), IPP_OP_SEND_DOCUMENT, StallingRelay::Stall::Gone);
  std::vector<std::unique_ptr<WrongService>> wrong;
  auto answering = [&wrong](Answer answer, int status = 0) {
    wrong.push_back(std::make_unique<WrongService>(answer, status));
    return wrong.back()->socket();
  };
  struct Case {
    const char* name;
    QString socket;
    QByteArray chosenPrinter;
    PrintOutcome told;
  };
  const std::vector<Case> cases = {
      {"no service", folder.filePath("no-such-service.sock"), {}, PrintOutcome::NoService},
      {"a service that hangs up at once", answering(Answer::Hangup), {}, PrintOutcome::NoService},
      {"a service that resets the connection", answering(Answer::Reset), {}, PrintOutcome::NoService},
      {"a service that answers garbage", answering(Answer::Garbage), {}, PrintOutcome::NoService},
      {"a service that answers an HTTP server error", answering(Answer::HttpError), {}, PrintOutcome::NoService},
      {"a service whose IPP answer is garbage", answering(Answer::GarbledIpp), {}, PrintOutcome::NoService},
      {"a busy service", answering(Answer::IppStatus, IPP_STATUS_ERROR_BUSY), {}, PrintOutcome::NoService},
      {"a service with an internal error", answering(Answer::IppStatus, IPP_STATUS_ERROR_INTERNAL), {},
       PrintOutcome::NoService},
      {"a service with no printer", empty.socket(), {}, PrintOutcome::NoPrinter},
      {"a default the user chose and the service lacks", scheduler.socket(), "Nowhere", PrintOutcome::MissingPrinter},
      {"a default printer that refuses jobs", refusing.socket(), {}, PrintOutcome::Failed},
      {"a service with no room for the page", full.socket(), {}, PrintOutcome::Failed},
      {"a service that goes away when the job is made", goneAtCreateJob.socket(), {}, PrintOutcome::NoService},
      // Gone, it cannot be asked what became of the page.
      {"a service that goes away as the page is sent", goneAtSending.socket(), {}, PrintOutcome::MaybePrinted},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UsingPrintService service(c.socket, c.chosenPrinter);
    printExpectingNotice(c.told);
    if (!c.chosenPrinter.isEmpty() && !messages.isEmpty()) {
      EXPECT_TRUE(messages.front().contains(QString::fromUtf8(c.chosenPrinter))) << messages.front().toStdString();
    }
  }
  for (const auto& service : wrong) EXPECT_GE(service->connections(), 1);
  // Neither page given to the service that went away was printed.
  for (const ipp_jstate_t state : jobStates(scheduler.socket(), "Cards")) EXPECT_NE(state, IPP_JSTATE_COMPLETED);
}

// A service that takes the pages and never answers: each click returns at
// once with the sheet closed, the windows go on answering while the pages
// wait, and the user hears that the service does not answer, once a page,
// when the page's own wait ends (not later, when the notice wait would have
// told instead).
TEST_F(PrintSpoolerTest, AServiceThatNeverAnswersNeitherHoldsTheWindowsNorLeavesTheUserUntold) {
  SilentService silent;
  ASSERT_TRUE(silent.listening());
  const UsingPrintService service(silent.socket());
  open();
  const QStringList cards = captions(maker->Card1Letter);
  constexpr int kPages = 3;
  QElapsedTimer sinceClick;
  sinceClick.start();
  for (int page = 0; page < kPages; ++page) maker->PrintOutCardButton_Click();
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  EXPECT_EQ(platform::printsOnTheirWay(), kPages);

  bool tickedWhileWaiting = false;
  QTimer::singleShot(200, [&] { tickedWhileWaiting = platform::printsOnTheirWay() == kPages; });
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(tickedWhileWaiting);
  EXPECT_LT(sinceClick.elapsed(), kWaits.notice.count());
  EXPECT_EQ(notices, std::vector<PrintOutcome>(kPages, PrintOutcome::NoService));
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

// A service that stops answering in the middle of a print, at each of its
// steps: the user is told it does not answer, in time, and a job that was
// made is taken off the queue again instead of staying there empty; but a
// page the service took, whose answer was lost, is printed and told as
// nothing else.
TEST_F(PrintSpoolerTest, AServiceThatStopsAnsweringMidwayIsToldAndLeavesNoEmptyJob) {
  using Stall = StallingRelay::Stall;
  struct Case {
    const char* name;
    int stopsAt;
    Stall stall;
    PrintOutcome told;
    std::vector<ipp_jstate_t> jobsLeft;
  };
  const std::vector<Case> cases = {
      {"asked for its default", IPP_OP_CUPS_GET_DEFAULT, Stall::Request, PrintOutcome::NoService, {}},
      {"asked about the printer", IPP_OP_GET_PRINTER_ATTRIBUTES, Stall::Request, PrintOutcome::NoService, {}},
      {"asked to make the job", IPP_OP_CREATE_JOB, Stall::Request, PrintOutcome::NoService, {}},
      {"made the job and its answer was lost", IPP_OP_CREATE_JOB, Stall::Answer, PrintOutcome::NoService,
       {IPP_JSTATE_CANCELED}},
      {"sent the page, which never came", IPP_OP_SEND_DOCUMENT, Stall::Request, PrintOutcome::NoService,
       {IPP_JSTATE_CANCELED}},
      {"took the page and its answer was lost", IPP_OP_SEND_DOCUMENT, Stall::Answer, PrintOutcome::Printed,
       {IPP_JSTATE_COMPLETED}},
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
      const UsingPrintService service(relay.socket(), c.stopsAt == IPP_OP_CUPS_GET_DEFAULT ? "" : "Cards");
      printExpectingNotice(c.told);
    }
    EXPECT_EQ(relay.stalled(), 1);
    EXPECT_EQ(finalJobStates(scheduler.socket(), "Cards"), c.jobsLeft);
  }
}

// A service that keeps answering a byte at a time, never quite silent and
// never done: the user is told all the same, once the notice wait is over,
// and the next page does not wait behind the stuck one. Before the page went
// out, nothing was printed; after, the page may have been.
TEST_F(PrintSpoolerTest, AServiceThatAnswersEverSoSlowlyIsToldInTimeAndHoldsUpNoLaterPage) {
  struct Case {
    const char* name;
    int slowAt;
    PrintOutcome told;
    std::size_t jobsMade;
  };
  const std::vector<Case> cases = {
      {"asked about the printer", IPP_OP_GET_PRINTER_ATTRIBUTES, PrintOutcome::NoService, 0},
      {"given the page", IPP_OP_SEND_DOCUMENT, PrintOutcome::MaybePrinted, 1},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateScheduler scheduler;
    if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
    ASSERT_TRUE(scheduler.addDefaultQueue(QStringLiteral("Cards")));
    StallingRelay relay(scheduler.socket(), c.slowAt, StallingRelay::Stall::Trickle);
    ASSERT_TRUE(relay.listening());
    QElapsedTimer sinceClick;
    sinceClick.start();
    {
      const UsingPrintService service(relay.socket(), "Cards");
      printExpectingNotice(c.told);
    }
    // The bounded waits cannot end such a wait: the notice wait did.
    EXPECT_GT(sinceClick.elapsed(), kWaits.service.count() + 1000);
    EXPECT_EQ(relay.stalled(), 1);
    EXPECT_EQ(jobStates(scheduler.socket(), "Cards").size(), c.jobsMade);
    // The stuck page is still being answered; the next one goes straight out.
    const UsingPrintService service(scheduler.socket(), "Cards");
    printExpectingNotice(PrintOutcome::Printed);
    EXPECT_EQ(jobStates(scheduler.socket(), "Cards").size(), c.jobsMade + 1);
  }
}

}  // namespace
