#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/frame.h"
#include "platform/label.h"
#include "platform/twips.h"

// The four cards of three by three cells that the card maker shows and the
// print sheet repeats larger: how a sheet of cards is laid out and how its
// 36 cells are numbered.
namespace card_sheet {

using platform::TwipRect;

constexpr int kCards = 4;
constexpr int kCellsPerCard = 9;
constexpr int kCells = kCards * kCellsPerCard;

// The places of one sheet's cards, in twips. The frames stand in the window;
// everything else in frame coordinates, the same in every frame.
struct Geometry {
  std::array<TwipRect, kCards> frames;  // cards 1 to 4
  TwipRect border;                      // the card's outlined rectangle
  std::array<int, 2> columnRules;       // x of the two vertical rules
  int columnRuleTop;
  int columnRuleBottom;
  std::array<int, 2> rowRules;  // y of the two horizontal rules
  int rowRuleLeft;
  int rowRuleRight;
  std::array<int, 3> columns;  // left of each column of cells
  std::array<int, 3> rows;     // top of each row of cells
  int cellWidth;
  int cellHeight;
};

// Where cell k stands: on which card (0 for card 1), in which row and column.
// Card 1 numbers its cells in reading order; cards 2 to 4 number theirs
// backwards, their lowest cell at the bottom right. Both windows number their
// cells so.
struct Spot {
  int card;
  int row;
  int column;
};
constexpr Spot CardSheet(int k) {
  const int card = k / kCellsPerCard;
  const int i = k % kCellsPerCard;
  const int reading = card == 0 ? i : kCellsPerCard - 1 - i;
  return {card, reading / 3, reading % 3};
}

// Rule r of a card: 0 and 1 between the columns, 2 and 3 between the rows.
struct Rule {
  int x1, y1, x2, y2;
};
constexpr Rule ruleOf(const Geometry& g, int r) {
  if (r < 2) return {g.columnRules[r], g.columnRuleTop, g.columnRules[r], g.columnRuleBottom};
  return {g.rowRuleLeft, g.rowRules[r - 2], g.rowRuleRight, g.rowRules[r - 2]};
}

// The frames of cards 1 to 4, in that order.
using Frames = std::array<platform::Frame*, kCards>;

// Card c's frame (0 for card 1), with the design caption.
platform::Frame cardFrame(platform::Container& window, const Geometry& g, int card);

// The border and the four rules of every card, named as in both windows:
// Shape1 to Shape4, one in each card's frame, and Line1 to Line16, four to a
// card (Line1 to Line4 on card 1, Line5 to Line8 on card 2, and so on), of
// which the first two stand between the columns and the last two between the
// rows.
struct Outlines {
  Outlines(const Frames& frames, const Geometry& g);

  platform::Shape Shape1;
  platform::Shape Shape2;
  platform::Shape Shape3;
  platform::Shape Shape4;
  platform::Line Line1;
  platform::Line Line2;
  platform::Line Line3;
  platform::Line Line4;
  platform::Line Line5;
  platform::Line Line6;
  platform::Line Line7;
  platform::Line Line8;
  platform::Line Line9;
  platform::Line Line10;
  platform::Line Line11;
  platform::Line Line12;
  platform::Line Line13;
  platform::Line Line14;
  platform::Line Line15;
  platform::Line Line16;
};

// The 36 cells, Card1Letter(0) to Card1Letter(35), each in its card's frame.
class Cells {
 public:
  Cells(const Frames& frames, const Geometry& g, const platform::LabelStyle& style);

  platform::Label& operator()(int k) { return *cells_.at(static_cast<size_t>(k)); }
  const platform::Label& operator()(int k) const { return *cells_.at(static_cast<size_t>(k)); }
  int count() const { return static_cast<int>(cells_.size()); }

  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }

 private:
  std::vector<std::unique_ptr<platform::Label>> cells_;
};

// The cells' design font: Times New Roman 48 bold, centred, on `back`.
platform::LabelStyle cellStyle(std::optional<QColor> back);

}  // namespace card_sheet
