// Printing through the print service, always one of the tests' own: none at
// all, one that never answers, ones that answer wrongly, private schedulers
// (one keeps the documents it prints in the test's folder), relays in front
// of them that stop answering in the middle of a page, and ones that pass
// every answer on late. No printer of the computer's is touched. The waits
// are shortened, so that a test of a silent service takes seconds, except
// where a slow service must be given the real ones.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

#include <cups/cups.h>

#include "cards/cards_fixture.h"
#include "platform/printing/page_picture.h"
#include "print_services.h"

using namespace cards_testing;

namespace {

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

// The size of a PDF file's first page in points, by poppler's pdfinfo.
QSize pdfPageSize(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) return {};
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    if (!line.startsWith(QStringLiteral("Page size:"))) continue;
    const QStringList words = line.mid(10).simplified().split(QLatin1Char(' '));
    if (words.size() >= 3) return {qRound(words[0].toDouble()), qRound(words[2].toDouble())};
  }
  return {};
}

// The card maker prints on the service's default printer, which here keeps
// what it is given: one PDF page, on the printer's own paper, with the whole
// sheet in its middle.
TEST_F(PrintSpoolerTest, TheCardsComeOutOfTheDefaultPrinterAsOnePage) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
  ASSERT_TRUE(scheduler.addDefaultQueueKeepingDocumentsIn(QStringLiteral("Cards"), printed));
  const UsingPrintService service(scheduler.socket());

  open();
  const QStringList cards = captions(maker->Card1Letter);
  maker->PrintOutCardButton_Click();
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(captions(maker->Card1Letter), cards);

  // The scheduler prints on its own time.
  ASSERT_EQ(finalJobStates(scheduler.socket(), "Cards"), std::vector<ipp_jstate_t>{IPP_JSTATE_COMPLETED});
  EXPECT_EQ(pdfPages(printed), 1);
  EXPECT_EQ(pdfPageSize(printed), QSize(612, 1008));  // US Legal, the printer's paper
  const QImage page = pdfPage(printed, 20);
  ASSERT_FALSE(page.isNull());
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, page.width() * page.height() / 100) << "the page is blank";
  expectWholeSheetInTheMiddle(page);

  // The paper the user chose for the printer, in their own options.
  ASSERT_TRUE(QDir(service.home()).mkpath(QStringLiteral(".cups")));
  QFile options(service.home() + QStringLiteral("/.cups/lpoptions"));
  ASSERT_TRUE(options.open(QIODevice::WriteOnly));
  options.write("Dest Cards media=A4\n");
  options.close();
  maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(notices.empty());
  ASSERT_EQ(finalJobStates(scheduler.socket(), "Cards").size(), 2u);
  EXPECT_EQ(pdfPageSize(printed), QSize(595, 842));
  expectWholeSheetInTheMiddle(pdfPage(printed, 20));
}

// A class of printers names no paper of its own: the page is made on its
// members' (US Letter), not on the locale's (A4 in the C locale).
TEST_F(PrintSpoolerTest, AClassOfPrintersPrintsOnItsMembersPaper) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
  ASSERT_TRUE(scheduler.addDefaultClassKeepingDocumentsIn(QStringLiteral("Room"), printed));
  const UsingPrintService service(scheduler.socket());
  const ScopedEnv locale("LC_ALL", "C");

  open();
  maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(notices.empty());
  ASSERT_EQ(finalJobStates(scheduler.socket(), "Room"), std::vector<ipp_jstate_t>{IPP_JSTATE_COMPLETED});
  EXPECT_EQ(pdfPageSize(printed), QSize(612, 792));
  expectWholeSheetInTheMiddle(pdfPage(printed, 20));
}

// A scheduler that listens on 127.0.0.1 as well as on its socket, at a free
// port (`port`); null if none could be had.
std::unique_ptr<PrivateScheduler> schedulerOnTcp(const QString& settings, quint16& port) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    port = freeTcpPort();
    if (port == 0) continue;
    auto scheduler = std::make_unique<PrivateScheduler>(QStringLiteral("Listen 127.0.0.1:%1\n").arg(port) + settings);
    if (!scheduler->running()) return nullptr;
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    if (probe.waitForConnected(5000)) return scheduler;
  }
  return nullptr;
}

