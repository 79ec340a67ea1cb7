#pragma once

#include <QString>

namespace shared {

// The sound file of a letter: the capital's file in "Alphabet" beside the
// program, for either case ("b" plays ".../Alphabet/B.WAV").
QString LetterSoundPath(const QString& letter);

// The sound file of a word in "KDolchWords" beside the program, named after
// the capitalised word (".../KDolchWords/Into.WAV").
QString WordSoundPath(const QString& word);

}  // namespace shared
