#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sorting.h"

namespace torvane {

/// Gives its node and all below it a sorting layer and order of their own. With `screen` it also makes the
/// node the interface's column: that size in interface units, scaled to the world.
class Canvas : public Component, public Sorting {
 public:
  void SetScreen(bool value);

  void Bind(Binder& bind) override;
  void OnBuilt() override { FitScreen(); }
  void OnEnable() override { FitScreen(); }
  void OnArrange(DrawScope& scope) override { Sort(GetNode(), scope); }

 private:
  void OnFrame() override { FitScreen(); }
  void FitScreen();

  bool screen = false;
};

/// Fades its node and all below it as one, or lets taps pass through them.
class Group : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  /// While it is not, taps still stop here but no button or scroll view within reacts.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  void Bind(Binder& bind) override;
  void OnArrange(DrawScope& scope) override;

 private:
  float alpha = 1;
  bool blocksTaps = true;
  bool interactable = true;
};

/// Hides whatever of its node and all below it lies outside the node's rectangle, from taps too.
class Clip : public Component {
 public:
  void OnArrange(DrawScope& scope) override;
};

}  // namespace torvane
