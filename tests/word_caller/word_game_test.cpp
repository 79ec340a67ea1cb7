/*
 * Covers the caller's game as seen from outside: its state on opening, the stacking of overlapping
 * pictures, the word-to-picture mapping, full 52-call games, calling past the end, reset, and
 * leaving for the menu. Tests drive the form only through its click handlers. They read results
 * from picture groups, hidden caption labels and two lists: WordList is the shuffled bag still to
 * draw, and CalledWordList holds the words called so far. Plays are read from the fixture's sound
 * stub, which is cleared before the step under test.
 */
#include <QCloseEvent>
#include <QSet>
#include <functional>

#include "app/choose_bingo_game.h"
#include "assets/word_caller_art.h"
#include "word_caller_fixture.h"

using namespace word_caller_testing;

namespace {

// Order-free comparison, for lists that are a shuffle of the word table.
QSet<QString> asSet(const QStringList& words) { return QSet<QString>(words.begin(), words.end()); }

// True when every member of the group sits at one point; an empty group also passes.
bool allAt(platform::PictureGroup& group, int left, int top) {
  for (auto& member : group)
    if (member->Left() != left || member->Top() != top) return false;
  return true;
}

TEST_F(WordCallerTest, OpensReadyForTheFirstCall) {
  EXPECT_EQ(caller->caption(), "Quivlo Zerozizi Vuvud Caller");
  EXPECT_EQ(caller->topLevel()->size(), QSize(976, 600));

  // Member 0 of each group is the start picture shown before any call.
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->countdownnumber.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->AutoCallCountInterval.visibleMembers(), std::vector<int>{7});
  // Only the count is checked: all 19 members of the speed scale show at once.
  EXPECT_EQ(caller->SpeedSetting.visibleMembers().size(), 19u);
  EXPECT_TRUE(allAt(caller->CurrentWord, 120, 600));
  EXPECT_TRUE(allAt(caller->PreviousWord, 120, 4200));
  EXPECT_TRUE(allAt(caller->countdownnumber, 13395, 480));
  EXPECT_EQ(caller->SpeedSelectedSlider.Left(), 5070);
  EXPECT_EQ(caller->SpeedSelectedSlider.Top(), 7440);
  EXPECT_EQ(caller->countdowninterval.caption(), "Words will be called every 9 seconds.");
  EXPECT_TRUE(caller->countdowninterval.visible());
  // White bold Arial straight on the red panel.
  EXPECT_EQ(caller->countdowninterval.fontName(), "Arial");
  EXPECT_EQ(caller->countdowninterval.fontSize(), 9.75);
  EXPECT_TRUE(caller->countdowninterval.fontBold());
  EXPECT_FALSE(caller->countdowninterval.backColor().has_value());
  EXPECT_TRUE(board().isEmpty());
  EXPECT_TRUE(caller->WordAreCalledBanner.visible());

  // Each pair shows one picture.
  EXPECT_TRUE(caller->HideWordsWhenCalledButton.visible());
  EXPECT_FALSE(caller->ShowWordsWhenCalledButton.visible());
  EXPECT_TRUE(caller->turnmuteon.visible());
  EXPECT_FALSE(caller->turnmuteoff.visible());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
  EXPECT_FALSE(caller->TurnAutoCallerOFFButton.visible());
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_EQ(caller->AutoCall.interval(), 1000);

  // The stores: a full bag in a shuffled order, nothing called yet.
  EXPECT_EQ(asSet(caller->WordList.items()), asSet(shared::DolchWordTable()));
  EXPECT_EQ(caller->WordList.listCount(), 52);
  // A shuffle could leave the table order unchanged, but at odds of 1 in 52! this check does not
  // flake in practice.
  EXPECT_NE(caller->WordList.items(), shared::DolchWordTable());
  EXPECT_EQ(caller->CalledWordList.listCount(), 0);
  // The hidden labels that carry game state: Label1 and Label2 hold the current and previous word,
  // numcount holds the call count, and the two timer labels hold the countdown and its interval.
  struct Store {
    const char* name;
    QString caption;
    QString expected;
    bool visible;
  };
  for (const Store& s : {Store{"Label1", caller->Label1.caption(), "Word", caller->Label1.visible()},
                         Store{"Label2", caller->Label2.caption(), "Prev Word", caller->Label2.visible()},
                         Store{"numcount", caller->numcount.caption(), "0", caller->numcount.visible()},
                         Store{"CountdownTimelbl", caller->CountdownTimelbl.caption(), "9",
                               caller->CountdownTimelbl.visible()},
                         Store{"AutoTimerInterval", caller->AutoTimerInterval.caption(), "9",
                               caller->AutoTimerInterval.visible()}}) {
    EXPECT_EQ(s.caption, s.expected) << s.name;
    EXPECT_FALSE(s.visible) << s.name;
  }
  EXPECT_FALSE(caller->WordList.visible());
  EXPECT_FALSE(caller->CalledWordList.visible());
}

