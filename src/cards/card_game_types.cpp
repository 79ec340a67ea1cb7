// The game types and the making of four cards of the chosen one.
#include <array>

#include "cards/print_cards_alphabet.h"
#include "shared/dolch_word_table.h"
#include "shared/letter_table.h"

namespace {

// The name must equal a GameList entry, because CheckGameTypeForCards matches it against
// GameTypeLBL's caption. Each of the 36 cells gets cellFontSize, and each of the four card frames
// gets title as its caption.
struct GameType {
  QString name;
  const QStringList& (*items)();
  double cellFontSize;
  QString title;
};

// Fits each letter case to the items pointer, which takes no arguments.
const QStringList& smallLetters() { return shared::LetterTable(shared::LetterCase::Small); }
const QStringList& capitals() { return shared::LetterTable(shared::LetterCase::Capital); }

// Built once, on the first call; the returned reference stays valid for the rest of the run.
const std::array<GameType, 3>& gameTypes() {
  static const std::array<GameType, 3> types{{
      {QStringLiteral("Lower Case Alphabet"), smallLetters, 48,
       QStringLiteral("Zerozizi Vuvud - Lower Case Alphabet")},
      {QStringLiteral("Upper Case Alphabet"), capitals, 48, QStringLiteral("Zerozizi Vuvud - Upper Case Alphabet")},
      {QStringLiteral("Kindergarten Dolch List"), shared::DolchWordTable, 16,
       QStringLiteral("Kindergarten Dolch List")},
  }};
  return types;
}

}  // namespace

// The list is refilled and shuffled before card 1 is filled, then shuffled again before each later
// card, so each card draws from a new order.
void PrintCardsAlphabet::GameList_Click() {
  GameTypeLBL.setCaption(GameList.text());
  CheckGameTypeForCards();
  GetLettersToPutOnCard1();
  RandomizeLetterList();
  RandomizeLetterList();
  GetLettersToPutOnCard2();
  RandomizeLetterList();
  RandomizeLetterList();
  GetLettersToPutOnCard3();
  RandomizeLetterList();
  RandomizeLetterList();
  GetLettersToPutOnCard4();
  RandomizeLetterList();
  RandomizeLetterList();
}

// The caption is compared exactly. If nothing matches, the list keeps its old entries and is only
// shuffled, and the cells and frames keep their font size and captions.
void PrintCardsAlphabet::CheckGameTypeForCards() {
  for (const GameType& type : gameTypes()) {
    if (GameTypeLBL.caption() != type.name) continue;
    LetterList.clear();
    for (const QString& item : type.items()) LetterList.addItem(item);
    for (auto& cell : Card1Letter) cell->setFontSize(type.cellFontSize);
    for (platform::Frame* frame : {&Card1Fr, &Card2Fr, &Card3Fr, &Card4Fr}) frame->setCaption(type.title);
  }
  RandomizeLetterList();
  RandomizeLetterList();
}

void PrintCardsAlphabet::RandomizeLetterList() { shuffle_(LetterList); }
