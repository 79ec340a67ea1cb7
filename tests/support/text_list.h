#pragma once

#include <QString>
#include <QStringList>

#include "shared/call_bag.h"

namespace testing_support {

// A plain ordered list of texts, standing in for a list box where a test
// shuffles or fills a list of its own.
struct TextList {
  QStringList items;
  void clear() { items.clear(); }
  void addItem(const QString& text) { items.append(text); }
  void removeItem(int index) { items.removeAt(index); }
  void setList(int index, const QString& text) { items[index] = text; }
  QString list(int index) const { return items.at(index); }
  int listCount() const { return static_cast<int>(items.size()); }
};
static_assert(shared::CallBag<TextList>);

}  // namespace testing_support
