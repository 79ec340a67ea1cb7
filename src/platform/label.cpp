/*
 * Implements Label on a QLabel that wraps words, shows plain text and lets the mouse pass through.
 * The caption and style are kept in the Label. Each style setter rewrites one field and then
 * reapplies the whole style to the widget.
 */
#include "label.h"

#include <QLabel>

#include "font.h"

namespace platform {

Label::Label(Container& parent, TwipRect place, const QString& caption, const LabelStyle& style)
    : Control(parent, place, new QLabel), caption_(caption), style_(style) {
  label()->setWordWrap(true);
  label()->setText(caption_);
  // Plain text means a caption containing markup characters is shown as typed.
  label()->setTextFormat(Qt::PlainText);
  label()->setAttribute(Qt::WA_TransparentForMouseEvents);
  applyStyle();
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  label()->setText(caption_);
}

void Label::setBackColor(const QColor& color) {
  style_.backColor = color;
  applyStyle();
}

void Label::setForeColor(const QColor& color) {
  style_.foreColor = color;
  applyStyle();
}

void Label::setFontSize(double points) {
  style_.fontSize = points;
  applyStyle();
}

void Label::setFontName(const QString& name) {
  style_.fontName = name;
  applyStyle();
}

void Label::setFontBold(bool bold) {
  style_.bold = bold;
  applyStyle();
}

void Label::applyStyle() {
  QLabel* l = label();
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, style_.foreColor);
  if (style_.backColor) palette.setColor(QPalette::Window, *style_.backColor);
  l->setPalette(palette);
  // With no back colour the widget does not fill its background, so whatever lies beneath shows
  // through.
  l->setAutoFillBackground(style_.backColor.has_value());
  l->setFont(fontOf(style_.fontName, style_.fontSize, style_.bold));
  l->setAlignment(style_.alignment);
}

}  // namespace platform
