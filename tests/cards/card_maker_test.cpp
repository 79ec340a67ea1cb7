/*
 * Tests for the card maker window, which deals four 3-by-3 bingo cards (36 cells reached through
 * Card1Letter) from a shuffled working list for one of three game types. Each test first opens the
 * maker through the fixture, picks a game type with choose, and reads cells back with the
 * fixture's captions, fontSizes and frameCaptions helpers. Randomness is pinned with
 * platform::setRandomizeSource, whose callback hands out counting seeds. Restarting it at the same
 * value lets a hand-made replay of the shuffles be compared cell by cell with what the window
 * shows. Other tests check that the cell, border and rule geometry matches between the maker and
 * the print sheet, and cover generating, leaving, reopening and artwork sizes.
 */
#include <QCloseEvent>
#include <QSet>
#include <functional>

#include "app/choose_bingo_game.h"
#include "assets/cards_art.h"
#include "cards_fixture.h"
#include "support/text_list.h"
#include "shared/dolch_word_table.h"
#include "shared/letter_table.h"
#include "shared/two_pass_shuffle.h"

using namespace cards_testing;

namespace {

// Maps a game type to the table its cards are dealt from; any type other than kLower or kUpper
// falls through to the Dolch word table.
const QStringList& itemsOf(const QString& gameType) {
  if (gameType == kLower) return shared::LetterTable(shared::LetterCase::Small);
  if (gameType == kUpper) return shared::LetterTable(shared::LetterCase::Capital);
  return shared::DolchWordTable();
}

// The cells of card c (0 to 3), nine of them.
QStringList card(const QStringList& cells, int c) { return cells.mid(9 * c, 9); }

// A plain list of texts, shuffled beside the card maker's working list.
using Texts = testing_support::TextList;

TEST_F(CardMakerTest, OpensWithFourCardsOfSmallLetters) {
  open();
  EXPECT_TRUE(maker->visible());
  EXPECT_EQ(maker->caption(), "Zerozizi Vuvud - Print Cards");
  EXPECT_EQ(maker->topLevel()->size(), QSize(977, 597));
  EXPECT_EQ(maker->GameList.items(), (QStringList{kLower, kUpper, kWords}));
  EXPECT_EQ(maker->GameList.listIndex(), 0);
  EXPECT_EQ(maker->GameTypeLBL.caption(), kLower);
  EXPECT_EQ(frameCaptions(), QStringList(4, "Zerozizi Vuvud - Lower Case Alphabet"));
  // Only membership is checked, so the same letter may appear on several cards; duplicates within
  // one card are tested separately.
  const QSet<QString> letters(itemsOf(kLower).begin(), itemsOf(kLower).end());
  // 36 cells are four cards of nine, numbered through one Card1Letter index.
  for (int k = 0; k < 36; ++k) {
    SCOPED_TRACE(k);
    const platform::Label& cell = maker->Card1Letter(k);
    EXPECT_TRUE(letters.contains(cell.caption())) << cell.caption().toStdString();
    EXPECT_EQ(cell.fontSize(), 48);
    EXPECT_EQ(cell.fontName(), "Times New Roman");
    EXPECT_TRUE(cell.fontBold());
    EXPECT_EQ(cell.backColor(), QColor(Qt::white));
  }
  EXPECT_EQ(maker->LetterList.listCount(), 26);
}

TEST_F(CardMakerTest, EachGameTypeFillsTheCardsWithItsItemsSizeAndTitle) {
  struct Step {
    QString gameType;
    double size;
    QString title;
  };
  // The order revisits the words and capitals after a switch, so a choice must overwrite the font
  // size (16 for words, 48 for letters) and the titles left by the previous choice, not just set
  // them once.
  const std::vector<Step> steps = {
      {kWords, 16, "Kindergarten Dolch List"},
      {kLower, 48, "Zerozizi Vuvud - Lower Case Alphabet"},
      {kUpper, 48, "Zerozizi Vuvud - Upper Case Alphabet"},
      {kWords, 16, "Kindergarten Dolch List"},
      {kUpper, 48, "Zerozizi Vuvud - Upper Case Alphabet"},
  };
  open();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.gameType.toStdString());
    choose(step.gameType);
    EXPECT_EQ(maker->GameTypeLBL.caption(), step.gameType);
    EXPECT_EQ(frameCaptions(), QStringList(4, step.title));
    EXPECT_EQ(fontSizes(maker->Card1Letter), std::vector<double>(36, step.size));
    // The working list holds the whole table, shuffled.
    QStringList list = maker->LetterList.items();
    QStringList table = itemsOf(step.gameType);
    std::sort(list.begin(), list.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(list, table);
    const QSet<QString> items(table.begin(), table.end());
    for (const QString& caption : captions(maker->Card1Letter)) EXPECT_TRUE(items.contains(caption));
  }
}

