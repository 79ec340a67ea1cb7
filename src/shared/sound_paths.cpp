/*
 * Builds a sound file's path from the program folder, the sound folder and the name, joined by the
 * platform's separator and ending in .WAV.
 */
#include "sound_paths.h"

#include "platform/program_folder.h"

namespace shared {
namespace {

QString inSoundFolder(const char* folder, const QString& name) {
  const QChar sep = QChar::fromLatin1(platform::kPathSeparator);
  return platform::programFolder() + sep + QString::fromLatin1(folder) + sep + name + QStringLiteral(".WAV");
}

}  // namespace

QString LetterSoundPath(const QString& letter) { return inSoundFolder("Alphabet", letter.toUpper()); }

// The word goes in exactly as given, so its case must match the file's name.
QString WordSoundPath(const QString& word) { return inSoundFolder("KDolchWords", word); }

}  // namespace shared
