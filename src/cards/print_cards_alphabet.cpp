/*
 * The card maker window. Its constructor places the game list, the buttons, four card frames with
 * their outlines and 36 cells, the working list and the game type label from
 * print_cards_alphabet_layout, and it connects each click to its handler. Form_Load fills the game
 * list and selects the first entry, and that selection runs GameList_Click to make the first
 * cards. The generate button makes new cards of the same type, and Exit goes back to the game
 * chooser.
 */
#include "cards/print_cards_alphabet.h"

#include "app/choose_bingo_game.h"
#include "assets/cards_art.h"
#include "assets/common_art.h"
#include "cards/print_cards_alphabet_layout.h"
#include "platform/forms.h"

namespace layout = print_cards_alphabet_layout;
using card_sheet::cardFrame;
using platform::Forms;

namespace {

platform::LabelStyle gameListFont() {
  return {.fontName = QStringLiteral("Arial"), .fontSize = 11.25, .bold = true};
}

}  // namespace

// Card1Letter and outlines take pointers to the four frames and put their widgets inside them, so
// the frames have to be made first. The cells start with the default LabelStyle's background; only
// the first cell is then made white.
PrintCardsAlphabet::PrintCardsAlphabet()
    : Form(kName, {.caption = QStringLiteral("Zerozizi Vuvud - Print Cards"),
                   .clientWidth = layout::kClientWidth,
                   .clientHeight = layout::kClientHeight,
                   .minimizeBox = true,
                   .background = art::cards::background()}),
      GameList(*this, layout::GameList, gameListFont()),
      GenerateCardButton2(*this, layout::GenerateCardButton2, art::cards::generateCardButton2()),
      PrintOutCardButton(*this, layout::PrintOutCardButton, art::cards::printOutCardButton()),
      ExitButton(*this, layout::ExitButton, art::exitButton()),
      Card1Fr(cardFrame(*this, layout::kCards, 0)),
      Card2Fr(cardFrame(*this, layout::kCards, 1)),
      Card3Fr(cardFrame(*this, layout::kCards, 2)),
      Card4Fr(cardFrame(*this, layout::kCards, 3)),
      outlines({&Card1Fr, &Card2Fr, &Card3Fr, &Card4Fr}, layout::kCards),
      Card1Letter({&Card1Fr, &Card2Fr, &Card3Fr, &Card4Fr}, layout::kCards,
                  card_sheet::cellStyle(platform::LabelStyle{}.backColor)),
      LetterList(*this, layout::LetterList),
      GameTypeLBL(*this, layout::GameTypeLBL, QStringLiteral("Game Type")) {
  // As designed, only the first cell is white.
  Card1Letter(0).setBackColor(Qt::white);
  // Each handler captures this, so the connections last only as long as the window.
  GameList.onClick([this] { GameList_Click(); });
  GenerateCardButton2.onClick([this] { GenerateCardButton2_Click(); });
  PrintOutCardButton.onClick([this] { PrintOutCardButton_Click(); });
  ExitButton.onClick([this] { ExitButton_Click(); });
}

// The entries added here must match the names in gameTypes for CheckGameTypeForCards to fill the
// list. All cells are set white here, not only the first.
void PrintCardsAlphabet::Form_Load() {
  GameList.addItem(QStringLiteral("Lower Case Alphabet"));
  GameList.addItem(QStringLiteral("Upper Case Alphabet"));
  GameList.addItem(QStringLiteral("Kindergarten Dolch List"));
  for (auto& cell : Card1Letter) cell->setBackColor(Qt::white);
  // Selecting from code raises the list's Click: the first cards are made here.
  GameList.setListIndex(0);
}

// New cards are made exactly as at a new choice: the list is refilled for the type on the label
// and shuffled again.
void PrintCardsAlphabet::GenerateCardButton2_Click() { GameList_Click(); }

// The window is unloaded before the chooser is shown again.
void PrintCardsAlphabet::ExitButton_Click() {
  unload();
  Forms::get<ChooseBingoGame>().setVisible(true);
}
