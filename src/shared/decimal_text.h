#pragma once

#include <QString>

namespace shared {

// Numbers kept as decimal text in captions: parsed, changed and written back.
// A text that is no number counts as 0.
inline int TextValue(const QString& text) { return text.trimmed().toInt(); }

inline QString DecimalText(int value) { return QString::number(value); }

inline QString AddToText(const QString& text, int amount) { return DecimalText(TextValue(text) + amount); }

}  // namespace shared
