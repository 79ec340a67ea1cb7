/*
 * Implements ListBox by keeping the items and the selected index in the control and mirroring them
 * into a QListWidget. The syncing_ flag is set around each change made from code so the widget's
 * row signal does not re-enter setListIndex. A row change made with the mouse goes through
 * setListIndex and so raises Click.
 */
#include "list_box.h"

#include <QListWidget>

#include "font.h"

namespace platform {

ListBox::ListBox(Container& parent, TwipRect place, const LabelStyle& font)
    : Control(parent, place, new QListWidget) {
  QListWidget* w = listWidget();
  w->setFont(fontOf(font.fontName, font.fontSize, font.bold));
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
    if (!syncing_ && row != listIndex_) setListIndex(row);
  });
  QObject::connect(w, &QListWidget::itemClicked, w, [this](QListWidgetItem* item) {
    // A click on the item already selected raises Click all the same.
    if (listWidget()->row(item) == listIndex_ && onClick_) onClick_();
  });
}

QListWidget* ListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
  syncing_ = true;
  listWidget()->clear();
  syncing_ = false;
}

void ListBox::addItem(const QString& text) {
  items_.append(text);
  syncing_ = true;
  listWidget()->addItem(text);
  syncing_ = false;
}

void ListBox::removeItem(int index) {
  items_.removeAt(index);
  // Removing the selected item clears the selection; removing one above it shifts the index down,
  // so selection 3 becomes 2 after item 1 is removed.
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  syncing_ = true;
  delete listWidget()->takeItem(index);
  listWidget()->setCurrentRow(listIndex_);
  syncing_ = false;
}

QString ListBox::list(int index) const { return items_.at(index); }

void ListBox::setList(int index, const QString& text) {
  items_[index] = text;
  syncing_ = true;
  listWidget()->item(index)->setText(text);
  syncing_ = false;
}

void ListBox::setListIndex(int index) {
  // Out-of-range or unchanged indexes do nothing and raise no Click.
  if (index < -1 || index >= listCount() || index == listIndex_) return;
  listIndex_ = index;
  syncing_ = true;
  listWidget()->setCurrentRow(index);
  syncing_ = false;
  if (onClick_) onClick_();
}

QString ListBox::text() const { return listIndex_ >= 0 ? items_.at(listIndex_) : QString(); }

}  // namespace platform
