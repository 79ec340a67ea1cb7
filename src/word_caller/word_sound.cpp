// Saying the words, muting them and repeating the last call.
#include "platform/sound.h"
#include "shared/dolch_word_table.h"
#include "shared/sound_paths.h"
#include "word_caller/bingo_sight_words_kindergarten.h"

// Plays the file of Label1's word asynchronously unless sound is muted. If Label1 matches no table
// word, nothing plays.
void BingoSightWordsKindergarten::ENGLISHWORDSFORBINGO() {
  for (const QString& word : shared::DolchWordTable()) {
    if (Label1.caption() != word || SoundMuted()) continue;
    const QByteArray path = shared::WordSoundPath(word).toLocal8Bit();
    platform::PlaySoundA(path.constData(), nullptr, platform::SND_FILENAME | platform::SND_ASYNC);
  }
}

// Swaps the buttons so that only the off button shows.
void BingoSightWordsKindergarten::turnmuteon_Click() {
  turnmuteon.hide();
  turnmuteoff.show();
}

void BingoSightWordsKindergarten::turnmuteoff_Click() {
  turnmuteon.show();
  turnmuteoff.hide();
}

// Label1 still holds the last drawn word, so this says the last call again.
void BingoSightWordsKindergarten::RepeatLastCall_Click() { ENGLISHWORDSFORBINGO(); }
