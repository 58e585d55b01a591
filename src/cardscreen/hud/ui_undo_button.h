#pragma once

#include "engine/core/math.h"
#include "frame/singleton.h"

namespace torvane {

class Label;

/// Undoes a move, from stock or for a price that rises within the level.
class UI_UnDoButton : public MonoSingleton<UI_UnDoButton> {
 public:
  /// Whether the undo tip has been answered.
  static bool HasShowTip();
  static void SetHasShowTip(bool value);

  void Bind(Binder& bind) override;
  void OnEnable() override { Initialize(); }

  void Initialize();
  void ShowCount();
  /// Its colour only tells whether there is a move to undo; it reacts either way.
  void OpenUnDo() { Tint(kWhite); }
  void CloseUnDo() { Tint({0.7f, 0.7f, 0.7f, 1}); }
  void UnDo();

 private:
  void Tint(Color color);

  Ref<Node> count;
  Ref<Label> countText;
  Ref<Node> price;
  Ref<Label> priceText;
  int unDoPrice = 0;
};

}  // namespace torvane
