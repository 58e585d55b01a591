/*
 * Cuts a node's active children into lines, sizes the node around them, then places each line
 * centred within it. Measuring comes first because the places hang on the node's final rectangle.
 * Grid, Row and Column share this code and differ in their column count.
 */
#include "engine/ui/grid.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace torvane {

TORVANE_COMPONENT(Grid);
TORVANE_COMPONENT(Row);
TORVANE_COMPONENT(Column);

namespace {

struct Line {
  std::span<Node* const> items;
  Vec2 size{0};
};

std::vector<Line> BreakIntoLines(std::span<Node* const> items, size_t columns, float gap) {
  std::vector<Line> lines;
  for (; !items.empty(); items = items.subspan(lines.back().items.size())) {
    // The width starts one gap short, so that n items count n - 1 gaps: widths 10 and 20 with a
    // gap of 4 give -4 + 14 + 24 = 34.
    Line& line = lines.emplace_back(Line{items.first(std::min(columns, items.size())), {-gap, 0}});
    for (const Node* item : line.items)
      line.size = {line.size.x + gap + item->Size().x, std::max(line.size.y, item->Size().y)};
  }
  return lines;
}

}  // namespace

Row::Row() {
  columns = std::numeric_limits<int>::max();
}

void Grid::Bind(Binder& bind) {
  bind.Field("columns", columns).Field("gap", gap).Field("padding", padding);
  bind.Field("upwards", upwards).Field("maxWidth", maxWidth).Field("maxHeight", maxHeight);
}

void Grid::Arrange() {
  Node& node = GetNode();
  std::vector<Node*> items = node.Children();
  std::erase_if(items, [](const Node* item) { return !item->ActiveSelf(); });
  // With 0 columns the lines would be empty and the cutting would never end. The lines point into
  // `items`, which must stay as it is while they are used.
  std::vector<Line> lines = BreakIntoLines(items, std::max(columns, 1), gap.x);
  if (upwards) std::ranges::reverse(lines);

  Vec2 block(0, lines.empty() ? 0 : -gap.y);
  for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + gap.y + line.size.y};
  Vec2 size = block + 2.0f * padding;
  for (int axis = 0; axis < 2; ++axis) {
    if (node.AnchorMin()[axis] != node.AnchorMax()[axis]) size[axis] = node.Size()[axis];
  }
  node.SetSize(size);
  // A node 300 wide with a maxWidth of 200 gets the scale 2/3; one that fits gets 1.
  if (maxWidth > 0) node.SetLocalScale(maxWidth / std::max(size.x, maxWidth));
  if (maxHeight > 0) node.SetLocalScale(maxHeight / std::max(size.y, maxHeight));

  const Rect area = node.LocalRect();
  float top = area.max.y - padding.y;
  for (const Line& line : lines) {
    // A line with words that read from the right, as Arabic does, puts its first item on the right.
    std::vector<Node*> items(line.items.begin(), line.items.end());
    if (std::ranges::any_of(items, [](Node* item) {
          Label* label = item->Get<Label>();
          return label && label->ReadsRightToLeft();
        })) {
      std::ranges::reverse(items);
    }
    float left = area.Centre().x - line.size.x / 2;
    for (Node* item : items) {
      // Puts the item's centre there, not its pivot, and leaves its depth alone.
      const Vec2 place = Vec2(left + item->Size().x / 2, top - line.size.y / 2) - item->LocalRect().Centre();
      if (place != Vec2(item->LocalPosition())) item->SetLocalPosition({place, item->LocalPosition().z});
      left += item->Size().x + gap.x;
    }
    top -= line.size.y + gap.y;
  }
}

}  // namespace torvane