// Where pictures overlap, the one in front must be the one that shows.
TEST_F(WordCallerTest, OverlappingPicturesLieInTheirDrawingOrder) {
  const QObjectList& stack = caller->host()->children();  // bottom first
  // A control not hosted here gets -1 from indexOf, which fails any pair where it should be the
  // upper one.
  const auto height = [&](const platform::Control& c) { return stack.indexOf(c.widget()); };
  auto& w = *caller;
  struct Pair {
    const char* what;
    const platform::Control& upper;
    const platform::Control& lower;
  };
  // Each pair names a control that must lie above another. Hiding depends on this, because
  // placeholder 53 covers word and start pictures left visible beneath it.
  for (const Pair& p : std::initializer_list<Pair>{
           {"hidden placeholder over a word", w.CurrentWord(53), w.CurrentWord(38)},
           {"hidden placeholder over the start picture", w.CurrentWord(53), w.CurrentWord(0)},
           {"previous placeholder over a word", w.PreviousWord(53), w.PreviousWord(1)},
           {"show button over the current word", w.ShowWordsWhenCalledButton, w.CurrentWord(53)},
           {"hide button over the current word", w.HideWordsWhenCalledButton, w.CurrentWord(1)},
           {"hide button over the start picture", w.HideWordsWhenCalledButton, w.CurrentWord(0)},
           {"numeral over its panel", w.CallCount(52), w.NumberCalledBack},
           {"countdown 00 over the other numerals", w.countdownnumber(0), w.countdownnumber(20)},
           {"countdown over its panel", w.countdownnumber(20), w.AutoCallTimerBack},
           {"interval text over its panel", w.countdowninterval, w.AutoCallTimerBack},
           {"thumb over the ticks", w.SpeedSelectedSlider, w.SpeedSetting(0)},
           {"ticks over the bar", w.SpeedSetting(18), w.V42SpeedBar},
           {"speed buttons over the bar", w.SpeedDownButton, w.V42SpeedBar},
           {"interval numeral over the bar", w.AutoCallCountInterval(0), w.V42SpeedBar},
           {"unmute over mute", w.turnmuteoff, w.turnmuteon},
           {"OFF over ON", w.TurnAutoCallerOFFButton, w.TurnAutoCallerONButton},
           {"every control over the left panel", w.CurrentWord(0), w.Image1},
       }) {
    EXPECT_GT(height(p.upper), height(p.lower)) << p.what;
  }
  // Image1 is the very bottom child, behind every other control.
  EXPECT_EQ(height(w.Image1), 0);
}

TEST_F(WordCallerTest, EveryWordHasItsOwnPictureInThePictureOrder) {
  struct Case {
    QString word;
    int member;
  };
  // The first five agree with the word table, later ones do not.
  for (const Case& c : {Case{"All", 1}, Case{"Please", 5}, Case{"Be", 6}, Case{"Soon", 29}, Case{"Into", 38},
                        Case{"White", 52}})
    EXPECT_EQ(shared::WordPictureIndex(c.word), c.member) << c.word.toStdString();
  // Lookup is exact. A different case, a trailing space, an empty string or the initial label
  // captions give no member, so pictureOf returns -1 for them.
  for (const QString& other : {QStringLiteral("Word"), QStringLiteral("Prev Word"), QStringLiteral("into"),
                               QStringLiteral("INTO"), QStringLiteral("Into "), QString()})
    EXPECT_FALSE(shared::WordPictureIndex(other).has_value()) << other.toStdString();

  // One member per word, and the picture of that member writes that word.
  const std::vector<QString>& painted = art::word_caller::wordPictureWords();
  // wordPictureWords lists the word written on each word picture: member k at position k − 1,
  // since member 0 is the start picture.
  ASSERT_EQ(painted.size(), 52u);
  QSet<int> members;
  for (const QString& word : shared::DolchWordTable()) {
    const int k = pictureOf(word);
    // Members 1 to 52 are the word pictures; 0 and 53 are left for the start picture and the
    // placeholder.
    ASSERT_GE(k, 1) << word.toStdString();
    ASSERT_LE(k, 52) << word.toStdString();
    members.insert(k);
    EXPECT_EQ(painted[static_cast<size_t>(k - 1)], word);
  }
  // Fifty-two distinct members for 52 words makes the mapping one to one.
  EXPECT_EQ(members.size(), 52);

  // Banner k writes word k of the table in small letters.
  const std::vector<QString>& banners = art::word_caller::bannerWords();
  ASSERT_EQ(banners.size(), 52u);
  // Banners follow table order, not picture order: Into is banner 7 but picture member 38.
  for (int k = 0; k < 52; ++k) EXPECT_EQ(banners[static_cast<size_t>(k)], shared::DolchWordTable()[k].toLower());
}

