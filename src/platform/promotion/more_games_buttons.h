#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Label;

/// A button toward the more-games list, which redraws as that list changes. Its handler is OnButtonTaped.
class MoreGamesButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual void RefreshContent() = 0;
  virtual void OnButtonTaped() = 0;
};

/// Shows only while the list is loaded.
class MoreAdButton : public MoreGamesButton {
 public:
  void Bind(Binder& bind) override;

 private:
  void RefreshContent() override;
  void OnButtonTaped() override;

  Ref<Node> objContent;
};

/// Always shows, with a badge while some entry is untapped.
class MoreAdCountTip : public MoreGamesButton {
 public:
  void Bind(Binder& bind) override;

 private:
  void RefreshContent() override;
  void OnButtonTaped() override;

  Ref<Node> objContent;
  Ref<Label> textCount;
};

/// Hides its own object until the list is loaded, and so keeps listening while hidden.
class MoreGamesItem : public MoreGamesButton {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override { MoreGamesButton::OnEnable(); }
  void OnEnable() override {}
  void OnDisable() override {}

 private:
  void RefreshContent() override;
  void OnButtonTaped() override;

  Ref<Label> textCount;
};

}  // namespace torvane
