// Muting the letter sounds and repeating the last call.
#include "letter_caller/bingo90.h"
#include "shared/letter_table.h"

// Swaps which mute button shows; nothing else changes.
void Bingo90::turnmuteon_Click() {
  turnmuteon.hide();
  turnmuteoff.show();
}

void Bingo90::turnmuteoff_Click() {
  turnmuteon.show();
  turnmuteoff.hide();
}

// Replays Label1's letter when it matches an entry of the capital or small table, unless sound is
// muted.
void Bingo90::RepeatLastCall_Click() {
  if (SoundMuted()) return;
  for (shared::LetterCase letterCase : {shared::LetterCase::Capital, shared::LetterCase::Small})
    for (const QString& letter : shared::LetterTable(letterCase))
      if (Label1.caption() == letter) playLetter(letter);
}
