#pragma once

// Colours and member texts shared by the descriptions of several windows.

#include <QColor>
#include <QString>
#include <vector>

namespace art {

inline QColor hex(QRgb rgb, int alpha = 255) {
  QColor colour(rgb);
  colour.setAlpha(alpha);
  return colour;
}

inline QColor white(int alpha) { return QColor(255, 255, 255, alpha); }
inline QColor black(int alpha) { return QColor(0, 0, 0, alpha); }

// The faces of the lettering: letters and words in a face made for beginning readers.
inline const QString kLetterFace = QStringLiteral("Andika");
inline const QString kLabelFace = QStringLiteral("Liberation Sans");

namespace palette {
inline const QColor kWallGrout = hex(0x143f88);
inline const QColor kWallTileA = hex(0x3d88e2);
inline const QColor kWallTileB = hex(0x2c72cc);
inline const QColor kWallTileC = hex(0x4891e6);
inline const QColor kWallTileD = hex(0x3179d2);
inline const QColor kTitleRed = hex(0xe0262b);
inline const QColor kDeepBlue = hex(0x0d3a8a);
}  // namespace palette

// "A".."Z" or "a".."z".
inline std::vector<QString> alphabet(QChar first) {
  std::vector<QString> letters;
  for (int i = 0; i < 26; ++i) letters.push_back(QString(QChar(first.unicode() + i)));
  return letters;
}

// The numbers from..to as decimal texts.
inline std::vector<QString> numerals(int from, int to) {
  std::vector<QString> texts;
  for (int n = from; n <= to; ++n) texts.push_back(QString::number(n));
  return texts;
}

// The members from..to.
inline std::vector<int> members(int from, int to) {
  std::vector<int> list;
  for (int k = from; k <= to; ++k) list.push_back(k);
  return list;
}

}  // namespace art