TEST_F(WordCallerTest, A52CallGameCallsEveryWordOnce) {
  QStringList called;
  for (int call = 1; call <= 52; ++call) {
    SCOPED_TRACE(call);
    // Cleared each call, so each step must record exactly one play of that call's word.
    sound.clear();
    caller->CallALetterButton_Click();
    const QString word = caller->Label1.caption();
    // The first call moves Label1's initial caption "Word" into Label2, while the previous group
    // stays on start picture 0.
    const QString previous = called.isEmpty() ? QStringLiteral("Word") : called.back();
    called.append(word);
    EXPECT_EQ(caller->Label2.caption(), previous);
    EXPECT_EQ(caller->numcount.caption(), QString::number(call));
    EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{call});
    EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{pictureOf(word)});
    EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{call == 1 ? 0 : pictureOf(previous)});
    EXPECT_EQ(caller->CalledWordList.items(), called);
    // The bag loses one word per call: 51 after the first call, 0 after the 52nd.
    EXPECT_EQ(caller->WordList.listCount(), 52 - call);
    EXPECT_EQ(board(), calledInBoardOrder());
    EXPECT_EQ(sound.calls(), playOf(word));
  }
  EXPECT_EQ(asSet(called), asSet(shared::DolchWordTable()));
  // Once all words are called, the board equals the full table in table order.
  EXPECT_EQ(board(), shared::DolchWordTable());
}

// Runs the same end-of-game check with words shown (false) and hidden (true).
class AfterTheLastCallTest : public WordCallerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AfterTheLastCallTest, ACallDrawsNothingAndShowsTheLastWordTwice) {
  const bool hidden = GetParam();
  callUntil(52);
  const QString last = caller->Label1.caption();
  if (hidden) caller->HideWordsWhenCalledButton_Click();
  const QStringList boardBefore = board();
  // The auto caller is switched on so the test can see that a call from the empty bag switches it
  // off again.
  caller->TurnAutoCallerONButton_Click();
  sound.clear();

  // Call 53, with nothing left to draw.
  caller->CallALetterButton_Click();

  EXPECT_EQ(caller->Label1.caption(), last);
  // With no draw, the current word is copied to previous, so both groups show one member: the last
  // word's picture, or placeholder 53 when hidden.
  EXPECT_EQ(caller->Label2.caption(), last);
  EXPECT_EQ(caller->numcount.caption(), "52");
  EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{52});
  EXPECT_EQ(caller->CalledWordList.listCount(), 52);
  const int shown = hidden ? kHidden : pictureOf(last);
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{shown});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{shown});
  EXPECT_EQ(board(), boardBefore);
  EXPECT_TRUE(sound.calls().empty());
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
  EXPECT_FALSE(caller->TurnAutoCallerOFFButton.visible());
}

// Names each instance "shown" or "hidden" after its parameter.
INSTANTIATE_TEST_SUITE_P(WordsShownOrHidden, AfterTheLastCallTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "hidden" : "shown"; });

TEST_F(WordCallerTest, ResetStartsANewGameAndKeepsTheLastWord) {
  callUntil(5);
  const QString last = caller->Label1.caption();
  // Reset empties the called list, refills the bag and clears the pictures and count, but leaves
  // Label1 holding the last word.
  caller->ResetGame_Click();

  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->numcount.caption(), "0");
  EXPECT_TRUE(board().isEmpty());
  EXPECT_EQ(caller->CalledWordList.listCount(), 0);
  EXPECT_EQ(asSet(caller->WordList.items()), asSet(shared::DolchWordTable()));
  EXPECT_EQ(caller->Label1.caption(), last);

  // The first call of the new game therefore reports the old game's last word as previous.
  caller->CallALetterButton_Click();
  EXPECT_EQ(caller->Label2.caption(), last);
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{pictureOf(last)});
  EXPECT_EQ(caller->numcount.caption(), "1");
  EXPECT_EQ(board(), QStringList{caller->Label1.caption()});
}

