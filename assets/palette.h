#pragma once

// Colours and member texts shared by the descriptions of several windows.

#include <QColor>
#include <QString>
#include <vector>

#include "painter.h"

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

// The callers' windows. The navy of the left panel: the rounded tiles that
// sit on it are painted on it at their corners.
inline const QColor kPanel = hex(0x0f2c6b);
inline const QColor kPanelEdge = hex(0x3b6fc4);
inline const QColor kRed = hex(0xe0262b);
inline const QColor kOutlineBlue = hex(0x1a3fb0);
inline const QColor kNavyOutline = hex(0x0a2764);
inline const QColor kBannerRed = hex(0xd42a2f);  // the ground of the auto-call countdown
inline const QColor kBarGrey = hex(0x474747);    // the speed bar, and the ground of its numerals
inline const QColor kTrack = hex(0x262626);

// The glossy tiles and buttons, each with its edge.
inline const Fill kBlueTile = vertical(hex(0x5aa2ff), hex(0x1c56c4));
inline const QColor kBlueTileEdge = hex(0x0c2f75);
inline const Fill kGreenTile = vertical(hex(0x6ddc6a), hex(0x239339));
inline const QColor kGreenTileEdge = hex(0x0f5a1e);
inline const Fill kRedTile = vertical(hex(0xff6b5e), hex(0xc81e22));
inline const QColor kRedTileEdge = hex(0x7a0c10);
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
