#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <QWindow>
#include <functional>
#include <set>

#include "cards_fixture.h"
#include "platform/printing/print_notice.h"

using namespace cards_testing;

namespace {

// The print notices on the screen.
std::vector<QMessageBox*> noticeBoxes() {
  std::vector<QMessageBox*> shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) shown.push_back(box);
  return shown;
}

TEST_F(CardMakerTest, TheSheetTakesTheCardsCaptionsAndSizes) {
  open();
  for (const QString& gameType : {kLower, kWords, kUpper}) {
    SCOPED_TRACE(gameType.toStdString());
    choose(gameType);
    PrintOutCardsV1& sheet = Forms::show<PrintOutCardsV1>();
    EXPECT_EQ(sheet.caption(), "Print Out Cards - Zerozizi Vuvud");
    EXPECT_EQ(sheet.topLevel()->size(), QSize(778, 740));
    maker->TransferSmallCardsToBig();
    EXPECT_EQ(captions(sheet.Card1Letter), captions(maker->Card1Letter));
    EXPECT_EQ(fontSizes(sheet.Card1Letter), fontSizes(maker->Card1Letter));
    EXPECT_FALSE(captions(sheet.Card1Letter).contains("?"));
    for (platform::Frame* frame : {&sheet.Card1Fr, &sheet.Frame1, &sheet.Frame2, &sheet.Frame3})
      EXPECT_EQ(frame->caption(), "Zerozizi Vuvud");
    for (int k = 0; k < 36; ++k) {
      EXPECT_EQ(sheet.Card1Letter(k).backColor(), QColor(Qt::white)) << k;
      EXPECT_EQ(sheet.Card1Letter(k).fontName(), "Times New Roman") << k;
      EXPECT_TRUE(sheet.Card1Letter(k).fontBold()) << k;
    }
    sheet.unload();
    settle();
  }
}

TEST_F(CardMakerTest, PrintingPutsTheSheetOnOnePageAndLeavesTheCardsAsTheyAre) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
  open();
  // The sheet as its Load leaves it, every cell "?": what a print made before
  // the cards are copied over would show.
  const QString unfilled = pdfPath("unfilled.pdf");
  platform::setPrintTarget(PrintTarget::pdf(unfilled));
  platform::printForm(Forms::show<PrintOutCardsV1>());
  Forms::unload<PrintOutCardsV1>();
  settle();
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(notices.empty());
  const QImage unfilledPage = pdfPage(unfilled, 30);
  ASSERT_FALSE(unfilledPage.isNull());
  for (const QString& gameType : {kWords, kLower}) {
    SCOPED_TRACE(gameType.toStdString());
    choose(gameType);
    const QStringList cards = captions(maker->Card1Letter);
    const QString first = pdfPath(gameType + "-1.pdf");
    const QString second = pdfPath(gameType + "-2.pdf");
    platform::setPrintTarget(PrintTarget::pdf(first));
    maker->PrintOutCardButton.click();
    platform::setPrintTarget(PrintTarget::pdf(second));
    maker->PrintOutCardButton_Click();
    ASSERT_TRUE(waitForPrints());

    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
    EXPECT_TRUE(maker->visible());
    EXPECT_EQ(captions(maker->Card1Letter), cards);
    EXPECT_EQ(maker->GameTypeLBL.caption(), gameType);
    EXPECT_EQ(pdfPages(first), 1);
    // The same cards print the same page twice.
    const QImage page = pdfPage(first, 30);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(looksTheSame(page, pdfPage(second, 30)));
    EXPECT_FALSE(looksTheSame(page, unfilledPage));
    expectWholeSheetInTheMiddle(page);
    // New cards print a new page.
    const QString third = pdfPath(gameType + "-3.pdf");
    maker->GenerateCardButton2_Click();
    platform::setPrintTarget(PrintTarget::pdf(third));
    maker->PrintOutCardButton_Click();
    ASSERT_TRUE(waitForPrints());
    EXPECT_FALSE(looksTheSame(pdfPage(third, 30), page));
    settle();
  }
}

