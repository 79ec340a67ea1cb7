#pragma once

#include <QString>
#include <concepts>

namespace shared {

// An ordered list of texts, positions counted from 0: the items a caller has
// not yet called. The callers keep theirs in a hidden list box.
template <class List>
concept CallBag = requires(List list, const List constList, int index, const QString& text) {
  list.clear();
  list.addItem(text);
  list.removeItem(index);
  list.setList(index, text);
  { constList.list(index) } -> std::convertible_to<QString>;
  { constList.listCount() } -> std::convertible_to<int>;
};

}  // namespace shared
