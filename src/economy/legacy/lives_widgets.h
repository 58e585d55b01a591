#pragma once

#include "frame/singleton.h"

namespace torvane {

class Label;

/// The countdown of the day of unlimited lives that older versions sold. It hides itself once that is over.
class ShowUnlimitedTime : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }

 private:
  void ShowTimer();

  Ref<Label> time;
};

/// What is left of the older lives counter: its way into the lives shop.
class Strength : public MonoSingleton<Strength> {
 public:
  void Bind(Binder& bind) override;
  void ButtonAdd();
};

}  // namespace torvane