TEST_F(CardMakerTest, WhenNothingCanBePrintedTheUserIsToldAndTheCardsStay) {
  struct Case {
    const char* name;
    PrintTarget target;
    PrintOutcome told;
  };
  const std::vector<Case> cases = {
      {"no printer", PrintTarget::noPrinter(), PrintOutcome::NoPrinter},
      {"printer refuses the page", PrintTarget::pdf(pdfPath("no such folder/cards.pdf")), PrintOutcome::Failed},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::setPrintTarget(c.target);
    printExpectingNotice(c.told);
  }
  // Once a printer is there again, the same cards print.
  notices.clear();
  platform::setPrintTarget(PrintTarget::pdf(pdfPath()));
  maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(QFileInfo(pdfPath()).size() > 0);
  QFile pdf(pdfPath());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// The page goes out after the click has returned; clicks in a row give one
// page or one notice each, in the order of the clicks, whatever the outcome
// of the one before.
TEST_F(CardMakerTest, PrintClicksInARowEachGiveOnePageOrOneNoticeInTheirOrder) {
  open();
  const std::vector<PrintTarget> targets = {
      PrintTarget::pdf(pdfPath("first.pdf")), PrintTarget::noPrinter(),
      PrintTarget::pdf(pdfPath("no such folder/cards.pdf")), PrintTarget::pdf(pdfPath("last.pdf")),
      PrintTarget::noPrinter()};
  for (const PrintTarget& target : targets) {
    platform::setPrintTarget(target);
    maker->PrintOutCardButton_Click();
    EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
  }
  EXPECT_EQ(platform::printsOnTheirWay(), static_cast<int>(targets.size()));
  EXPECT_TRUE(notices.empty());
  ASSERT_TRUE(waitForPrints());
  EXPECT_EQ(notices, (std::vector<PrintOutcome>{PrintOutcome::NoPrinter, PrintOutcome::Failed, PrintOutcome::NoPrinter}));
  if (havePoppler()) {
    EXPECT_EQ(pdfPages(pdfPath("first.pdf")), 1);
    EXPECT_TRUE(looksTheSame(pdfPage(pdfPath("first.pdf"), 20), pdfPage(pdfPath("last.pdf"), 20)));
  }
}

// The user's notice: pages that fail for one cause together keep one box,
// untouched; another cause takes its place. The text shows whole, each line
// of it on one line. The box stays above the card maker, centred on it,
// and a notice that comes again shows the box again wherever it was.
TEST_F(CardMakerTest, NoticesOfOneCauseShareOneBoxThatShowsTheWholeMessage) {
  const platform::PrintNotice recording = platform::setPrintNotice(nullptr);
  auto expectWhole = [](QMessageBox* box) {
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const qsizetype lines = box->text().count('\n') + 1;
    EXPECT_LT(label->height(), (lines + 1) * label->fontMetrics().lineSpacing()) << box->text().toStdString();
  };
  open();
  maker->topLevel()->move(40, 30);
  platform::setPrintTarget(PrintTarget::noPrinter());
  for (int page = 0; page < 3; ++page) maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints());
  settle();
  std::vector<QMessageBox*> shown = noticeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  QMessageBox* first = shown.front();
  EXPECT_EQ(first->text(), platform::printMessage({PrintOutcome::NoPrinter, {}}));
  expectWhole(first);
  ASSERT_NE(first->windowHandle(), nullptr);
  EXPECT_EQ(first->windowHandle()->transientParent(), maker->topLevel()->windowHandle());
  const QPoint middle = maker->topLevel()->frameGeometry().center();
  EXPECT_LE((first->frameGeometry().center() - middle).manhattanLength(), 4);

  // Hidden behind other windows (or minimised), it comes back for the same cause.
  const QPointer<QMessageBox> kept(first);
  first->hide();
  maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints());
  settle();
  EXPECT_EQ(noticeBoxes(), std::vector<QMessageBox*>{kept.data()});

  platform::setPrintTarget(PrintTarget::pdf(pdfPath("no such folder/cards.pdf")));
  maker->PrintOutCardButton_Click();
  ASSERT_TRUE(waitForPrints());
  settle();
  shown = noticeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->text(), platform::printMessage({PrintOutcome::Failed, {}}));
  expectWhole(shown.front());
  shown.front()->close();
  settle();
  platform::setPrintNotice(recording);
}

// Which windows were raised above the others.
class RaiseWatch : public QObject {
 public:
  RaiseWatch() { QCoreApplication::instance()->installEventFilter(this); }
  bool raised(const QObject* window) const { return raised_.count(window) > 0; }
  void clear() { raised_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) raised_.insert(watched);
    return false;
  }

 private:
  std::set<const QObject*> raised_;
};