// What the user is told when the service cannot print the page, by its
// true cause: it is not there, it hangs up, resets or answers nonsense, or it
// is broken or busy; it wants a password or an encrypted connection; it
// answers that it has no printer, or none as its default, or lacks the one
// the user chose; it refuses the page; it goes away while the page waits.
// The services are the test's own, so no printer of the computer's is
// touched.
TEST_F(PrintSpoolerTest, AServiceThatCannotPrintIsToldByItsCauseAndTheCardsStay) {
  using Answer = WrongService::Answer;
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  ASSERT_TRUE(scheduler.addDefaultQueue("Cards"));
  PrivateScheduler empty;
  ASSERT_TRUE(empty.running());
  PrivateScheduler noDefault;
  ASSERT_TRUE(noDefault.running());
  ASSERT_TRUE(noDefault.addQueue("Cards"));
  PrivateScheduler refusing;
  ASSERT_TRUE(refusing.running());
  ASSERT_TRUE(refusing.addDefaultQueue("Cards") && refusing.refuseJobs("Cards"));
  // A page is far larger than the scheduler takes, as when its spool is full.
  PrivateScheduler full(QStringLiteral("MaxRequestSize 16k"));
  ASSERT_TRUE(full.running());
  ASSERT_TRUE(full.addDefaultQueue("Cards"));
  // Making a job takes a password. Over its socket the scheduler knows the
  // user without one, so the page goes over TCP.
  quint16 port = 0;
  const std::unique_ptr<PrivateScheduler> locked = schedulerOnTcp(
      QStringLiteral("<Policy default>\n  <Limit Create-Job Print-Job Print-URI Send-Document>\n    AuthType Basic\n"
                     "    Require valid-user\n  </Limit>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"),
      port);
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->addDefaultQueue("Cards"));
  // Its default told with an error: the printer it names is not to be used.
  PrivateScheduler behindTheRelay;
  ASSERT_TRUE(behindTheRelay.running());
  ASSERT_TRUE(behindTheRelay.addDefaultQueue("Cards"));
  StallingRelay defaultInError(behindTheRelay.socket(), IPP_OP_CUPS_GET_DEFAULT, StallingRelay::Stall::Reply,
                               httpOk(ippAnswer(IPP_STATUS_ERROR_INTERNAL, 1, "Cards")));
  StallingRelay goneAtCreateJob(scheduler.socket(), IPP_OP_CREATE_JOB, StallingRelay::Stall::Gone);
  StallingRelay goneAtSending(scheduler.socket(), IPP_OP_SEND_DOCUMENT, StallingRelay::Stall::Gone);
  std::vector<std::unique_ptr<WrongService>> wrong;
  auto answering = [&wrong](Answer answer, int code = 0) {
    wrong.push_back(std::make_unique<WrongService>(answer, code));
    return wrong.back()->socket();
  };
  struct Case {
    const char* name;
    QString service;
    QByteArray chosenPrinter;
    PrintOutcome told;
    // The user's settings ask for an encrypted connection.
    bool encrypted = false;
  };
  const std::vector<Case> cases = {
      {"no service", folder.filePath("no-such-service.sock"), {}, PrintOutcome::NoService},
      {"a service that hangs up at once", answering(Answer::Hangup), {}, PrintOutcome::NoService},
      {"a service that resets the connection", answering(Answer::Reset), {}, PrintOutcome::NoService},
      {"a service that answers garbage", answering(Answer::Garbage), {}, PrintOutcome::NoService},
      {"a service that answers an HTTP server error", answering(Answer::Http, 500), {}, PrintOutcome::NoService},
      {"a service that answers that there is no such page", answering(Answer::Http, 404), {}, PrintOutcome::NoService},
      {"a service whose IPP answer is garbage", answering(Answer::GarbledIpp), {}, PrintOutcome::NoService},
      {"a busy service", answering(Answer::IppStatus, IPP_STATUS_ERROR_BUSY), {}, PrintOutcome::NoService},
      {"a service with an internal error", answering(Answer::IppStatus, IPP_STATUS_ERROR_INTERNAL), {},
       PrintOutcome::NoService},
      {"a service that tells its default with an error", defaultInError.socket(), {}, PrintOutcome::NoService},
      {"a service that wants a password", answering(Answer::Http, 401), {}, PrintOutcome::PasswordWanted},
      {"a scheduler that wants a password to make the job", QStringLiteral("127.0.0.1:%1").arg(port), {},
       PrintOutcome::PasswordWanted},
      // libcups tries a fresh connection, asking it to switch to TLS.
      {"a service that wants an encrypted connection", answering(Answer::Http, 426), {},
       PrintOutcome::EncryptionWanted},
      // The switch fails, and leaves no answer behind but the wish.
      {"a scheduler that cannot give the encryption the user's settings ask for", scheduler.socket(), {},
       PrintOutcome::EncryptionWanted, true},
      {"a service with no printer", empty.socket(), {}, PrintOutcome::NoPrinter},
      {"a service with printers but no default", noDefault.socket(), {}, PrintOutcome::NoDefaultPrinter},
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
    const UsingPrintService service(c.service, c.chosenPrinter);
    // libcups reads the user's settings once a thread: the row gets a print
    // thread of its own.
    if (c.encrypted) platform::finishPrinting();
    const ScopedEnv encryption("CUPS_ENCRYPTION", c.encrypted ? QByteArray("Required") : QByteArray());
    printExpectingNotice(c.told);
    if (c.encrypted) platform::finishPrinting();
    if (!c.chosenPrinter.isEmpty() && !messages.isEmpty()) {
      EXPECT_TRUE(messages.front().contains(QString::fromUtf8(c.chosenPrinter))) << messages.front().toStdString();
    }
  }
  for (const auto& service : wrong) EXPECT_GE(service->connections(), 1);
  EXPECT_GE(defaultInError.stalled(), 1);
  // Neither the printer a default in error names, nor the one whose
  // scheduler wants a password, was given a job.
  EXPECT_TRUE(jobStates(behindTheRelay.socket(), "Cards").empty());
  EXPECT_TRUE(jobStates(locked->socket(), "Cards").empty());
  // Neither page given to the service that went away was printed.
  for (const ipp_jstate_t state : jobStates(scheduler.socket(), "Cards")) EXPECT_NE(state, IPP_JSTATE_COMPLETED);
}

