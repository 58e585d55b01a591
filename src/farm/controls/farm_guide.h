#pragma once

#include "engine/animation/tween.h"
#include "frame/singleton.h"

namespace torvane {

class Canvas;
class Image;
class Label;

/// The farm's tutorial: open the first land, use the sickle, use the shovel. Doing a thing closes its step
/// for good. The guide's own node is the dimmer, which the shovel step does without.
class FarmGuide : public MonoSingleton<FarmGuide> {
 public:
  void Bind(Binder& bind) override;

  /// Shows the step that is due, or hides the guide. Never starts the shovel step.
  void CheckGuide();
  void ShowFirstOpen();
  void ShowUseSickle();
  void ShowUseShove();

  static bool FinishFirstOpen();
  static bool IsReadyUseSickle();
  static bool FinishUseSickle();
  static bool FinishUseShovel();
  void SetFinishFirstOpen(bool value);
  void SetIsReadyUseSickle(bool value);
  void SetFinishUseSickle(bool value);
  void SetFinishUseShovel(bool value);

 private:
  Tween ShowStep(int textId, Canvas& control, float fingerY, float panelY);
  Tween CloseStep(Canvas& control, Node& fingerRest, float panelY);
  void CloseToolStep(Canvas& control);

  Ref<Node> transformContent;
  Ref<Node> transformFinger;
  Ref<Label> textContent;
  Ref<Node> transformSkeletonParent;
  Ref<Canvas> transformUseSickle;
  Ref<Canvas> transformUseShovel;
  /// The slide that brings a step in; a closing one always runs to its end.
  Tween opening;
  /// The control that the shown step lifts above the dimmer. A step that takes over lowers it again.
  Ref<Canvas> lifted;
};

}  // namespace torvane