TEST_F(CardMakerTest, NoCardHoldsAnItemTwice) {
  open();
  for (const QString& gameType : {kLower, kUpper, kWords}) {
    choose(gameType);
    // Forty fresh deals per type; a card holding any item twice collapses to fewer than nine
    // entries in the set.
    for (int round = 0; round < 40; ++round) {
      maker->GenerateCardButton2_Click();
      const QStringList cells = captions(maker->Card1Letter);
      for (int c = 0; c < 4; ++c) {
        const QStringList one = card(cells, c);
        EXPECT_EQ(QSet<QString>(one.begin(), one.end()).size(), 9) << gameType.toStdString() << " card " << c + 1;
      }
    }
  }
}

// Each card is filled from the list's order at the moment it is filled: card 1
// from positions 8, 0..7, card 2 from 8..16, card 3 from 17..25 and card 4
// from 1..9, so card 4 never shows position 0.
TEST_F(CardMakerTest, EachCardTakesItsListPositionsInCellOrder) {
  // Pairs each card's fill procedure, called through a member pointer, with its first cell (9
  // times the card index) and the list position each of its nine cells must copy.
  struct Fill {
    void (PrintCardsAlphabet::*procedure)();
    int firstCell;
    std::vector<int> positions;
  };
  const std::vector<Fill> fills = {
      {&PrintCardsAlphabet::GetLettersToPutOnCard1, 0, {8, 0, 1, 2, 3, 4, 5, 6, 7}},
      {&PrintCardsAlphabet::GetLettersToPutOnCard2, 9, {8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {&PrintCardsAlphabet::GetLettersToPutOnCard3, 18, {17, 18, 19, 20, 21, 22, 23, 24, 25}},
      {&PrintCardsAlphabet::GetLettersToPutOnCard4, 27, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  open();
  for (const QString& gameType : {kLower, kWords}) {
    SCOPED_TRACE(gameType.toStdString());
    choose(gameType);
    PrintCardsAlphabet& m = *maker;
    // The steps of a selection, one by one, with the list read before each card.
    auto stepByStep = [&] {
      m.GameTypeLBL.setCaption(gameType);
      m.CheckGameTypeForCards();
      for (const Fill& fill : fills) {
        const QStringList order = m.LetterList.items();
        std::invoke(fill.procedure, m);
        for (int i = 0; i < 9; ++i) {
          const int k = fill.firstCell + i;
          EXPECT_EQ(m.Card1Letter(k).caption(), order.at(fill.positions[static_cast<size_t>(i)])) << "cell " << k;
        }
        // Card 4 reads positions 1 to 9, so the item at position 0 must be absent from cells 27 to
        // 35.
        if (fill.firstCell == 27) {
          for (int k = 27; k < 36; ++k) EXPECT_NE(m.Card1Letter(k).caption(), order.at(0)) << "cell " << k;
        }
        // Two shuffles after every card, including the last, mirror what the selection does
        // between and after cards.
        m.RandomizeLetterList();
        m.RandomizeLetterList();
      }
      return captions(m.Card1Letter);
    };
    // A selection makes the same four cards as these steps, from the same seeds.
    platform::setRandomizeSource([n = std::uint64_t{77}]() mutable { return n++; });
    const QStringList expected = stepByStep();
    platform::setRandomizeSource([n = std::uint64_t{77}]() mutable { return n++; });
    maker->GameList_Click();
    EXPECT_EQ(captions(maker->Card1Letter), expected);
  }
}

// A selection fills the working list with the whole table and shuffles it
// twice, fills card 1, and shuffles twice more before each later card and
// after the last; every shuffle reseeds and makes two passes.
TEST_F(CardMakerTest, ASelectionShufflesTheListTwiceBeforeEachCard) {
  // Cells 0 to 35, as list positions at the time their card is filled.
  const std::vector<std::vector<int>> positions = {{8, 0, 1, 2, 3, 4, 5, 6, 7},
                                                   {8, 9, 10, 11, 12, 13, 14, 15, 16},
                                                   {17, 18, 19, 20, 21, 22, 23, 24, 25},
                                                   {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  open();
  for (const QString& gameType : {kWords, kUpper, kLower}) {
    SCOPED_TRACE(gameType.toStdString());
    // Counts calls to the seed source; with one reseed per shuffle, two shuffles before each of
    // the 4 cards plus two after the last give 4*2+2 = 10.
    int reseeds = 0;
    platform::setRandomizeSource([&reseeds, n = std::uint64_t{500}]() mutable {
      ++reseeds;
      return n++;
    });
    choose(gameType);
    EXPECT_EQ(reseeds, 10);

    // Restarted at 500, a TwoPassShuffle on a plain TextList consumes the same seeds as the
    // selection did, so it rebuilds the expected cells independently.
    platform::setRandomizeSource([n = std::uint64_t{500}]() mutable { return n++; });
    Texts list{itemsOf(gameType)};
    shared::TwoPassShuffle shuffle;
    QStringList expected;
    for (const std::vector<int>& card : positions) {
      shuffle(list);
      shuffle(list);
      for (const int p : card) expected.append(list.list(p));
    }
    // The trailing pair accounts for the shuffles after card 4; the maker's final list order must
    // match the replay's.
    shuffle(list);
    shuffle(list);
    EXPECT_EQ(captions(maker->Card1Letter), expected);
    EXPECT_EQ(maker->LetterList.items(), list.items);
  }
}

// Card 1 is numbered forwards, but cards 2 to 4 run backwards; card 2's top-left cell is 17 and
// its bottom-right cell is 9.
TEST_F(CardMakerTest, CellsStandOnTheirCardsInTheSheetsNumbering) {
  // Cell numbers as seen, row by row, on cards 1 to 4.
  const std::vector<std::vector<int>> seen = {{0, 1, 2, 3, 4, 5, 6, 7, 8},
                                              {17, 16, 15, 14, 13, 12, 11, 10, 9},
                                              {26, 25, 24, 23, 22, 21, 20, 19, 18},
                                              {35, 34, 33, 32, 31, 30, 29, 28, 27}};
  struct Window {
    const char* name;
    std::array<platform::Frame*, 4> frames;
    card_sheet::Cells* cells;
    std::array<int, 3> columns, rows;
    QSize cell;
  };
  open();
  PrintOutCardsV1& sheet = Forms::show<PrintOutCardsV1>();
  // Both windows use the same 3-by-3 grid at different scales: column steps are 1440 in the maker
  // and 1800 on the sheet, and the sheet's frames Card1Fr and Frame1 to Frame3 hold cards 1 to 4.
  const std::vector<Window> windows = {
      {"card maker", {&maker->Card1Fr, &maker->Card2Fr, &maker->Card3Fr, &maker->Card4Fr}, &maker->Card1Letter,
       {240, 1680, 3120}, {480, 1800, 3120}, {1215, 1095}},
      {"print sheet", {&sheet.Card1Fr, &sheet.Frame1, &sheet.Frame2, &sheet.Frame3}, &sheet.Card1Letter,
       {240, 2040, 3840}, {480, 2160, 3840}, {1575, 1455}},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    for (int c = 0; c < 4; ++c) {
      for (int spot = 0; spot < 9; ++spot) {
        // spot % 3 selects the column and spot / 3 the row; spot 5 in the card maker is column 2
        // and row 1, so Left 3120 and Top 1800.
        const platform::Label& cell = (*w.cells)(seen[static_cast<size_t>(c)][static_cast<size_t>(spot)]);
        SCOPED_TRACE(seen[static_cast<size_t>(c)][static_cast<size_t>(spot)]);
        EXPECT_EQ(cell.widget()->parentWidget(), w.frames[static_cast<size_t>(c)]->widget());
        EXPECT_EQ(cell.Left(), w.columns[static_cast<size_t>(spot % 3)]);
        EXPECT_EQ(cell.Top(), w.rows[static_cast<size_t>(spot / 3)]);
        EXPECT_EQ(QSize(cell.Width(), cell.Height()), w.cell);
      }
    }
  }
}

// Each card's border and its four rules, in its own frame, in both windows.
TEST_F(CardMakerTest, EachCardHasItsBorderAndRules) {
  using O = card_sheet::Outlines;
  const std::array<platform::Shape O::*, 4> shapes = {&O::Shape1, &O::Shape2, &O::Shape3, &O::Shape4};
  const std::array<platform::Line O::*, 16> lines = {&O::Line1,  &O::Line2,  &O::Line3,  &O::Line4,
                                                     &O::Line5,  &O::Line6,  &O::Line7,  &O::Line8,
                                                     &O::Line9,  &O::Line10, &O::Line11, &O::Line12,
                                                     &O::Line13, &O::Line14, &O::Line15, &O::Line16};
  struct Window {
    const char* name;
    std::array<platform::Frame*, 4> frames;
    const O* outlines;
    QRect border;
    std::array<int, 2> columnRules, rowRules;
    int ruleTop, ruleBottom, ruleLeft, ruleRight;
  };
  open();
  PrintOutCardsV1& sheet = Forms::show<PrintOutCardsV1>();
  const std::vector<Window> windows = {
      {"card maker", {&maker->Card1Fr, &maker->Card2Fr, &maker->Card3Fr, &maker->Card4Fr}, &maker->outlines,
       QRect(120, 360, 4335, 3975), {1560, 3000}, {1680, 3000}, 360, 4320, 120, 4440},
      {"print sheet", {&sheet.Card1Fr, &sheet.Frame1, &sheet.Frame2, &sheet.Frame3}, &sheet.outlines,
       QRect(120, 360, 5415, 5055), {1920, 3720}, {2040, 3720}, 360, 5400, 120, 5520},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(c + 1);
      QWidget* frame = w.frames[static_cast<size_t>(c)]->widget();
      const platform::Shape& shape = w.outlines->*shapes[static_cast<size_t>(c)];
      EXPECT_EQ(shape.widget()->parentWidget(), frame);
      EXPECT_EQ(QRect(shape.Left(), shape.Top(), shape.Width(), shape.Height()), w.border);
      for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(4 * c + r + 1);
        const platform::Line& line = w.outlines->*lines[static_cast<size_t>(4 * c + r)];
        EXPECT_EQ(line.widget()->parentWidget(), frame);
        // Vertical rules run from ruleTop to ruleBottom; in the maker they stop at 4320, 15 short
        // of the border's bottom edge at 360+3975 = 4335.
        if (r < 2) {  // between the columns, from top to bottom
          EXPECT_EQ(line.Left(), w.columnRules[static_cast<size_t>(r)]);
          EXPECT_EQ(line.Top(), w.ruleTop);
          EXPECT_EQ(line.Top() + line.Height(), w.ruleBottom);
        } else {  // between the rows, from left to right
          EXPECT_EQ(line.Top(), w.rowRules[static_cast<size_t>(r - 2)]);
          EXPECT_EQ(line.Left(), w.ruleLeft);
          EXPECT_EQ(line.Left() + line.Width(), w.ruleRight);
        }
      }
    }
  }
}

// Generate must keep the type label, the list text, the titles and the font sizes, and only redeal
// the cells.
TEST_F(CardMakerTest, GenerateKeepsTheGameTypeAndMakesNewCards) {
  open();
  for (const QString& gameType : {kLower, kUpper, kWords}) {
    SCOPED_TRACE(gameType.toStdString());
    choose(gameType);
    const QStringList before = captions(maker->Card1Letter);
    const QStringList titles = frameCaptions();
    const std::vector<double> sizes = fontSizes(maker->Card1Letter);
    maker->GenerateCardButton2.click();
    EXPECT_EQ(maker->GameTypeLBL.caption(), gameType);
    EXPECT_EQ(maker->GameList.text(), gameType);
    EXPECT_EQ(frameCaptions(), titles);
    EXPECT_EQ(fontSizes(maker->Card1Letter), sizes);
    // Compares all 36 captions at once, so it fails only if the new deal repeats every cell.
    EXPECT_NE(captions(maker->Card1Letter), before);
  }
}

// Both the exit button and a close event sent to the top-level window must unload the maker and
// bring the menu back.
TEST_F(CardMakerTest, LeavingClosesTheCardMakerAndShowsTheMenu) {
  struct Way {
    const char* name;
    std::function<void(PrintCardsAlphabet&)> leave;
  };
  const std::vector<Way> ways = {
      {"exit button", [](PrintCardsAlphabet& m) { m.ExitButton.click(); }},
      {"title bar", [](PrintCardsAlphabet& m) {
         QCloseEvent close;
         QCoreApplication::sendEvent(m.topLevel(), &close);
       }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ChooseBingoGame& menu = Forms::show<ChooseBingoGame>();
    open();
    // The menu is hidden first, so its visibility afterwards shows that leaving reshowed it.
    menu.hide();
    choose(kWords);
    way.leave(*maker);
    // With no maker left loaded, the next open() loads afresh, so it shows small letters even
    // though words were chosen.
    EXPECT_EQ(Forms::find<PrintCardsAlphabet>(), nullptr);
    EXPECT_TRUE(menu.visible());
    settle();
    // Opened again, it starts afresh with small letters.
    open();
    EXPECT_EQ(maker->GameTypeLBL.caption(), kLower);
    EXPECT_EQ(fontSizes(maker->Card1Letter), std::vector<double>(36, 48));
    // Unloading and settling at the end of each pass leaves nothing loaded for the next way of
    // leaving.
    maker->unload();
    settle();
  }
}

// The menu's bar shows the card maker that its hidden button opened: no
// second Load, the same game type and cards.
TEST_F(CardMakerTest, OpeningItAgainWhileLoadedKeepsItsCards) {
  ChooseBingoGame& menu = Forms::show<ChooseBingoGame>();
  // Loads the maker through the menu; the later PrintCardButton_Click must then return that same
  // instance, not load a new one.
  menu.Command2_Click();
  maker = Forms::find<PrintCardsAlphabet>();
  ASSERT_NE(maker, nullptr);
  choose(kWords);
  const QStringList cards = captions(maker->Card1Letter);
  menu.PrintCardButton_Click();
  EXPECT_EQ(Forms::find<PrintCardsAlphabet>(), maker);
  EXPECT_TRUE(maker->visible());
  EXPECT_FALSE(menu.visible());
  EXPECT_EQ(maker->GameList.items(), (QStringList{kLower, kUpper, kWords}));
  EXPECT_EQ(maker->GameList.text(), kWords);
  EXPECT_EQ(maker->GameTypeLBL.caption(), kWords);
  EXPECT_EQ(frameCaptions(), QStringList(4, kWords));
  EXPECT_EQ(captions(maker->Card1Letter), cards);
}

TEST_F(CardMakerTest, ThePicturesHaveTheirPixelSizes) {
  struct Art {
    const char* name;
    platform::Artwork art;
    QSize size;
  };
  for (const Art& a : {Art{"background", art::cards::background(), {981, 602}},
                       Art{"generate", art::cards::generateCardButton2(), {171, 54}},
                       Art{"print out", art::cards::printOutCardButton(), {171, 54}}}) {
    SCOPED_TRACE(a.name);
    // At device pixel ratio 2.0 the background must come out at 1962 by 1204.
    for (const qreal dpr : {1.0, 2.0}) {
      const QImage image = a.art(dpr);
      EXPECT_EQ(image.size(), a.size * dpr);
      // Bitmaps: no transparent pixel anywhere.
      bool opaque = true;
      // Samples every third pixel in each direction and stops at the first one that is not fully
      // opaque.
      for (int y = 0; y < image.height() && opaque; y += 3)
        for (int x = 0; x < image.width() && opaque; x += 3) opaque = qAlpha(image.pixel(x, y)) == 255;
      EXPECT_TRUE(opaque);
    }
  }
}

}  // namespace
