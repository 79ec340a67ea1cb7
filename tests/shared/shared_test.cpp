/*
 * Tests the letter and word tables, the random position, the two-pass shuffle and the sound paths,
 * with no window shown. FixedSeed makes every reseed start from 2024 and clears the source in
 * TearDown, so a shuffle's draws can be counted by reseeding and replaying Rnd, and two shuffles
 * can be compared number for number.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <cmath>

#include "platform/program_folder.h"
#include "platform/random.h"
#include "shared/dolch_word_table.h"
#include "shared/letter_table.h"
#include "shared/sound_paths.h"
#include "shared/two_pass_shuffle.h"
#include "support/text_list.h"

using shared::LetterCase;

namespace {

using testing_support::TextList;

class FixedSeed : public ::testing::Test {
 protected:
  // Every Randomize in these tests reseeds from the same value, so the sequence that follows a
  // reseed is the same each time.
  void SetUp() override { platform::setRandomizeSource([] { return 2024u; }); }
  void TearDown() override { platform::setRandomizeSource(nullptr); }
};

TEST(TablesTest, LettersComeInAlphabeticalOrderOneToAText) {
  const QStringList& capitals = shared::LetterTable(LetterCase::Capital);
  const QStringList& small = shared::LetterTable(LetterCase::Small);
  ASSERT_EQ(capitals.size(), 26);
  ASSERT_EQ(small.size(), 26);
  for (int k = 0; k < 26; ++k) {
    EXPECT_EQ(capitals[k], QString(QChar('A' + k)));
    EXPECT_EQ(small[k], QString(QChar('a' + k)));
  }
}

TEST(TablesTest, TheDolchListHas52CapitalisedWordsInItsFixedOrder) {
  const QStringList& words = shared::DolchWordTable();
  ASSERT_EQ(words.size(), 52);
  EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), 52);
  EXPECT_EQ(words.mid(0, 4), (QStringList{"All", "Now", "Under", "Brown"}));
  EXPECT_EQ(words.mid(49), (QStringList{"This", "Who", "Ride"}));
  EXPECT_EQ(words[7], "Into");
  for (const QString& word : words) {
    EXPECT_TRUE(word[0].isUpper()) << word.toStdString();
    EXPECT_EQ(word.mid(1), word.mid(1).toLower()) << word.toStdString();
  }
}

// justBelowOne is the largest float under 1, so n times it must floor to n − 1 and never to n,
// whatever the list length.
TEST(RandomPositionTest, ThePositionIsTheFloorOfTheExactProduct) {
  const float justBelowOne = std::nextafter(1.0f, 0.0f);
  struct Case {
    int n;
    float r;
    int expected;
  };
  for (const Case& c : {Case{26, 0.0f, 0}, Case{26, justBelowOne, 25}, Case{52, justBelowOne, 51},
                        Case{1, justBelowOne, 0}, Case{26, 0.5f, 13}, Case{3, 1.0f / 3.0f, 1}}) {
    EXPECT_EQ(shared::RandomPosition(c.n, c.r), c.expected) << c.n << " x " << c.r;
  }
}

// The Dolch list has 52 entries, so a shuffle drawing two numbers per text uses 104, and the draw
// that follows it is the 105th after the reseed.
TEST_F(FixedSeed, AShuffleKeepsEveryTextAndUsesTwoNumbersPerText) {
  TextList list;
  for (const QString& word : shared::DolchWordTable()) list.addItem(word);
  shared::TwoPassShuffle shuffle;
  shuffle(list);
  const float next = platform::Rnd();

  EXPECT_NE(list.items, shared::DolchWordTable());
  QStringList sorted = list.items;
  sorted.sort();
  QStringList expected = shared::DolchWordTable();
  expected.sort();
  EXPECT_EQ(sorted, expected);

  // The number after the shuffle is the 105th after the reseed.
  platform::Randomize();
  for (int i = 0; i < 2 * 52; ++i) platform::Rnd();
  EXPECT_EQ(platform::Rnd(), next);
  EXPECT_EQ(shuffle.ShuffleCount, 52);
}

// Both lists come out alike only if each shuffle reseeds from the fixed source before drawing.
TEST_F(FixedSeed, TheSameReseedGivesTheSameOrder) {
  TextList first, second;
  for (const QString& letter : shared::LetterTable(LetterCase::Capital)) {
    first.addItem(letter);
    second.addItem(letter);
  }
  shared::TwoPassShuffle shuffle;
  shuffle(first);
  shuffle(second);
  EXPECT_EQ(first.items, second.items);
}

// An empty list must draw no number and a one-item list must leave its item in place, with
// SwapIndex still 0.
TEST_F(FixedSeed, ShortListsShuffleSafely) {
  shared::TwoPassShuffle shuffle;
  TextList empty;
  shuffle(empty);
  EXPECT_EQ(empty.listCount(), 0);
  // An empty list draws no number: the next one is the first after the reseed.
  const float afterEmpty = platform::Rnd();
  platform::Randomize();
  EXPECT_EQ(platform::Rnd(), afterEmpty);

  TextList one;
  one.addItem("A");
  shuffle(one);
  EXPECT_EQ(one.items, QStringList{"A"});
  EXPECT_EQ(shuffle.SwapIndex, 0);
}

TEST(SoundPathsTest, BothCasesOfALetterShareTheCapitalsFile) {
  const QString folder = platform::programFolder();
  // Without a trailing slash the joins below give a single separator.
  EXPECT_FALSE(folder.endsWith('/'));
  EXPECT_EQ(shared::LetterSoundPath("A"), folder + "/Alphabet/A.WAV");
  // A small letter maps to its capital's file, so "b" and "B" share B.WAV.
  EXPECT_EQ(shared::LetterSoundPath("b"), folder + "/Alphabet/B.WAV");
  EXPECT_EQ(shared::WordSoundPath("Into"), folder + "/KDolchWords/Into.WAV");
}

}  // namespace
