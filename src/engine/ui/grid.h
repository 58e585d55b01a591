#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// Places its active children in lines of `columns`, from the top, each line centred and running from the
/// right when its words read that way, and sizes its own node around them. A stretched side keeps its size.
class Grid : public Component {
 public:
  /// Runs at the end of every frame; call it to read the places sooner.
  void Arrange();

  void Bind(Binder& bind) override;

 protected:
  int columns = 2;

 private:
  void OnLayout() override { Arrange(); }

  Vec2 gap{0};
  Vec2 padding{0};
  /// Fills from the bottom instead.
  bool upwards = false;
  /// Above 0: the node is scaled down rather than grow wider than this.
  float maxWidth = 0;
  /// The same for its height. Give only one of the two.
  float maxHeight = 0;
};

/// A Grid of one line.
class Row : public Grid {
 public:
  Row();
};

/// A Grid of one column.
class Column : public Grid {
 public:
  Column() { columns = 1; }
};

}  // namespace torvane
