/*
 * Holds the word table as one list, built on the first call and then shared by every caller
 * through the same reference, which stays valid until the program ends.
 */
#include "dolch_word_table.h"

namespace shared {

const QStringList& DolchWordTable() {
  // Seven words to a row, 52 in all.
  static const QStringList words = {
      "All",  "Now",  "Under", "Brown", "Please", "Soon",  "Four",   //
      "Into", "Will", "Saw",   "They",  "Ate",    "Good",  "Did",    //
      "Must", "Want", "Have",  "Came",  "Black",  "Like",  "Are",    //
      "There", "Well", "Too",  "Pretty", "Yes",   "No",    "White",  //
      "Our",  "Ran",  "That",  "Eat",   "Went",   "Be",    "Get",    //
      "What", "Was",  "She",   "At",    "But",    "On",    "Do",     //
      "He",   "With", "Out",   "So",    "Am",     "New",   "Say",    //
      "This", "Who",  "Ride",
  };
  return words;
}

}  // namespace shared
