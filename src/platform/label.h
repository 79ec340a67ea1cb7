/*
 * Declares the label style used by labels, list boxes and frames, and the Label control that reads
 * and writes its caption, colours and font. The default style gives 8.25-point regular black text
 * on a light grey ground, aligned top-left. Each setter updates the stored style and reapplies it.
 */
#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "control.h"

class QLabel;

namespace platform {

struct LabelStyle {
  QString fontName = QStringLiteral("MS Sans Serif");
  double fontSize = 8.25;  // points
  bool bold = false;
  QColor foreColor = Qt::black;
  // No colour: a transparent background.
  std::optional<QColor> backColor = QColor(0xF0, 0xF0, 0xF0);
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A label: a caption to read and write, colours and a font.
class Label : public Control {
 public:
  Label(Container& parent, TwipRect place, const QString& caption, const LabelStyle& style = {});

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

  // Empty when the background is transparent.
  std::optional<QColor> backColor() const { return style_.backColor; }
  void setBackColor(const QColor& color);
  void setForeColor(const QColor& color);

  double fontSize() const { return style_.fontSize; }
  void setFontSize(double points);
  const QString& fontName() const { return style_.fontName; }
  void setFontName(const QString& name);
  bool fontBold() const { return style_.bold; }
  void setFontBold(bool bold);

 private:
  void applyStyle();
  QLabel* label() const;

  QString caption_;
  LabelStyle style_;
};

}  // namespace platform
