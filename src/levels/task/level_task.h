#pragma once

#include "engine/layout/layout.h"
#include "engine/scene/component.h"
#include "levels/task/task_list.h"

namespace torvane {

class Canvas;
class Image;
class Label;

/// The timed task on the home screen. Its progress is counted elsewhere, through DataManager.
class LevelTask : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { Refresh(); }

  /// Pays without checking, so only the completed look may offer it.
  void ButtonCollect();
  /// Moves on to the next task without a reward. It comes in over `duration` seconds.
  void ButtonReset(float duration);

 private:
  void ResetTaskData();
  void GetTaskData();
  void GetBonus();
  void Refresh();
  void ShowIcon();
  void ShowTime();
  void MoveSliderEffect();
  void CompleteAni();
  void ShowTip(bool shown);
  float Progress() const;

  std::string taskFile = kTaskFile;
  bool isScaleAnimation = true;
  std::vector<Ref<Node>> icon;
  Ref<Label> timeTextGo;
  Ref<Label> taskTextGo;
  Ref<Label> countTextGo;
  Ref<Label> bonusTextGo;
  Ref<Image> slider;
  Ref<Node> bonusIcon;
  Ref<Node> collectSlot;
  Ref<Node> timeOutSlot;
  Ref<Node> completedSlot;
  Ref<Node> taskSliderEffect;
  Ref<Node> sliderStartPos;
  Ref<Node> sliderEndPos;
  Ref<Node> completedTip;
  Ref<Node> completedMark;
  Ref<Canvas> taskCanvas;
  Ref<Node> objTipHand;
  LayoutName effectTemplate;
  Ref<Node> effectLight;
  Ref<Node> effectTrail;

  TaskList tasks;
  TimedTask task;
  bool resetPending = false;
};

}  // namespace torvane
