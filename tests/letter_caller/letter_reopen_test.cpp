#include "letter_caller_fixture.h"

using namespace letter_caller_testing;

namespace {

// The menu stays visible beside a small-letter game, so the letter caller can
// be opened again while it is loaded: the chosen case then starts afresh.
TEST_F(LetterCallerTest, OpeningAgainWhileLoadedStartsTheChosenCaseAfresh) {
  struct Case {
    LetterCase second;
  };
  for (const Case& c : {Case{LetterCase::Small}, Case{LetterCase::Capital}}) {
    SCOPED_TRACE(caseName(c.second));
    open(LetterCase::Small);
    callUntil(10);
    caller->turnmuteon_Click();
    const QString previous = caller->PASTLETTERLBL.caption();
    Bingo90* const first = caller;

    open(c.second);
    EXPECT_EQ(caller, first);  // the same window, not loaded again
    EXPECT_EQ(caller->numcount.caption(), "0");
    EXPECT_EQ(caller->List2.listCount(), 0);
    EXPECT_EQ(caller->UncalledList.items(), shared::LetterTable(c.second));
    EXPECT_EQ(uncalledTiles(c.second).visibleMembers().size(), 26u);
    EXPECT_TRUE(caller->BoardLetterGrey.visibleMembers().empty());
    EXPECT_TRUE(caller->LowerCaseLetterGREY.visibleMembers().empty());
    const LetterCase other = c.second == LetterCase::Capital ? LetterCase::Small : LetterCase::Capital;
    EXPECT_TRUE(uncalledTiles(other).visibleMembers().empty());
    // What is not the draw or the board carries on.
    EXPECT_EQ(caller->PASTLETTERLBL.caption(), previous);
    EXPECT_FALSE(caller->turnmuteon.visible());
    EXPECT_EQ(Forms::get<ChooseBingoGame>().visible(), c.second == LetterCase::Small);

    // A whole game of the new case can be called.
    callUntil(26);
    EXPECT_EQ(caller->UncalledList.listCount(), 0);
    EXPECT_EQ(calledTiles(c.second).visibleMembers().size(), 26u);
    // The first call showed the last small letter of the game before as previous.
    Forms::reset();
  }
}

TEST_F(LetterCallerTest, AfterSwitchingToCapitalsTheFirstCallShowsTheLastSmallLetterAsPrevious) {
  open(LetterCase::Small);
  callUntil(4);
  const int lastSmall = position(caller->Label1.caption()) + 27;
  open(LetterCase::Capital);
  caller->CallALetterButton_Click();
  EXPECT_EQ(caller->PrevLetter.visibleMembers(), (std::vector<int>{0, lastSmall}));
  EXPECT_EQ(caller->CurrentLetter.visibleMembers(), std::vector<int>{position(caller->Label1.caption()) + 1});
}

}  // namespace