TEST_F(WordCallerTest, ResetBeforeAnyCallShufflesTheBagAgain) {
  const QStringList before = caller->WordList.items();
  caller->ResetGame_Click();
  // As at opening, an unchanged order would fail this check only at odds of 1 in 52!.
  EXPECT_NE(caller->WordList.items(), before);
  EXPECT_EQ(asSet(caller->WordList.items()), asSet(before));
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{0});
  EXPECT_TRUE(board().isEmpty());
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
}

TEST_F(WordCallerTest, ResetWhileWordsAreHiddenKeepsThePlaceholdersInView) {
  callUntil(2);
  caller->HideWordsWhenCalledButton_Click();
  // Call 3 happens while hidden, so a word is waiting to be shown when the reset comes.
  callUntil(3);
  caller->ResetGame_Click();
  // The placeholders lie over the start pictures shown beneath them.
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), (std::vector<int>{0, kHidden}));
  EXPECT_EQ(caller->PreviousWord.visibleMembers(), (std::vector<int>{0, kHidden}));
  EXPECT_TRUE(caller->ShowWordsWhenCalledButton.visible());
  EXPECT_TRUE(board().isEmpty());
  // After the reset no words are called, so showing leaves the board empty.
  caller->ShowWordsWhenCalledButton_Click();
  EXPECT_TRUE(board().isEmpty());
}

TEST_F(WordCallerTest, AfterResetAtTheEndAFullGameCanBeCalled) {
  // The bag is empty after 52 calls; the 52 new calls below only draw if reset refills it.
  callUntil(52);
  caller->ResetGame_Click();
  QStringList called;
  for (int call = 1; call <= 52; ++call) {
    caller->CallALetterButton_Click();
    called.append(caller->Label1.caption());
  }
  EXPECT_EQ(asSet(called), asSet(shared::DolchWordTable()));
  // Reset emptied the called list, so it holds only the second game's calls, in order.
  EXPECT_EQ(caller->CalledWordList.items(), called);
  EXPECT_EQ(caller->CallCount.visibleMembers(), std::vector<int>{52});
}

// Parameter: a test name and a way to leave the caller. Both lambdas capture nothing, so they
// convert to plain function pointers.
class LeavingTest : public WordCallerTest,
                    public ::testing::WithParamInterface<std::pair<const char*, void (*)(BingoSightWordsKindergarten&)>> {
};

TEST_P(LeavingTest, ClosesTheCallerAndShowsTheMenu) {
  // The menu exists but is hidden before leaving, so its visibility afterwards comes from leaving
  // the caller.
  Forms::show<ChooseBingoGame>().hide();
  // Leaving happens with the auto caller running and a word just played.
  caller->TurnAutoCallerONButton_Click();
  callUntil(1);
  sound.clear();
  GetParam().second(*caller);
  // The caller is gone from the open forms, not merely hidden.
  EXPECT_EQ(Forms::find<BingoSightWordsKindergarten>(), nullptr);
  ASSERT_NE(Forms::find<ChooseBingoGame>(), nullptr);
  EXPECT_TRUE(Forms::find<ChooseBingoGame>()->visible());
  EXPECT_TRUE(sound.calls().empty());  // a word still sounding plays on
  // Returning to the menu must not end the program.
  EXPECT_EQ(programEnds, 0);
  settle();
  // Opened again, it starts from its design state.
  BingoSightWordsKindergarten& again = Forms::show<BingoSightWordsKindergarten>();
  // The reopened caller starts again at call count 0.
  EXPECT_EQ(again.numcount.caption(), "0");
  EXPECT_FALSE(again.AutoCall.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    ExitOrTitleBar, LeavingTest,
    ::testing::Values(std::pair<const char*, void (*)(BingoSightWordsKindergarten&)>{
                          "exitButton", [](BingoSightWordsKindergarten& w) { w.ExitButton_Click(); }},
                      std::pair<const char*, void (*)(BingoSightWordsKindergarten&)>{
                          "titleBar",
                          [](BingoSightWordsKindergarten& w) {
                            // A close request like the title bar's. sendEvent delivers it at once,
                            // so the close handling has run before the checks.
                            QCloseEvent close;
                            QCoreApplication::sendEvent(w.topLevel(), &close);
                          }}),
    [](const auto& param) { return std::string(param.param.first); });

}  // namespace
