// Prints the recordings the program plays, one to a line:
//   folder <TAB> file stem <TAB> text to speak
// The build speaks each line into <folder>/<stem>.WAV beside the program.

#include <iostream>

#include <QString>
#include <QStringList>

#include "shared/dolch_word_table.h"
#include "shared/letter_table.h"

namespace {

void PrintFolder(const char* folder, const QStringList& texts) {
  for (const QString& text : texts) {
    const std::string line = text.toStdString();
    std::cout << folder << '\t' << line << '\t' << line << '\n';
  }
}

}  // namespace

int main() {
  PrintFolder("Alphabet", shared::LetterTable(shared::LetterCase::Capital));
  PrintFolder("KDolchWords", shared::DolchWordTable());
  std::cout.flush();
  return std::cout ? 0 : 1;
}
