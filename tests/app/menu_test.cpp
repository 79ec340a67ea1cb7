/*
 * Tests for the bingo menu, driven through the Forms registry that the WindowTest fixture
 * provides. Each test starts with the menu that SetUp shows, presses its buttons by calling their
 * click handlers, and then checks three things: which forms are loaded, which are visible, and
 * what captions they carry. Exits are checked through the fixture's programEnds counter and its
 * recorded sound calls. A test that ends the program calls settle() before it shows another menu.
 */
#include <QCloseEvent>
#include <functional>

#include "app/choose_bingo_game.h"
#include "cards/print_cards_alphabet.h"
#include "letter_caller/bingo90.h"
#include "word_caller/bingo_sight_words_kindergarten.h"
#include "support/window_test.h"

using platform::Forms;
using testing_support::SoundCall;

namespace {

class MenuTest : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // SetUp shows the menu itself, so every test starts with exactly one loaded form.
    menu = &Forms::show<ChooseBingoGame>();
  }
  // Lists the names of all loaded forms in the order Forms::loaded gives them, so a test can
  // compare the whole set with one expected list.
  std::vector<QString> loadedNames() const {
    std::vector<QString> names;
    for (platform::Form* form : Forms::loaded()) names.push_back(form->name());
    return names;
  }
  ChooseBingoGame* menu = nullptr;
};

TEST_F(MenuTest, StartsAloneAtItsFixedSize) {
  EXPECT_EQ(loadedNames(), std::vector<QString>{"ChooseBingoGame"});
  EXPECT_EQ(menu->outerHeight(), 8355);
  EXPECT_EQ(menu->topLevel()->size(), QSize(657, 532));
  EXPECT_EQ(menu->caption(), "Quivlo Zerozizi Vuvud");
  EXPECT_TRUE(menu->visible());
}

TEST_F(MenuTest, ExitStopsTheSoundAndEndsTheProgramWhateverIsOpen) {
  struct Case {
    const char* name;
    std::function<void(ChooseBingoGame&)> open;
  };
  // The first case has no opener, which is why the loop checks c.open before calling it; that case
  // exits from the bare menu.
  const std::vector<Case> cases = {{"menu alone", nullptr},
                                   {"small letters", [](ChooseBingoGame& m) { m.LowerCaseLetters_Click(); }},
                                   {"capitals", [](ChooseBingoGame& m) { m.UpperCaseLetters_Click(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass shows a menu again, because the previous pass's exit unloaded every form.
    ChooseBingoGame& m = Forms::show<ChooseBingoGame>();
    if (c.open) c.open(m);
    // The sound calls and program ends caused by opening a game are cleared, so only what the exit
    // does is counted.
    sound.clear();
    programEnds = 0;
    m.ExitButton_Click();
    EXPECT_TRUE(Forms::loaded().empty());
    EXPECT_EQ(programEnds, 1);
    // Exactly one sound call with default arguments is expected, whichever game was open.
    EXPECT_EQ(sound.calls(), std::vector<SoundCall>{SoundCall{}});
    // Called after each exit before the next case shows a fresh menu, as the card-maker test also
    // does.
    settle();
  }
}

TEST_F(MenuTest, ClosingTheMenuFromItsTitleBarIsItsExit) {
  menu->LowerCaseLetters_Click();
  // A close event sent straight to the top-level window stands for the title bar's close button.
  // With the small-letter caller open, it must still unload every form and end the program once.
  QCloseEvent close;
  QCoreApplication::sendEvent(menu->topLevel(), &close);
  EXPECT_TRUE(Forms::loaded().empty());
  EXPECT_EQ(programEnds, 1);
}

TEST_F(MenuTest, TheCapitalOpeningHidesTheMenuAndTheSmallLetterOpeningLeavesItVisible) {
  menu->LowerCaseLetters_Click();
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(Forms::get<Bingo90>().visible());
  menu->UpperCaseLetters_Click();
  EXPECT_FALSE(menu->visible());
  EXPECT_EQ(Forms::get<Bingo90>().GameTypeLBL.caption(), "UPPERCASE");
}

TEST_F(MenuTest, UnloadAllFormsKeepsTheNamedWindowWhereverItStands) {
  // Pass 0 keeps the menu and pass 1 keeps the letter caller, so UnloadAllForms is checked both
  // when the kept form was loaded first and when it was loaded second.
  for (int keepAt = 0; keepAt < 2; ++keepAt) {
    SCOPED_TRACE(keepAt);
    ChooseBingoGame& m = Forms::get<ChooseBingoGame>();
    Forms::get<Bingo90>();
    const platform::Form& keep = keepAt == 0 ? static_cast<platform::Form&>(m) : Forms::get<Bingo90>();
    m.UnloadAllForms(keep);
    ASSERT_EQ(Forms::loaded().size(), 1u);
    EXPECT_EQ(Forms::loaded().front(), &keep);
    // Clearing the registry makes the next pass load both forms afresh.
    Forms::reset();
  }
}

TEST_F(MenuTest, TheDisabledCommandButtonNeverActs) {
  EXPECT_FALSE(menu->Command1.enabled());
  // Clicking the disabled button must neither load a form nor hide the menu.
  menu->Command1.click();
  EXPECT_EQ(loadedNames(), std::vector<QString>{"ChooseBingoGame"});
  EXPECT_TRUE(menu->visible());
  // Both command buttons lie beyond the right edge.
  EXPECT_GE(menu->Command1.Left(), menu->clientWidth());
  EXPECT_GE(menu->Command2.Left(), menu->clientWidth());
}

TEST_F(MenuTest, TheSightWordCallerOpensUnderItsCaptionAlsoWhenOpenedAgain) {
  // The caption is checked again after it was changed and the caller reopened, so the caption must
  // be set on every opening, not only when the form is first made.
  const QString caption = "Quivlo Bingo Caller - Tollwick Edition - Kindergarten Dolch List Words";
  menu->LowerCaseLetters_Click();  // the menu stays visible
  menu->KindergartenDolchWords_Click();
  EXPECT_FALSE(menu->visible());
  BingoSightWordsKindergarten& words = Forms::get<BingoSightWordsKindergarten>();
  EXPECT_EQ(words.caption(), caption);
  words.setCaption("changed");
  Forms::get<Bingo90>().ChooseGameButton_Click();  // back to the menu, the word caller still loaded
  menu->KindergartenDolchWords_Click();
  // Reopening must reuse the loaded form rather than make a second one.
  EXPECT_EQ(&Forms::get<BingoSightWordsKindergarten>(), &words);
  EXPECT_EQ(words.caption(), caption);
}

TEST_F(MenuTest, TheCardMakerOpensFromItsBarOrTheHiddenButton) {
  // Command2 opens the card maker but leaves the menu visible, while the bar button further down
  // hides it.
  menu->Command2_Click();
  EXPECT_TRUE(menu->visible());
  ASSERT_NE(Forms::find<PrintCardsAlphabet>(), nullptr);
  // Exit with the card maker still open closes it too.
  menu->ExitButton_Click();
  EXPECT_TRUE(Forms::loaded().empty());
  EXPECT_EQ(programEnds, 1);
  settle();

  // A new menu is needed because the exit above unloaded every form, the menu included.
  ChooseBingoGame& again = Forms::show<ChooseBingoGame>();
  again.PrintCardButton_Click();
  EXPECT_FALSE(again.visible());
  EXPECT_TRUE(Forms::get<PrintCardsAlphabet>().visible());
}

}  // namespace
