/*
 * Checks what the caller plays. Each call plays its word once and repeat replays the current word.
 * Mute silences calls and repeats without stopping the game, and both mute and the last word
 * outlast a reset. Plays are read from the fixture's sound stub as path-and-flags pairs; the path
 * is built from the program folder, the KDolchWords folder and the word.
 */
#include "platform/program_folder.h"
#include "word_caller_fixture.h"

using namespace word_caller_testing;

namespace {

TEST_F(WordCallerTest, RepeatPlaysTheCurrentWordAgain) {
  caller->RepeatLastCall_Click();  // nothing called yet
  EXPECT_TRUE(sound.calls().empty());

  caller->CallALetterButton_Click();
  const QString word = caller->Label1.caption();
  sound.clear();
  caller->RepeatLastCall_Click();
  caller->RepeatLastCall_Click();
  std::vector<SoundCall> twice = playOf(word);
  // Two repeats must record the same play twice, with the count and picture unchanged.
  twice.push_back(twice.front());
  EXPECT_EQ(sound.calls(), twice);
  EXPECT_EQ(caller->numcount.caption(), "1");
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{pictureOf(word)});
}

TEST_F(WordCallerTest, MuteSilencesCallsAndRepeatUntilSoundIsOnAgain) {
  caller->CallALetterButton_Click();
  sound.clear();
  caller->turnmuteon_Click();
  EXPECT_TRUE(caller->turnmuteoff.visible());
  EXPECT_FALSE(caller->turnmuteon.visible());
  EXPECT_TRUE(sound.calls().empty());  // a word still sounding is not cut off

  caller->CallALetterButton_Click();
  const QString word = caller->Label1.caption();
  // Muting stops only the sound: the call still counts and shows its picture.
  EXPECT_EQ(caller->numcount.caption(), "2");
  EXPECT_EQ(caller->CurrentWord.visibleMembers(), std::vector<int>{pictureOf(word)});
  caller->RepeatLastCall_Click();
  EXPECT_TRUE(sound.calls().empty());

  // Unmuting plays nothing by itself; the muted word is heard only when repeated.
  caller->turnmuteoff_Click();
  EXPECT_TRUE(caller->turnmuteon.visible());
  EXPECT_FALSE(caller->turnmuteoff.visible());
  EXPECT_TRUE(sound.calls().empty());
  caller->RepeatLastCall_Click();
  EXPECT_EQ(sound.calls(), playOf(word));
}

TEST_F(WordCallerTest, ResetKeepsMuteAndRepeatPlaysTheLastWordOfTheGameBefore) {
  callUntil(52);
  const QString last = caller->Label1.caption();
  sound.clear();
  caller->CallALetterButton_Click();  // nothing left to draw
  EXPECT_TRUE(sound.calls().empty());
  // Repeat still replays the last word after the bag runs out.
  caller->RepeatLastCall_Click();
  EXPECT_EQ(sound.calls(), playOf(last));

  caller->turnmuteon_Click();
  // Reset leaves mute on and Label1 unchanged, so after unmuting, repeat plays the old game's last
  // word.
  caller->ResetGame_Click();
  EXPECT_TRUE(caller->turnmuteoff.visible());
  caller->turnmuteoff_Click();
  sound.clear();
  caller->RepeatLastCall_Click();
  EXPECT_EQ(sound.calls(), playOf(last));
}

TEST_F(WordCallerTest, EachCallPlaysItsWordsFileInTheWordFolder) {
  const QString sep(QChar::fromLatin1(platform::kPathSeparator));
  callUntil(52);
  // Nothing clears the stub during callUntil, so all 52 plays are on record in call order.
  ASSERT_EQ(sound.calls().size(), 52u);
  for (int i = 0; i < 52; ++i) {
    const QString word = caller->CalledWordList.list(i);
    const SoundCall& played = sound.calls()[static_cast<size_t>(i)];
    // For example, the word Be plays the program folder, then KDolchWords, then Be.WAV, joined by
    // the platform separator.
    EXPECT_EQ(played.sound, (platform::programFolder() + sep + "KDolchWords" + sep + word + ".WAV").toStdString());
    EXPECT_EQ(played.flags, kPlayFlags);
  }
}

}  // namespace
