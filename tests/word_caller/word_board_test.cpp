/*
 * Checks the 52-banner word board of the sight-word caller: where each banner sits, and which
 * banners show as words are called, hidden and shown again. Each test runs on a fresh caller from
 * WordCallerTest. board() reads the visible banners in word-table order, and calledInBoardOrder()
 * puts the called words in that same order. Comparing the two therefore checks that exactly the
 * called words are marked.
 */
#include "word_caller_fixture.h"

using namespace word_caller_testing;

namespace {

TEST_F(WordCallerTest, BannersStandInSevenColumnsWithThreeInTheLastRow) {
  // One expected banner place; banner is a reference, so the checks read the caller's own picture.
  struct Place {
    const char* name;
    const platform::Picture& banner;
    int left, top;
  };
  auto& w = *caller;
  // The lefts fit seven columns 1560 apart (3480 + 6 × 1560 = 12840) and the tops fit rows 840
  // apart from 1200 (1200 + 7 × 840 = 7080). With slot = row × 7 + column, Into at row 1, column 0
  // is slot 7. This at 9720 is column 4, so the last row's three banners take columns 4 to 6, and
  // Ride is slot 49 + 2 = 51.
  for (const Place& p : std::initializer_list<Place>{{"All", w.AllBanner, 3480, 1200},
                                                      {"Four", w.FourBanner, 12840, 1200},
                                                      {"Into", w.IntroBanner, 3480, 2040},
                                                      {"White", w.WhiteBanner, 12840, 3720},
                                                      {"Say", w.SayBanner, 12840, 6240},
                                                      {"This", w.ThisBanner, 9720, 7080},
                                                      {"Ride", w.RideBanner, 12840, 7080}}) {
    EXPECT_EQ(p.banner.Left(), p.left) << p.name;
    EXPECT_EQ(p.banner.Top(), p.top) << p.name;
    EXPECT_EQ(p.banner.Width(), 1500) << p.name;
    EXPECT_EQ(p.banner.Height(), 765) << p.name;
  }
  EXPECT_EQ(w.WordBoard[7], &w.IntroBanner);
  EXPECT_EQ(w.WordBoard[51], &w.RideBanner);
  std::set<std::pair<int, int>> places;
  // Fifty-two distinct left/top pairs mean no two board slots share a place; a repeated pointer or
  // two stacked banners would shrink the set.
  for (platform::Picture* banner : w.WordBoard) places.insert({banner->Left(), banner->Top()});
  EXPECT_EQ(places.size(), 52u);
}

TEST_F(WordCallerTest, HidingBeforeTheFirstCallShowsThePlaceholderOnly) {
  // Hiding with nothing called swaps the current picture for placeholder 53 but leaves the
  // previous group on its start picture 0.
  caller->HideWordsWhenCalledButton_Click();
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{kHidden});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{0});
  EXPECT_TRUE(caller->ShowWordsWhenCalledButton.visible());
  EXPECT_FALSE(caller->HideWordsWhenCalledButton.visible());
  EXPECT_TRUE(board().isEmpty());

  // Showing again brings no word back because none was called, so the current group keeps the
  // placeholder.
  caller->ShowWordsWhenCalledButton_Click();
  EXPECT_TRUE(caller->HideWordsWhenCalledButton.visible());
  EXPECT_FALSE(caller->ShowWordsWhenCalledButton.visible());
  EXPECT_TRUE(board().isEmpty());
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{kHidden});
  EXPECT_TRUE(caller->WordAreCalledBanner.visible());
}

TEST_F(WordCallerTest, WordsCalledWhileHiddenComeBackWhenShownAgain) {
  callUntil(3);
  // list(1) is the second called word, which the previous group shows after call 3.
  const QString secondWord = caller->CalledWordList.list(1);
  caller->HideWordsWhenCalledButton_Click();
  EXPECT_TRUE(board().isEmpty());
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{kHidden});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{pictureOf(secondWord)});  // until the next call

  for (int call = 4; call <= 5; ++call) {
    SCOPED_TRACE(call);
    // Cleared each round so the play check sees only this call's sound; hiding covers the pictures
    // but the word is still heard.
    sound.clear();
    caller->CallALetterButton_Click();
    EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{kHidden});
    EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{kHidden});
    EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{call});
    EXPECT_TRUE(board().isEmpty());
    EXPECT_EQ(sound.calls(), playOf(caller->Label1.caption()));
    EXPECT_TRUE(caller->WordAreCalledBanner.visible());
  }

  // Shown and hidden again between two calls: the same five banners each time.
  for (int round = 0; round < 2; ++round) {
    // Showing restores the five banners but not the big pictures: both groups keep the placeholder
    // until a call draws a new word.
    caller->ShowWordsWhenCalledButton_Click();
    EXPECT_EQ(board(), calledInBoardOrder());
    EXPECT_EQ(board().size(), 5);
    EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{kHidden});
    EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{kHidden});
    if (round == 0) {
      caller->HideWordsWhenCalledButton_Click();
      EXPECT_TRUE(board().isEmpty());
    }
  }

  // The next call shows its word, and the word called just before while hidden.
  const QString fifth = caller->Label1.caption();
  // This sixth call shows its own word, and the previous group takes the fifth word even though
  // that word was never shown.
  caller->CallALetterButton_Click();
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{pictureOf(caller->Label1.caption())});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{pictureOf(fifth)});
  EXPECT_EQ(board(), calledInBoardOrder());
  EXPECT_EQ(board().size(), 6);
}

TEST_F(WordCallerTest, TheFirstCallOfIntoAndRideMarksTheirBanners) {
  for (const QString& word : {QStringLiteral("Into"), QStringLiteral("Ride")}) {
    SCOPED_TRACE(word.toStdString());
    // New games until one opens with the word.
    for (int game = 0; game < 1000 && caller->Label1.caption() != word; ++game) {
      // Each round is a new shuffled game with one call. If every word is equally likely to open a
      // game, 1000 rounds all miss with chance (51/52)^1000, under 1 in 100 million.
      caller->ResetGame_Click();
      caller->CallALetterButton_Click();
    }
    ASSERT_EQ(caller->Label1.caption(), word);
    // The banner checked at slot 7 or 51 in the first test; after a game's first call it must be
    // the only banner showing.
    const platform::Picture& banner = word == "Into" ? caller->IntroBanner : caller->RideBanner;
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(board(), QStringList{word});
  }
}

}  // namespace
