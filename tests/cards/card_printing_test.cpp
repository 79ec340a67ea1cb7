#include <QFile>
#include <QFileInfo>

#include "cards_fixture.h"

using namespace cards_testing;

namespace {

// The box around the page's ink (pixels darker than light grey).
QRect inkOf(const QImage& page) {
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
  return ink;
}

// What the print button hands the sheet, for every game type: the cells'
// captions and then their sizes; the sheet's own titles, font and white cells.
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
  EXPECT_EQ(platform::printForm(Forms::show<PrintOutCardsV1>()), PrintOutcome::Printed);
  Forms::unload<PrintOutCardsV1>();
  settle();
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

    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
    EXPECT_TRUE(maker->visible());
    EXPECT_EQ(captions(maker->Card1Letter), cards);
    EXPECT_EQ(maker->GameTypeLBL.caption(), gameType);
    EXPECT_EQ(pdfPages(first), 1);
    // The same cards print the same page twice.
    const QImage page = pdfPage(first, 30);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page, pdfPage(second, 30));
    EXPECT_NE(page, unfilledPage);
    // The sheet stands in the middle of the page, as wide as the page lets it
    // and as high as its own shape makes it: 11670 x 11100 twips.
    const QRect ink = inkOf(page);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.width(), page.width() * 8 / 10);
    EXPECT_NEAR(static_cast<double>(ink.width()) / ink.height(), 11670.0 / 11100.0, 0.05);
    EXPECT_NEAR(ink.center().x(), page.width() / 2, page.width() / 30);
    EXPECT_NEAR(ink.center().y(), page.height() / 2, page.height() / 30);
    // New cards print a new page.
    const QString third = pdfPath(gameType + "-3.pdf");
    maker->GenerateCardButton2_Click();
    platform::setPrintTarget(PrintTarget::pdf(third));
    maker->PrintOutCardButton_Click();
    EXPECT_NE(pdfPage(third, 30), page);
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
    notices.clear();
    const QStringList cards = captions(maker->Card1Letter);
    platform::setPrintTarget(c.target);
    maker->PrintOutCardButton_Click();
    EXPECT_EQ(notices, std::vector<PrintOutcome>{c.told});
    EXPECT_EQ(Forms::find<PrintOutCardsV1>(), nullptr);
    EXPECT_TRUE(maker->visible());
    EXPECT_EQ(captions(maker->Card1Letter), cards);
    settle();
  }
  // Once a printer is there again, the same cards print.
  notices.clear();
  platform::setPrintTarget(PrintTarget::pdf(pdfPath()));
  maker->PrintOutCardButton_Click();
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(QFileInfo(pdfPath()).size() > 0);
  QFile pdf(pdfPath());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
