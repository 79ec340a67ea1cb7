/*
 * Tests a whole letter game through the caller's buttons, for both capitals and small letters
 * where the fixture is parameterized. Each test opens the caller from the menu, presses handlers
 * directly, and reads back visible picture-group members, captions, list items and the recorded
 * sound calls. The parameterized tests cover the opening layout, the board grid, a full 26-call
 * game, and muting. The plain fixture tests cover the sound file of a small letter, reproducible
 * draws from a fixed random source, and leaving for the menu by button or by title-bar close.
 */
#include <QCloseEvent>
#include <QSet>
#include <functional>

#include "letter_caller_fixture.h"
#include "platform/sound.h"

using namespace letter_caller_testing;
using testing_support::SoundCall;

namespace {

// Each call is expected to play its letter's file by file name, asynchronously; the recorded flags
// must equal this exact combination.
constexpr unsigned kPlayFlags = platform::SND_FILENAME | platform::SND_ASYNC;

// Lists every board index from 0 to 25, the form in which visibleMembers reports all tiles shown.
std::vector<int> all26() {
  std::vector<int> all(26);
  for (int k = 0; k < 26; ++k) all[static_cast<size_t>(k)] = k;
  return all;
}

class LetterGameTest : public LetterCallerTest, public ::testing::WithParamInterface<LetterCase> {};

// Before any call, picture 0 is what shows in the current, previous and example spots. All 26
// tiles of the chosen case are uncalled, and none of the other case is shown.
TEST_P(LetterGameTest, OpensReadyToCall) {
  const LetterCase c = GetParam();
  open(c);
  EXPECT_EQ(caller->CurrentLetter.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->PrevLetter.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->LetterExample.visibleMembers(), std::vector<int>{0});
  EXPECT_EQ(caller->LetterExample(0).Left(), 3480);
  EXPECT_EQ(caller->numcount.caption(), "0");
  EXPECT_EQ(caller->UncalledList.items(), shared::LetterTable(c));
  EXPECT_EQ(uncalledTiles(c).visibleMembers(), all26());
  EXPECT_TRUE(calledTiles(c).visibleMembers().empty());
  const LetterCase other = c == LetterCase::Capital ? LetterCase::Small : LetterCase::Capital;
  EXPECT_TRUE(uncalledTiles(other).visibleMembers().empty());
  EXPECT_TRUE(caller->TurnOnAutoCallTimer.visible());
  EXPECT_FALSE(caller->TurnOffAutoCallTimer.visible());
  EXPECT_FALSE(caller->AutoCallTimer.enabled());
  EXPECT_TRUE(caller->CountdownInterval.visibleMembers().empty());
  EXPECT_TRUE(caller->turnmuteon.visible());
  // The layout numbers are fixed expectations: an outer width in twips, and the top-level widget's
  // size in pixels.
  EXPECT_EQ(caller->outerWidth(), 14730);
  EXPECT_EQ(caller->topLevel()->size(), QSize(974, 600));
  // Small-letter examples wait beyond the right edge in a capital game.
  const int exampleLeft = caller->LowerCaseLetterExample(0).Left();
  // In a capital game the small-letter examples sit at or beyond 14640 twips, near the 14730 outer
  // width. In a small-letter game they sit at 3600, the spot used for the shown example.
  if (c == LetterCase::Capital) EXPECT_GE(exampleLeft, 14640);
  else EXPECT_EQ(exampleLeft, 3600);
}

TEST_P(LetterGameTest, TheBoardStandsOnItsTenColumnGrid) {
  const LetterCase c = GetParam();
  open(c);
  struct Place {
    int k, left, top;
  };
  // Tiles 0 and 9 share the first row at 3720 and 13440, so columns are 1080 twips apart ((13440 −
  // 3720) / 9). Tile 10 starts the next row 1080 lower, and tile 25 is column 5 of the third row
  // (3720 + 5 × 1080 = 9120). Called and uncalled tiles share each spot.
  for (const Place& p : {Place{0, 3720, 2880}, Place{9, 13440, 2880}, Place{10, 3720, 3960}, Place{25, 9120, 5040}}) {
    for (platform::PictureGroup* tiles : {&uncalledTiles(c), &calledTiles(c)}) {
      EXPECT_EQ((*tiles)(p.k).Left(), p.left) << p.k;
      EXPECT_EQ((*tiles)(p.k).Top(), p.top) << p.k;
    }
  }
}

TEST_P(LetterGameTest, A26CallGameCallsEveryLetterOnceThenRepeatsTheLast) {
  const LetterCase c = GetParam();
  open(c);
  // Capital pictures start at 1 and small ones at 27. For example, "c" has position 2 and shows
  // picture 29 in a small-letter game.
  const int firstPicture = c == LetterCase::Capital ? 1 : 27;
  QStringList called;
  for (int call = 1; call <= 26; ++call) {
    SCOPED_TRACE(call);
    sound.clear();
    caller->CallALetterButton_Click();
    const QString letter = caller->Label1.caption();
    const int k = position(letter);
    EXPECT_EQ(caller->numcount.caption(), QString::number(call));
    EXPECT_EQ(caller->CurrentLetter.visibleMembers(), std::vector<int>{k + firstPicture});
    if (called.isEmpty()) {
      EXPECT_EQ(caller->PrevLetter.visibleMembers(), std::vector<int>{0});
    } else {
      // From the second call on, the previous spot shows picture 0 together with the letter called
      // just before.
      EXPECT_EQ(caller->PrevLetter.visibleMembers(), (std::vector<int>{0, position(called.back()) + firstPicture}));
    }
    if (c == LetterCase::Capital) {
      EXPECT_EQ(caller->LetterExample.visibleMembers(), std::vector<int>{k + 1});
      EXPECT_EQ(caller->LetterExample(k + 1).Left(), 3480);
      EXPECT_TRUE(caller->LowerCaseLetterExample.visibleMembers().empty());
    } else {
      EXPECT_EQ(caller->LowerCaseLetterExample.visibleMembers(), std::vector<int>{k});
      EXPECT_EQ(caller->LowerCaseLetterExample(k).Left(), 3600);
      EXPECT_TRUE(caller->LetterExample.visibleMembers().empty());
    }
    EXPECT_FALSE(uncalledTiles(c)(k).visible());
    EXPECT_TRUE(calledTiles(c)(k).visible());
    // Each call plays exactly one sound: the file for the letter just shown.
    EXPECT_EQ(sound.calls(), (std::vector<SoundCall>{SoundCall{playOf(letter), kPlayFlags}}));
    called.append(letter);
  }
  // The set size of 26 proves that no letter was drawn twice, and List2 keeps the calls in the
  // order made.
  EXPECT_EQ(QSet<QString>(called.begin(), called.end()).size(), 26);
  EXPECT_EQ(caller->List2.items(), called);
  EXPECT_EQ(caller->UncalledList.listCount(), 0);
  EXPECT_EQ(calledTiles(c).visibleMembers(), all26());

  // A further call draws nothing and shows the last letter in both spots.
  caller->TurnOnAutoCallTimer_Click();
  sound.clear();
  // The timer is turned on first, so this call must also stop it. The call repeats the last letter
  // in both spots and plays it again, without changing the count.
  caller->CallALetterButton_Click();
  const int last = position(called.back()) + firstPicture;
  EXPECT_EQ(caller->numcount.caption(), "26");
  EXPECT_EQ(caller->Label1.caption(), called.back());
  EXPECT_EQ(caller->CurrentLetter.visibleMembers(), std::vector<int>{last});
  EXPECT_EQ(caller->PrevLetter.visibleMembers(), (std::vector<int>{0, last}));
  EXPECT_EQ(sound.calls(), (std::vector<SoundCall>{SoundCall{playOf(called.back()), kPlayFlags}}));
  EXPECT_FALSE(caller->AutoCallTimer.enabled());
  EXPECT_TRUE(caller->TurnOnAutoCallTimer.visible());
  EXPECT_EQ(caller->List2.listCount(), 26);
}

// Muting hides the mute-on button and shows mute-off. While muted, neither a call nor a repeat
// plays anything, though the call still counts. Turning sound back on plays nothing by itself;
// each later repeat plays the last letter once.
TEST_P(LetterGameTest, MuteSilencesCallsAndRepeatUntilSoundIsTurnedOnAgain) {
  open(GetParam());
  caller->RepeatLastCall_Click();  // nothing called yet
  EXPECT_TRUE(sound.calls().empty());

  caller->turnmuteon_Click();
  EXPECT_FALSE(caller->turnmuteon.visible());
  EXPECT_TRUE(caller->turnmuteoff.visible());
  caller->CallALetterButton_Click();
  caller->RepeatLastCall_Click();
  EXPECT_EQ(caller->numcount.caption(), "1");
  EXPECT_EQ(caller->CurrentLetter.visibleMembers().size(), 1u);
  EXPECT_TRUE(sound.calls().empty());

  caller->turnmuteoff_Click();
  EXPECT_TRUE(sound.calls().empty());
  caller->RepeatLastCall_Click();
  caller->RepeatLastCall_Click();
  const SoundCall play{playOf(caller->Label1.caption()), kPlayFlags};
  EXPECT_EQ(sound.calls(), (std::vector<SoundCall>{play, play}));
  EXPECT_EQ(caller->numcount.caption(), "1");
}

// The name function turns each case into a readable test-name suffix.
INSTANTIATE_TEST_SUITE_P(BothCases, LetterGameTest, ::testing::Values(LetterCase::Capital, LetterCase::Small),
                         [](const ::testing::TestParamInfo<LetterCase>& param) {
                           return param.param == LetterCase::Capital ? "Capitals" : "SmallLetters";
                         });

// The caption is set by hand to a small letter, and the repeat must play the file named by its
// capital.
TEST_F(LetterCallerTest, ASmallLetterSaysItsCapitalsFile) {
  open(LetterCase::Small);
  caller->Label1.setCaption("b");
  caller->RepeatLastCall_Click();
  ASSERT_EQ(sound.calls().size(), 1u);
  EXPECT_TRUE(QString::fromStdString(sound.calls()[0].sound).endsWith("/Alphabet/B.WAV"));
}

// game opens a fresh caller, calls all 26 letters and resets the forms. With the same fixed value
// fed to the random source before each game, both games must draw the same order.
TEST_F(LetterCallerTest, TheSameReseedsDrawTheSameGame) {
  auto game = [this] {
    open(LetterCase::Capital);
    callUntil(26);
    QStringList order = caller->List2.items();
    Forms::reset();
    return order;
  };
  platform::setRandomizeSource([] { return 99u; });
  const QStringList first = game();
  platform::setRandomizeSource([] { return 99u; });
  EXPECT_EQ(game(), first);
}

// Both the choose-game and exit buttons must unload the caller and leave the menu loaded and
// visible. settle runs before reopening, and the reopened caller must start at zero calls.
TEST_F(LetterCallerTest, LeavingForTheMenuClosesTheCallerAndTheNextOpeningStartsAfresh) {
  const std::vector<std::function<void(Bingo90&)>> leaves = {[](Bingo90& b) { b.ChooseGameButton_Click(); },
                                                             [](Bingo90& b) { b.ExitButton_Click(); }};
  for (const auto& leave : leaves) {
    open(LetterCase::Capital);
    callUntil(3);
    leave(*caller);
    EXPECT_EQ(Forms::find<Bingo90>(), nullptr);
    ASSERT_NE(Forms::find<ChooseBingoGame>(), nullptr);
    EXPECT_TRUE(Forms::find<ChooseBingoGame>()->visible());
    settle();
    open(LetterCase::Capital);
    EXPECT_EQ(caller->numcount.caption(), "0");
    EXPECT_EQ(caller->CurrentLetter.visibleMembers(), std::vector<int>{0});
    Forms::reset();
  }
}

// Closing the window by a close event also goes back to the menu rather than ending the program,
// so programEnds stays 0.
TEST_F(LetterCallerTest, ClosingFromTheTitleBarReturnsToTheMenu) {
  open(LetterCase::Capital);
  QCloseEvent close;
  QCoreApplication::sendEvent(caller->topLevel(), &close);
  EXPECT_EQ(Forms::find<Bingo90>(), nullptr);
  EXPECT_TRUE(Forms::get<ChooseBingoGame>().visible());
  EXPECT_EQ(programEnds, 0);
}

}  // namespace
