/*
 * Builds the game menu window and binds each picture and button to a handler that opens another
 * window. The letter handlers show the Bingo90 caller, set its case and board layout, and restart
 * it when it was already loaded. The word and print handlers show their windows and hide the menu,
 * except Command2, which leaves the menu showing. Exit unloads the menu, the caller and every
 * other loaded window, and the title-bar close goes the same way.
 */
#include "choose_bingo_game.h"

#include "app/choose_bingo_game_layout.h"
#include "assets/common_art.h"
#include "assets/menu_art.h"
#include "cards/print_cards_alphabet.h"
#include "letter_caller/bingo90.h"
#include "letter_caller/bingo90_layout.h"
#include "platform/forms.h"
#include "platform/sound.h"
#include "word_caller/bingo_sight_words_kindergarten.h"

namespace layout = choose_bingo_game_layout;
using platform::Forms;

ChooseBingoGame::ChooseBingoGame()
    : Form(kName, {.caption = QStringLiteral("Quivlo Zerozizi Vuvud"),
                   .clientWidth = layout::kClientWidth,
                   .clientHeight = layout::kClientHeight,
                   .minimizeBox = true,
                   .background = art::menu::background()}),
      LowerCaseLetters(*this, layout::LowerCaseLetters, art::menu::lowerCaseLetters()),
      UpperCaseLetters(*this, layout::UpperCaseLetters, art::menu::upperCaseLetters()),
      KindergartenDolchWords(*this, layout::KindergartenDolchWords, art::menu::kindergartenDolchWords()),
      PrintCardButton(*this, layout::PrintCardButton, art::menu::printCardButton()),
      ExitButton(*this, layout::ExitButton, art::exitButton()),
      Command1(*this, layout::Command1, QStringLiteral("Kindergarten Dolch List Words"), false),
      Command2(*this, layout::Command2, QStringLiteral("Print Alphabet Cards"), true) {
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  ExitButton.onClick([this] { ExitButton_Click(); });
  KindergartenDolchWords.onClick([this] { KindergartenDolchWords_Click(); });
  LowerCaseLetters.onClick([this] { LowerCaseLetters_Click(); });
  PrintCardButton.onClick([this] { PrintCardButton_Click(); });
  UpperCaseLetters.onClick([this] { UpperCaseLetters_Click(); });
  // Command2 lies where no mouse reaches it; nor does the keyboard.
  Command2.widget()->setFocusPolicy(Qt::NoFocus);
}

void ChooseBingoGame::UnloadAllForms(const platform::Form& keep) {
  // Matching is by name, so any loaded form that shares keep's name stays, not only keep itself.
  for (platform::Form* form : Forms::loaded())
    if (form->name() != keep.name()) form->unload();
}

void ChooseBingoGame::Command1_Click() { KindergartenDolchWords_Click(); }

void ChooseBingoGame::Command2_Click() { Forms::show<PrintCardsAlphabet>(); }

void ChooseBingoGame::ExitButton_Click() {
  platform::PlaySoundA(nullptr, nullptr, 0);
  // The menu unloads itself first; UnloadAllForms still skips it by name, and the Bingo90 unload
  // is only the first of the rest.
  unload();
  Forms::unload<Bingo90>();
  UnloadAllForms(*this);
}

void ChooseBingoGame::Form_Load() { setOuterHeight(layout::kOuterHeight); }

void ChooseBingoGame::KindergartenDolchWords_Click() {
  BingoSightWordsKindergarten& caller = Forms::show<BingoSightWordsKindergarten>();
  hide();
  caller.setCaption(QStringLiteral("Quivlo Bingo Caller - Tollwick Edition - Kindergarten Dolch List Words"));
}

void ChooseBingoGame::LowerCaseLetters_Click() {
  // Checked before show<Bingo90>() loads the caller, so only a caller that was already loaded gets
  // StartChosenCaseAfresh.
  const bool reopening = Forms::find<Bingo90>() != nullptr;
  Bingo90& caller = Forms::show<Bingo90>();
  caller.GameTypeLBL.setCaption(QStringLiteral("LOWERCASE"));
  caller.LowercaseLettersONLY();
  caller.LOWERCASEBoardNumPlacement();
  if (reopening) caller.StartChosenCaseAfresh();
  // Every lower-case example is hidden and stacked at one place, so that only the example at index
  // 0 is seen afterwards.
  for (auto& example : caller.LowerCaseLetterExample) {
    example->hide();
    example->setLeft(bingo90_layout::kLowerCaseExampleLeft);
    example->setTop(bingo90_layout::kExampleTop);
  }
  caller.LetterExample(0).show();
}

void ChooseBingoGame::PrintCardButton_Click() {
  Forms::show<PrintCardsAlphabet>();
  // The menu hides only after the print window is shown.
  hide();
}

void ChooseBingoGame::UpperCaseLetters_Click() {
  const bool reopening = Forms::find<Bingo90>() != nullptr;
  Bingo90& caller = Forms::show<Bingo90>();
  caller.GameTypeLBL.setCaption(QStringLiteral("UPPERCASE"));
  caller.UppercaseLettersONLY();
  caller.UPPERCASEBoardNumPlacement();
  if (reopening) caller.StartChosenCaseAfresh();
  hide();
}
