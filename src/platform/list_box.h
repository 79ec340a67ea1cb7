#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "label.h"

class QListWidget;

namespace platform {

// A list box: an ordered list of texts. Hidden ones serve as stores; a
// visible one offers its items to the mouse. Selecting an item, by the mouse
// or from code, raises the list's Click.
class ListBox : public Control {
 public:
  ListBox(Container& parent, TwipRect place, const LabelStyle& font = {});

  void clear();
  void addItem(const QString& text);
  void removeItem(int index);
  QString list(int index) const;
  void setList(int index, const QString& text);
  int listCount() const { return static_cast<int>(items_.size()); }
  const QStringList& items() const { return items_; }

  // The selected position, -1 for none. Setting it raises Click.
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);
  // The selected item's text, empty for none.
  QString text() const;

  void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }

 private:
  QListWidget* listWidget() const;

  QStringList items_;
  int listIndex_ = -1;
  std::function<void()> onClick_;
  bool syncing_ = false;
};

}  // namespace platform
