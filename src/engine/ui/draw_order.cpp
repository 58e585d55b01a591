#include "engine/ui/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/animation/tween_state.h"
#include "engine/core/guard.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/ui/graphic.h"

namespace torvane {

TORVANE_COMPONENT(Watched);

namespace {

/// Clip, content, row: the rows of a scrolling list are this far below its Clip.
constexpr int kListRowDepth = 2;
/// In world units: far less than a pixel.
constexpr float kRoundingSlack = 0.001f;

class Walk {
 public:
  explicit Walk(bool forTaps) {
    if (!forTaps) endless = EndlessTweenTargets();
    items.reserve(lastCount);
    Visit(Scene::Current().Root(), {&items, forTaps, View::Current().WorldBounds()});
    lastCount = items.size();
    std::ranges::stable_sort(runs, {}, &Run::key);
  }

  template <class Visitor>
  void InOrder(Visitor visitor) const {
    for (const Run& run : runs) {
      for (size_t i = run.begin; i < run.end; ++i) visitor(items[i]);
    }
  }

  std::vector<DrawItem> Sorted() const {
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    InOrder([&sorted](const DrawItem& item) { sorted.push_back(item); });
    return sorted;
  }

 private:
  /// Neighbours in the tree mostly sort alike, so they are sorted as one.
  struct Run {
    std::tuple<SortingLayer, int, float> key;
    size_t begin;
    size_t end;
  };

  /// A row's children may stick out of it, but not by half of what the list shows.
  static bool IsFarOutside(const Node& row, const Rect& clip) {
    const Vec2 margin = clip.Size() * 0.5f;
    return !row.LocalRect().Empty() && !row.WorldBounds().Overlaps({clip.min - margin, clip.max + margin});
  }

  void Visit(Node& node, DrawScope scope) {
    if (scope.belowClip >= 0 && ++scope.belowClip == kListRowDepth && IsFarOutside(node, scope.clip)) return;
    const size_t first = items.size();
    if (!scope.ambient && !endless.empty()) scope.ambient = MovesForEver(node);
    for (const auto& component : node.Components()) {
      if (component->IsLive()) component->OnArrange(scope);
    }
    if (scope.clip.Empty() || (scope.forTaps ? !scope.blocksTaps : scope.alpha <= 0)) {
      items.resize(first);
      return;
    }
    if (first < items.size()) Settle(node, scope, first);
    for (Node* child : node.Children()) {
      if (child->ActiveSelf()) Visit(*child, scope);
    }
  }

  bool MovesForEver(const Node& node) const {
    if (endless.contains(node.Life())) return true;
    return std::ranges::any_of(node.Components(),
                               [&](const auto& component) { return endless.contains(component->Life()); });
  }

  void Settle(Node& node, const DrawScope& scope, size_t first) {
    for (size_t i = first; i < items.size(); ++i) {
      items[i].node = &node;
      items[i].clip = scope.clip;
      items[i].alpha = scope.alpha;
      items[i].ambient = scope.ambient && !scope.watched;
    }
    const std::tuple key(scope.layer, scope.order, -scope.depth);
    if (runs.empty() || runs.back().key != key) runs.push_back({key, first, first});
    runs.back().end = items.size();
  }

  static inline size_t lastCount = 0;
  std::unordered_set<Lifetime, Lifetime::Hasher> endless;
  std::vector<DrawItem> items;
  std::vector<Run> runs;
};

bool HidesScreen(const DrawItem& item, const Rect& screen) {
  if (item.alpha < 1 || !item.graphic->IsOpaque()) return false;
  const Transform& space = item.node->WorldTransform();
  if (space.x.y != 0 || space.y.x != 0) return false;
  const Rect hidden = space.Bounds(item.graphic->Area()).Intersection(item.clip);
  return hidden.Contains(screen.min + kRoundingSlack) && hidden.Contains(screen.max - kRoundingSlack);
}

}  // namespace

std::vector<DrawItem> GraphicsInOrder() {
  return Walk(false).Sorted();
}

std::vector<DrawItem> TappablesInOrder() {
  return Walk(true).Sorted();
}

void BuildDrawList(DrawList& list) {
  list.Begin(View::Current());
  const Walk walk(false);
  // What lies behind a full backdrop is neither loaded nor drawn.
  const DrawItem* backdrop = nullptr;
  walk.InOrder([&, screen = View::Current().WorldBounds()](const DrawItem& item) {
    if (HidesScreen(item, screen)) backdrop = &item;
  });
  Rect clip;
  walk.InOrder([&](const DrawItem& item) {
    if (backdrop && backdrop != &item) return;
    backdrop = nullptr;
    // A clear graphic is an item too, so that a twinkle fading out leaves the other items as they were.
    list.BeginItem(item.graphic, item.ambient);
    if (item.graphic->Alpha() <= 0) return;
    if (item.clip != clip) list.SetClip(clip = item.clip);
    list.SetSpace(item.node->WorldTransform());
    list.SetOpacity(item.alpha);
    RunGuarded([&] { item.graphic->Draw(list); });
  });
  list.LeaveOutHidden();
}

}  // namespace torvane
