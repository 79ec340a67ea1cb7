/*
 * Builds each case's alphabet once, on first use, and hands out the same list on every later call.
 */
#include "letter_table.h"

namespace shared {
namespace {

QStringList alphabetFrom(char first) {
  QStringList letters;
  // Counts from first through first + 25, so 'A' gives A to Z.
  for (char c = first; c < first + 26; ++c) letters.append(QString(QChar::fromLatin1(c)));
  return letters;
}

}  // namespace

const QStringList& LetterTable(LetterCase letterCase) {
  static const QStringList capitals = alphabetFrom('A');
  static const QStringList small = alphabetFrom('a');
  return letterCase == LetterCase::Capital ? capitals : small;
}

}  // namespace shared
