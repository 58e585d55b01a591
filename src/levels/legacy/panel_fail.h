#pragma once

#include "frame/singleton.h"
#include "levels/legacy/level_end_panel.h"

namespace torvane {

class Button;

/// The older level-failed panel. Entering it takes a life; it shows which of the level's goals were met.
class PanelFail : public MonoSingleton<PanelFail, LevelEndPanel> {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;

  void ButtonOK();
  void ButtonVideo();
  void Retry();
  void VideoFinished() { OfferRetry(false); }

 private:
  /// Else the points stand in its place.
  void OfferRetry(bool offered);
  void ShowTarget();
  /// Skips a goal for which the row has no slot.
  void ShowGoalCard(int slot, bool blue, bool reached);
  void ShowMark(Image& mark, bool reached) const;
  void ShowSeed();

  Ref<Label> heartCount;
  Ref<Label> seedText;
  Ref<Node> pointGo;
  Ref<Node> retryGo;
  Ref<Button> okButton;
  Ref<Node> videoButton;
  Ref<Node> backToMapButton;

  // Each mark is a child of its card.
  Ref<Node> comboCard;
  Ref<Image> comboMark;
  std::vector<Ref<Image>> normalCard;
  std::vector<Ref<Image>> noramlMark;
  /// Reached, then missed.
  std::vector<std::string> markSprite;
  /// Gold, then blue.
  std::vector<std::string> cardSprite;
};

}  // namespace torvane
