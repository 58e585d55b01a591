#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace torvane {

class Canvas;
class Image;
class Label;

/// The tool bar. Every list is indexed by BoosterType.
class UI_ToolInPlay : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  /// A newly unlocked tool is free to use until a completed level makes it limited.
  static bool IsUnlimited(int uiIndex);
  static void Setlimited(int uiIndex);

  void Initialize();
  void ResetData();
  void UseTool(int index);
  /// Dims the table and points at a slot.
  void ShowArrow(bool show, int index);
  bool ShowsArrow() const;
  /// Offers the first tool that has come due, if any.
  void UnLockTool();

  std::vector<Ref<Image>> toolImage;

 private:
  void ShowTool();
  void ShowToolCount(int index);
  bool IsFree(int index) const;
  void DoScaleDwon(int index);
  void DoScaleUp(int index);

  Ref<Node> tipArrow;
  std::vector<Ref<Canvas>> toolSlot;
  std::vector<Ref<Node>> objLocks;
  std::vector<Ref<Label>> lockText;
  std::vector<Ref<Label>> toolCount;
  std::vector<Ref<Node>> toolCountSlot;
  std::vector<Ref<Node>> objNoBoosters;
  std::vector<Ref<Node>> objUnlimiteds;
};

}  // namespace torvane