// Whatever became of the box, the next notice is in sight: shown, not
// minimized, on the screen, above the other windows and active, whether in
// the box that was there or in a new one.
TEST_F(CardMakerTest, TheNextNoticeIsInSightWhateverBecameOfTheBox) {
  const platform::PrintNotice recording = platform::setPrintNotice(nullptr);
  struct Case {
    const char* name;
    std::function<void(QMessageBox&)> happen;
  };
  const std::vector<Case> cases = {
      {"left where it was, another window active", [](QMessageBox&) {}},
      {"minimized", [](QMessageBox& box) { box.showMinimized(); }},
      {"closed", [](QMessageBox& box) { box.close(); }},
      {"hidden", [](QMessageBox& box) { box.hide(); }},
  };
  const QString message = platform::printMessage({PrintOutcome::NoPrinter, {}});
  open();
  platform::setPrintTarget(PrintTarget::noPrinter());
  RaiseWatch watch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    maker->PrintOutCardButton_Click();
    ASSERT_TRUE(waitForPrints());
    settle();
    std::vector<QMessageBox*> shown = noticeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    c.happen(*shown.front());
    maker->topLevel()->activateWindow();
    settle();
    watch.clear();

    maker->PrintOutCardButton_Click();
    ASSERT_TRUE(waitForPrints());
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shown = noticeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    QMessageBox* box = shown.front();
    EXPECT_EQ(box->text(), message);
    EXPECT_FALSE(box->isMinimized());
    ASSERT_NE(box->windowHandle(), nullptr);
    EXPECT_TRUE(box->windowHandle()->isExposed());
    EXPECT_TRUE(watch.raised(box));
    EXPECT_EQ(QApplication::activeWindow(), box);
    box->close();
    settle();
  }
  platform::setPrintNotice(recording);
}

// A key held down is no answer to the box: its repeats (as a key whose
// release went astray repeats) would close every new box as it showed,
// whether they are told as repeats or come, as on X, as a release and a
// press at the same moment. A key pressed afresh closes it.
TEST_F(CardMakerTest, AKeyHeldDownDoesNotCloseTheNotice) {
  open();
  platform::showPrintNotice(PrintOutcome::NoService, platform::printMessage({PrintOutcome::NoService, {}}),
                            maker->topLevel());
  settle();
  std::vector<QMessageBox*> shown = noticeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  const QPointer<QMessageBox> box(shown.front());
  QWidget* focus = box->focusWidget() ? box->focusWidget() : box.data();
  auto send = [focus](QEvent::Type type, quint64 at, bool repeat) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
    key.setTimestamp(at);
    QApplication::sendEvent(focus, &key);
  };
  for (quint64 at = 1000; at < 1120; at += 40) {
    send(QEvent::KeyRelease, at, true);
    send(QEvent::KeyPress, at, true);
  }
  for (quint64 at = 2000; at < 2120; at += 40) {
    send(QEvent::KeyRelease, at, false);
    send(QEvent::KeyPress, at, false);
  }
  settle();
  ASSERT_FALSE(box.isNull());
  EXPECT_TRUE(box->isVisible());
  send(QEvent::KeyRelease, 3000, false);
  send(QEvent::KeyPress, 3150, false);
  settle();
  EXPECT_TRUE(box.isNull() || !box->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A warning that a page may have been printed is never taken back by the
// notice of a later page: both are told, until the user closes the box, and
// the box outlives the window it was shown over.
TEST_F(CardMakerTest, AWarningThatAPageMayHaveBeenPrintedStaysBesideLaterNotices) {
  const QString mayHave = platform::printMessage({PrintOutcome::MaybePrinted, {}});
  const QString noService = platform::printMessage({PrintOutcome::NoService, {}});
  const QString failed = platform::printMessage({PrintOutcome::Failed, {}});
  open();
  QWidget* window = maker->topLevel();
  platform::showPrintNotice(PrintOutcome::MaybePrinted, mayHave, window);
  platform::showPrintNotice(PrintOutcome::NoService, noService, window);
  std::vector<QMessageBox*> shown = noticeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  const QPointer<QMessageBox> box(shown.front());
  EXPECT_EQ(box->text(), mayHave + "\n\n" + noService);
  platform::showPrintNotice(PrintOutcome::NoService, noService, window);
  platform::showPrintNotice(PrintOutcome::Failed, failed, window);
  EXPECT_EQ(noticeBoxes(), std::vector<QMessageBox*>{box.data()});
  EXPECT_EQ(box->text(), mayHave + "\n\n" + failed);

  maker->ExitButton_Click();
  settle();
  ASSERT_FALSE(box.isNull());
  EXPECT_TRUE(box->isVisible());
  // Closed, the warning has been read: the next box starts afresh, even
  // one that comes before Qt has let the closed box go.
  box->close();
  platform::showPrintNotice(PrintOutcome::Failed, failed, nullptr);
  settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shown = noticeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->text(), failed);
  shown.front()->close();
  settle();
}

}  // namespace
