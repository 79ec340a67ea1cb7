#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "cards/print_cards_alphabet.h"
#include "cards/print_out_cards_v1.h"
#include "platform/printing/printing.h"
#include "platform/printing/print_test_hooks.h"
#include "support/waking.h"
#include "support/window_test.h"

namespace cards_testing {

using platform::Forms;
using platform::PrintOutcome;
using platform::PrintTarget;

inline const QString kLower = QStringLiteral("Lower Case Alphabet");
inline const QString kUpper = QStringLiteral("Upper Case Alphabet");
inline const QString kWords = QStringLiteral("Kindergarten Dolch List");

// The card maker as the menu opens it, with prints going to a PDF file in a
// folder of the test's own and failed prints recorded instead of shown.
class CardMakerTest : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    previousNotice = platform::setPrintNotice([this](PrintOutcome outcome, const QString& message) {
      notices.push_back(outcome);
      messages.push_back(message);
    });
    previousTarget = platform::setPrintTarget(PrintTarget::pdf(pdfPath()));
  }
  void TearDown() override {
    // A page still on its way would tell this test's notice after it is gone.
    EXPECT_TRUE(waitForPrints()) << "a page was still on its way at the end of the test";
    platform::setPrintTarget(previousTarget);
    platform::setPrintNotice(previousNotice);
    WindowTest::TearDown();
  }

  PrintCardsAlphabet& open() {
    maker = &Forms::show<PrintCardsAlphabet>();
    return *maker;
  }

  // Runs the event loop until every page handed over has an outcome (the
  // notices are in `notices`); false if that took longer than `limitMs`.
  static bool waitForPrints(int limitMs = 40000) {
    const QDeadlineTimer deadline(limitMs);
    const Waking waking;
    while (platform::printsOnTheirWay() > 0 && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return platform::printsOnTheirWay() == 0;
  }

  // Prints and waits for the outcome: the user is told `told` and nothing
  // else (nothing at all for a page printed), the sheet is closed and the
  // cards are as they were.
  void printExpectingNotice(PrintOutcome told) {
    notices.clear();
    messages.clear();
    const QStringList cards = captions(maker->Card1Letter);
    maker->PrintOutCardButton_Click();
    ASSERT_TRUE(waitForPrints());
    if (told == PrintOutcome::Printed) EXPECT_TRUE(notices.empty());
    else EXPECT_EQ(notices, std::vector<PrintOutcome>{told});
    EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
    EXPECT_TRUE(maker->visible());
    EXPECT_EQ(captions(maker->Card1Letter), cards);
    settle();
  }

  // Selects a game type from code, as a click on the list does.
  void choose(const QString& gameType) { maker->GameList.setListIndex(static_cast<int>(maker->GameList.items().indexOf(gameType))); }

  static QStringList captions(const card_sheet::Cells& cells) {
    QStringList all;
    for (int k = 0; k < cells.count(); ++k) all.append(cells(k).caption());
    return all;
  }
  static std::vector<double> fontSizes(const card_sheet::Cells& cells) {
    std::vector<double> all;
    for (int k = 0; k < cells.count(); ++k) all.push_back(cells(k).fontSize());
    return all;
  }
  QStringList frameCaptions() const {
    return {maker->Card1Fr.caption(), maker->Card2Fr.caption(), maker->Card3Fr.caption(), maker->Card4Fr.caption()};
  }

  QString pdfPath(const QString& name = QStringLiteral("cards.pdf")) const { return folder.filePath(name); }

  QTemporaryDir folder;
  std::vector<PrintOutcome> notices;
  QStringList messages;
  PrintCardsAlphabet* maker = nullptr;

 private:
  platform::PrintNotice previousNotice;
  PrintTarget previousTarget;
};

// The number of pages of a PDF file, by poppler's pdfinfo; -1 if it cannot tell.
inline int pdfPages(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// The first page of a PDF file as a grey picture at `dpi`, by poppler's
// pdftoppm; a null image if it cannot be made.
inline QImage pdfPage(const QString& path, int dpi) {
  QProcess render;
  render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path});
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return {};
  return QImage::fromData(render.readAllStandardOutput());
}

// The box around the page's ink (pixels darker than light grey).
inline QRect inkOf(const QImage& page) {
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
  return ink;
}

// What the print button hands the sheet, for every game type: the cells'
// captions and then their sizes; the sheet's own titles, font and white cells.
// Whether two pages show the same: text drawn at two times may differ in the
// shading of a letter's edge, never in what stands where.
inline bool looksTheSame(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
  return differing <= a.width() * a.height() / 2000;
}

// The sheet stands whole in the middle of the page, as wide as the page lets
// it and as high as its own shape makes it: 11670 x 11100 twips.
inline void expectWholeSheetInTheMiddle(const QImage& page) {
  const QRect ink = inkOf(page);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.width(), page.width() * 8 / 10);
  EXPECT_NEAR(static_cast<double>(ink.width()) / ink.height(), 11670.0 / 11100.0, 0.05);
  EXPECT_NEAR(ink.center().x(), page.width() / 2, page.width() / 30);
  EXPECT_NEAR(ink.center().y(), page.height() / 2, page.height() / 30);
}

inline bool havePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

}  // namespace cards_testing
