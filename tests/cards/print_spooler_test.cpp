// Printing through the system's spooler. Where the default printer is a
// cups-pdf queue (as CI sets one up), the card maker's page comes out as a PDF
// in the PDF folder of the user's home; cups-pdf takes that home from the
// password database, not from $HOME. Any other default printer would print on
// paper, so the test leaves it alone; without a default printer it checks
// what the user is told instead.
#include <pwd.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include "cards_fixture.h"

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
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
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
  QFile::remove(printed);
}

// Sets a queue to refuse jobs for as long as it lives, then to take them again.
class RefusingQueue {
 public:
  explicit RefusingQueue(const QString& queue) : queue_(queue) { refusing_ = run("cupsreject"); }
  ~RefusingQueue() {
    if (refusing_) run("cupsaccept");
  }
  bool refusing() const { return refusing_; }

 private:
  bool run(const char* command) const {
    QProcess process;
    process.start(QStandardPaths::findExecutable(command, {"/usr/sbin", "/sbin"}), {queue_});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  QString queue_;
  bool refusing_ = false;
};

TEST_F(PrintSpoolerTest, APrinterThatRefusesJobsIsReportedAndTheCardsStay) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull() || !isCupsPdf(printer.printerName())) GTEST_SKIP() << "the default printer is no cups-pdf queue";
  const RefusingQueue refusing(printer.printerName());
  if (!refusing.refusing()) GTEST_SKIP() << "the queue cannot be set to refuse jobs here";
  open();
  const QStringList cards = captions(maker->Card1Letter);
  maker->PrintOutCardButton_Click();
  EXPECT_EQ(notices, std::vector<PrintOutcome>{PrintOutcome::Failed});
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  EXPECT_EQ(captions(maker->Card1Letter), cards);
}

TEST_F(PrintSpoolerTest, WithoutADefaultPrinterTheUserIsToldAndTheCardsStay) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set up";
  open();
  const QStringList cards = captions(maker->Card1Letter);
  maker->PrintOutCardButton_Click();
  EXPECT_EQ(notices, std::vector<PrintOutcome>{PrintOutcome::NoPrinter});
  EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  EXPECT_TRUE(maker->visible());
  EXPECT_EQ(captions(maker->Card1Letter), cards);
}

}  // namespace
