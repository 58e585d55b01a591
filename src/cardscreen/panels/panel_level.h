#pragma once

#include <array>
#include <vector>

#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// Names the coming level, sells its three boosters and starts it.
class PanelLevel : public PanelBase {
 public:
  static constexpr int kSlotCount = 3;

  /// The boosters picked for the coming level: AllFaceUp, ForeseeACard and RemoveBarrier.
  static inline AppLocal<std::array<bool, kSlotCount>> isUseLevelTool;
  /// Whether the coming level is a hard one, as its opener saw it.
  static inline AppLocal<bool> isHard;
  /// A video has earned it two more hand cards.
  static inline AppLocal<bool> shouldAdd2Cards;

  /// Enters the panel, having noted whether the current level is a hard one.
  static void OpenForCurrentLevel();

  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void ShowLevel();
  // Here a tool index is the number of a slot, 0 to 2.
  void ShowTool(int toolIndex);
  void ShowAllTool();
  void UseTool(int toolIndex);
  /// `index` is a BoosterType.
  void ShowToolTip(int index);
  void Play();
  void OnButtonVideoTaped();
  void UnLockTool();

  Ref<Label> levelText;
  std::vector<Ref<Image>> toolImage;
  std::vector<Ref<Node>> toolLock;
  std::vector<Ref<Label>> toolLevelText;
  std::vector<Ref<Node>> mark;
  std::vector<Ref<Node>> count;
  std::vector<Ref<Label>> countText;
  std::vector<Ref<Node>> toolAdd;
  std::vector<Ref<Label>> toolPriceText;
  std::vector<Ref<Node>> button;
  Ref<Node> objNormalButton;
  Ref<Node> objDoubleButtons;

  bool canPlay = false;
  PendingCall pendingUnlock;
};

}  // namespace torvane