// A service that takes the pages and never answers: each click returns at
// once with the sheet closed, the windows go on answering while the pages
// wait with their pictures packed small, and the user hears that the service
// does not answer, once a page, when the page's own wait on the service
// ends: each page waits its full time from its turn, and the notice wait,
// far longer here, never comes into it.
TEST_F(PrintSpoolerTest, AServiceThatNeverAnswersNeitherHoldsTheWindowsNorLeavesTheUserUntold) {
  constexpr platform::PrintWaits kLongNotice{kWaits.service, 60000ms};
  platform::setPrintWaits(kLongNotice);
  SilentService silent;
  ASSERT_TRUE(silent.listening());
  const UsingPrintService service(silent.socket());
  QElapsedTimer sinceClick;
  std::vector<qint64> toldAt;
  const platform::PrintNotice recording = platform::setPrintNotice(nullptr);
  platform::setPrintNotice([&](PrintOutcome outcome, const QString& message) {
    toldAt.push_back(sinceClick.elapsed());
    recording(outcome, message);
  });
  open();
  const QStringList cards = captions(maker->Card1Letter);
  constexpr int kPages = 3;
  sinceClick.start();
  for (int page = 0; page < kPages; ++page) maker->PrintOutCardButton_Click();
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  EXPECT_EQ(platform::printsOnTheirWay(), kPages);

  // The pages wait at least a service wait each: seconds, against the tenths
  // of a second a busy machine takes to tick or to pack a picture.
  bool tickedWhileWaiting = false;
  QTimer::singleShot(200, [&] { tickedWhileWaiting = platform::printsOnTheirWay() > 0; });
  {
    const Waking waking;
    while (platform::PagePicture::heldAtFullSize() > 0 && platform::printsOnTheirWay() > 0)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  EXPECT_GT(platform::printsOnTheirWay(), 0) << "the pictures were held at full size until every page was told";
  ASSERT_TRUE(waitForPrints());
  platform::setPrintNotice(recording);
  EXPECT_TRUE(tickedWhileWaiting);
  EXPECT_EQ(notices, std::vector<PrintOutcome>(kPages, PrintOutcome::NoService));
  ASSERT_EQ(toldAt.size(), static_cast<std::size_t>(kPages));
  for (int page = 0; page < kPages; ++page) {
    EXPECT_GE(toldAt[page], (page + 1) * kWaits.service.count()) << "page " << page + 1;
    EXPECT_LT(toldAt[page], kLongNotice.notice.count()) << "page " << page + 1;
  }
  EXPECT_GE(silent.connections(), 1);
  EXPECT_GT(silent.bytesRead(), 0);  // the page really waited on the service
  EXPECT_TRUE(maker->visible());
  EXPECT_EQ(captions(maker->Card1Letter), cards);
}

// A server that drops off the network once it has made the page's job
// holds the page in a wait no bound of the connection reaches (libcups
// connecting to it afresh, to send the page): the watchdog tells the user,
// at the notice wait, that the page may have been printed, for it was on
// its way.
TEST_F(PrintSpoolerTest, AServiceThatCannotBeReachedAgainOnceThePageIsOnItsWayIsToldByTheWatchdog) {
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  ASSERT_TRUE(scheduler.addDefaultQueue(QStringLiteral("Cards")));
  RelayThatDropsOffAfter relay(scheduler.socket(), IPP_OP_CREATE_JOB);
  ASSERT_TRUE(relay.listening());
  const UsingPrintService service(relay.address(), "Cards");
  open();
  QElapsedTimer sinceClick;
  sinceClick.start();
  printExpectingNotice(PrintOutcome::MaybePrinted);
  EXPECT_TRUE(relay.droppedOff());
  EXPECT_GE(sinceClick.elapsed(), platform::noticeWaitOf(kWaits).count());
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
// job the service holds the whole page of, whose answer was lost, is left
// alone, and told as printed, or as stopped where its printer aborted it.
TEST_F(PrintSpoolerTest, AServiceThatStopsAnsweringMidwayIsToldAndLeavesNoEmptyJob) {
  using Stall = StallingRelay::Stall;
  // The default printer prints, or is stopped (its jobs wait, documents and
  // all), or aborts every job.
  enum class Queue { Printing, Stopped, Aborting };
  struct Case {
    const char* name;
    int stopsAt;
    Stall stall;
    Queue queue;
    PrintOutcome told;
    std::vector<ipp_jstate_t> jobsLeft;
  };
  const std::vector<Case> cases = {
      {"asked for its default", IPP_OP_CUPS_GET_DEFAULT, Stall::Request, Queue::Printing, PrintOutcome::NoService, {}},
      {"asked about the printer", IPP_OP_GET_PRINTER_ATTRIBUTES, Stall::Request, Queue::Printing,
       PrintOutcome::NoService, {}},
      {"asked to make the job", IPP_OP_CREATE_JOB, Stall::Request, Queue::Printing, PrintOutcome::NoService, {}},
      {"made the job and its answer was lost", IPP_OP_CREATE_JOB, Stall::Answer, Queue::Printing,
       PrintOutcome::NoService, {IPP_JSTATE_CANCELED}},
      {"sent the page, which never came", IPP_OP_SEND_DOCUMENT, Stall::Request, Queue::Printing,
       PrintOutcome::NoService, {IPP_JSTATE_CANCELED}},
      {"hung up with all of the page but its last piece passed on", IPP_OP_SEND_DOCUMENT, Stall::AllButTheLastPiece,
       Queue::Printing, PrintOutcome::NoService, {IPP_JSTATE_CANCELED}},
      {"took the page and its answer was lost", IPP_OP_SEND_DOCUMENT, Stall::Answer, Queue::Printing,
       PrintOutcome::Printed, {IPP_JSTATE_COMPLETED}},
      {"took the whole page and hung up before answering", IPP_OP_SEND_DOCUMENT, Stall::HangUpAtAnswer,
       Queue::Printing, PrintOutcome::Printed, {IPP_JSTATE_COMPLETED}},
      {"took the page for a stopped printer and hung up before answering", IPP_OP_SEND_DOCUMENT,
       Stall::HangUpAtAnswer, Queue::Stopped, PrintOutcome::Printed, {IPP_JSTATE_PENDING}},
      {"took the page, which its printer aborted, and its answer was lost", IPP_OP_SEND_DOCUMENT, Stall::Answer,
       Queue::Aborting, PrintOutcome::JobStopped, {IPP_JSTATE_ABORTED}},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateScheduler scheduler;
    if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
    const QString queue = QStringLiteral("Cards");
    ASSERT_TRUE(c.queue == Queue::Aborting ? scheduler.addDefaultQueueThatAbortsEveryJob(queue)
                                           : scheduler.addDefaultQueue(queue));
    if (c.queue == Queue::Stopped) {
      ASSERT_TRUE(scheduler.stopPrinter(queue));
    }
    StallingRelay relay(scheduler.socket(), c.stopsAt, c.stall);
    ASSERT_TRUE(relay.listening());
    {
      const UsingPrintService service(relay.socket(), c.stopsAt == IPP_OP_CUPS_GET_DEFAULT ? "" : "Cards");
      printExpectingNotice(c.told);
    }
    EXPECT_EQ(relay.stalled(), 1);
    // A stopped printer's job waits for as long as the printer is stopped.
    EXPECT_EQ(c.queue == Queue::Stopped ? jobStates(scheduler.socket(), "Cards")
                                        : finalJobStates(scheduler.socket(), "Cards"),
              c.jobsLeft);
  }
}

// A service that keeps answering a byte at a time, never quite silent and
// never done: the page's wait on the service ends it all the same (the
// notice wait, far longer here, never comes into it), and the next page does
// not wait behind the stuck one. Before the page went out, nothing was
// printed; after, the job is asked about, and holds the page.
TEST_F(PrintSpoolerTest, AServiceThatAnswersEverSoSlowlyIsToldInTimeAndHoldsUpNoLaterPage) {
  constexpr platform::PrintWaits kLongNotice{kWaits.service, 60000ms};
  platform::setPrintWaits(kLongNotice);
  struct Case {
    const char* name;
    int slowAt;
    PrintOutcome told;
    std::vector<ipp_jstate_t> jobsLeft;
  };
  const std::vector<Case> cases = {
      {"asked about the printer", IPP_OP_GET_PRINTER_ATTRIBUTES, PrintOutcome::NoService, {}},
      {"given the page", IPP_OP_SEND_DOCUMENT, PrintOutcome::Printed, {IPP_JSTATE_COMPLETED}},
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
    EXPECT_GE(sinceClick.elapsed(), kWaits.service.count());
    EXPECT_LT(sinceClick.elapsed(), kLongNotice.notice.count());
    EXPECT_EQ(relay.stalled(), 1);
    EXPECT_EQ(finalJobStates(scheduler.socket(), "Cards"), c.jobsLeft);
    // The next page goes straight out.
    const UsingPrintService service(scheduler.socket(), "Cards");
    printExpectingNotice(PrintOutcome::Printed);
    EXPECT_EQ(jobStates(scheduler.socket(), "Cards").size(), c.jobsLeft.size() + 1);
  }
}

// A slow service, given the real waits: one that holds every piece of every
// answer for a while, as a slow network or a lost packet does, or sends an
// answer's body a while after its header. A page clicked alone and pages
// clicked in a row all print, each once, and nothing is told.
struct SlowService {
  const char* name;
  std::chrono::milliseconds delay;
  SlowRelay::Hold hold;
  int clicksInARow;
};

void PrintTo(const SlowService& slow, std::ostream* out) { *out << slow.name; }

class ASlowService : public PrintSpoolerTest, public testing::WithParamInterface<SlowService> {};

TEST_P(ASlowService, PrintsEveryPageOnceAndTellsNothing) {
  const SlowService& slow = GetParam();
  const platform::PrintWaits real = platform::PrintWaits{};
  platform::setPrintWaits(real);
  PrivateScheduler scheduler;
  if (!scheduler.running()) GTEST_SKIP() << "no private print scheduler (cupsd) can be started here";
  ASSERT_TRUE(scheduler.addDefaultQueue(QStringLiteral("Cards")));
  SlowRelay relay(scheduler.socket(), slow.delay, slow.hold);
  ASSERT_TRUE(relay.listening());
  const UsingPrintService service(relay.socket());
  open();
  // However slow the service, each page is told by its notice wait.
  const auto bound = [&real](int pages) { return static_cast<int>(pages * real.notice.count() + 30000); };
  printExpectingNotice(PrintOutcome::Printed);
  EXPECT_EQ(finalJobStates(scheduler.socket(), "Cards"), std::vector<ipp_jstate_t>{IPP_JSTATE_COMPLETED});

  for (int click = 0; click < slow.clicksInARow; ++click) maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints(bound(slow.clicksInARow)));
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(finalJobStates(scheduler.socket(), "Cards"),
            std::vector<ipp_jstate_t>(1 + slow.clicksInARow, IPP_JSTATE_COMPLETED));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ASlowService,
    testing::Values(SlowService{"HeldAThirdOfASecond", 300ms, SlowRelay::Hold::EveryPiece, 6},
                    SlowService{"HeldHalfASecond", 500ms, SlowRelay::Hold::EveryPiece, 4},
                    SlowService{"HeldASecond", 1000ms, SlowRelay::Hold::EveryPiece, 4},
                    SlowService{"BodyAFewTenthsAfterTheHeader", 400ms, SlowRelay::Hold::Body, 4}),
    [](const testing::TestParamInfo<SlowService>& row) { return std::string(row.param.name); });

}  // namespace
