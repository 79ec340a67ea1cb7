// One call: draw a letter, show it in its three places and say it.
#include "letter_caller/bingo90.h"
#include "letter_caller/bingo90_layout.h"
#include "platform/sound.h"
#include "shared/letter_table.h"
#include "shared/sound_paths.h"

using shared::LetterCase;

namespace {

// The member of the current and previous groups that shows a letter.
constexpr int kFirstCapitalPicture = 1;
// The current and previous groups hold member 0, then the capitals at 1 to 26, then the small
// letters at 27 to 52.
constexpr int kFirstSmallPicture = 27;

}  // namespace

void Bingo90::CallALetterButton_Click() {
  LetterExample.hideAll();
  LowerCaseLetterExample.hideAll();
  CurrentLetter.hideAll();
  for (auto& member : PrevLetter) {
    member->hide();
    member->setLeft(bingo90_layout::PrevLetter.left);
    member->setTop(bingo90_layout::PrevLetter.top);
  }
  PrevLetter(0).show();
  PickALetter();

  // Previous pictures are chosen from PASTLETTERLBL while it still holds the last call; the
  // CURRENT step at the end then overwrites it with the new one.
  const QStringList& capitals = shared::LetterTable(LetterCase::Capital);
  const QStringList& small = shared::LetterTable(LetterCase::Small);
  // Both tables are searched because the past caption may hold either case.
  for (int k = 0; k < 26; ++k)
    if (PASTLETTERLBL.caption() == capitals[k]) PrevLetter(k + kFirstCapitalPicture).show();
  for (int k = 0; k < 26; ++k)
    if (PASTLETTERLBL.caption() == small[k]) PrevLetter(k + kFirstSmallPicture).show();

  // A game type that is neither caption shows no current letter.
  if (GameTypeLBL.caption() == QStringLiteral("UPPERCASE")) UPPERCASECURRENT();
  if (GameTypeLBL.caption() == QStringLiteral("LOWERCASE")) LOWERCASECURRENT();
}

// For "C", k = 2, so example 3 and current picture 3 show and board tile 2 turns grey; the letter
// is said only while turnmuteon is visible.
void Bingo90::UPPERCASECURRENT() {
  const QStringList& capitals = shared::LetterTable(LetterCase::Capital);
  for (int k = 0; k < 26; ++k) {
    if (Label1.caption() != capitals[k]) continue;
    LetterExample(k + 1).show();
    CurrentLetter(k + kFirstCapitalPicture).show();
    PASTLETTERLBL.setCaption(capitals[k]);
    if (!SoundMuted()) playLetter(capitals[k]);
    BoardNum(k).hide();
    BoardLetterGrey(k).show();
  }
}

// For "c", k = 2, so small example 2 (no offset) and current picture 29 show.
void Bingo90::LOWERCASECURRENT() {
  const QStringList& small = shared::LetterTable(LetterCase::Small);
  for (int k = 0; k < 26; ++k) {
    if (Label1.caption() != small[k]) continue;
    LowerCaseLetterExample(k).show();
    CurrentLetter(k + kFirstSmallPicture).show();
    PASTLETTERLBL.setCaption(small[k]);
    if (!SoundMuted()) playLetter(small[k]);
    LowerCaseBoardLetter(k).hide();
    LowerCaseLetterGREY(k).show();
  }
}

void Bingo90::playLetter(const QString& letter) {
  // The byte array keeps the path alive for the call; the flags name a sound file and ask for
  // asynchronous play.
  const QByteArray path = shared::LetterSoundPath(letter).toLocal8Bit();
  platform::PlaySoundA(path.constData(), nullptr, platform::SND_FILENAME | platform::SND_ASYNC);
}
