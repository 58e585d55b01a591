/*
 * Fits two columns of icons into the height each has, by moving icons from the right one to the
 * left and shrinking both as needed. OnWake records the right column's icons while they are all at
 * home. Each layout pass then weighs every number of icons to lend, has Lend move them, and
 * arranges and scales the columns. The chests come last, because their places depend on where the
 * columns end.
 */
#include "levels/home/side_columns.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/grid.h"

namespace torvane {
namespace {

/// An icon whose content hides takes no room.
bool Shows(const Node& icon) {
  return icon.ActiveSelf() && icon.Size().y > 0;
}

/// The height of a column of these icons at scale 1.
float Height(const std::vector<Node*>& icons, float gap) {
  // Starting at minus one gap cancels the gap counted after the last icon: three icons of 100 with
  // a gap of 10 give -10 + 330 = 320.
  float height = icons.empty() ? 0 : -gap;
  for (const Node* icon : icons) height += icon->Size().y + gap;
  return height;
}

/// From the top of the column down to its end, at the column's scale 1.
float Room(const Node& column, const Node& end) {
  // The distance is in the column's own units, and its scale turns it into the parent's: 800 at
  // scale 0.5 is 400.
  return (column.LocalRect().max.y - column.ToLocal(end.WorldPosition()).y) * column.LocalScale().y;
}

// Shrinks but never enlarges: a height of 500 in a room of 400 gives 0.8, a height of 300 gives 1.
float Fit(float height, float room) {
  return height > room ? room / height : 1;
}

}  // namespace

TORVANE_COMPONENT(SideColumns);

void SideColumns::Bind(Binder& bind) {
  bind.Field("left", left).Field("right", right).Field("leftEnd", leftEnd).Field("rightEnd", rightEnd);
  bind.Field("leftChest", leftChest).Field("rightChest", rightChest).Field("gap", gap);
}

void SideColumns::OnWake() {
  // Later passes rely on this list, as lent icons are no longer children of the right column.
  for (Node* icon : right->Children()) rightIcons.emplace_back(*icon);
  if (leftChest) leftChestRest = leftChest->AnchoredPosition();
  if (rightChest) rightChestRest = rightChest->AnchoredPosition();
}

void SideColumns::OnLayout() {
  std::vector<Node*> own;
  for (Node* icon : left->Children()) {
    // Lent icons are children of the left column too, but are counted through rightIcons.
    if (Shows(*icon) && std::ranges::find(rightIcons, icon, &Ref<Node>::Get) == rightIcons.end())
      own.push_back(icon);
  }
  std::vector<Node*> shown;
  for (const Ref<Node>& icon : rightIcons) {
    if (Shows(*icon)) shown.push_back(icon.Get());
  }

  const float leftRoom = Room(*left, *leftEnd);
  const float rightRoom = Room(*right, *rightEnd);
  // The scales both columns would have if the last count shown icons moved; nothing is moved yet.
  const auto scales = [&](int count) {
    std::vector<Node*> leftIcons = own;
    leftIcons.insert(leftIcons.end(), shown.end() - count, shown.end());
    const std::vector<Node*> rightStays(shown.begin(), shown.end() - count);
    return std::pair{Fit(Height(leftIcons, gap), leftRoom), Fit(Height(rightStays, gap), rightRoom)};
  };
  int best = 0;
  for (int count = 1; count <= std::ssize(shown); ++count) {
    // Judged by the smaller of the two scales. Strictly greater means that a tie lends fewer
    // icons: with room for 400 each, 100 on the left and five icons of 100 on the right (no gap),
    // lending none gives 0.8, one gives 1, and two gains nothing.
    const auto [leftScale, rightScale] = scales(count);
    const auto [bestLeft, bestRight] = scales(best);
    if (std::min(leftScale, rightScale) > std::min(bestLeft, bestRight)) best = count;
  }
  // Hidden icons go along with their neighbours, so that one that shows again comes back in its place.
  const int first =
      best == 0
          ? std::ssize(rightIcons)
          : static_cast<int>(std::ranges::find(rightIcons, shown[shown.size() - best], &Ref<Node>::Get) -
                             rightIcons.begin());
  // With five icons, the fourth hidden, and two to lend, the third is the first to go, so three
  // move.
  Lend(std::ssize(rightIcons) - first);

  const auto [leftScale, rightScale] = scales(best);
  for (const auto& [column, scale] : {std::pair{left.Get(), leftScale}, {right.Get(), rightScale}}) {
    column->Need<Column>().Arrange();
    column->SetLocalScale(scale);
  }
  if (leftChest) PlaceChest(*leftChest, leftChestRest, *left, *leftEnd);
  if (rightChest) PlaceChest(*rightChest, rightChestRest, *right, *rightEnd);
}

void SideColumns::PlaceChest(Node& chest, Vec2 rest, const Node& column, const Node& end) const {
  const Node& parent = *chest.Parent();
  const Rect icons = column.WorldBounds();
  const Vec3 foot = parent.ToLocal({icons.Centre().x, icons.min.y, 0});
  // Heights grow upwards. With the foot at -300, a gap of 10 and a chest of 80, the chest spans
  // -310 to -390: it fits above an end at -400, but at -380 it goes to its resting place.
  const float top = foot.y - gap * column.LocalScale().y;
  const float height = chest.Size().y * chest.LocalScale().y;
  if (top - height < parent.ToLocal(end.WorldPosition()).y) {
    // Written only when it differs, so a settled layout moves nothing.
    if (chest.AnchoredPosition() != rest) chest.SetAnchoredPosition(rest);
    return;
  }
  const Vec3 place{foot.x, top - height / 2, chest.LocalPosition().z};
  if (chest.LocalPosition() != place) chest.SetLocalPosition(place);
}

void SideColumns::Lend(int count) {
  if (count == lent) return;
  lent = count;
  const int first = std::ssize(rightIcons) - count;
  for (int i = 0; i < std::ssize(rightIcons); ++i) rightIcons[i]->SetParent(i < first ? *right : *left);
}

}  // namespace torvane
