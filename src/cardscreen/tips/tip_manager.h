#pragma once

#include <functional>
#include <vector>
#include "engine/core/math.h"
#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

class Canvas;
class Card;
class Image;
class Label;

/// Draws every tip of a level: it dims the table and lifts what the tip is about. Others decide when.
class TipManager : public MonoSingleton<TipManager> {
 public:
  using Cards = std::vector<Ref<Card>>;

  void Bind(Binder& bind) override;
  void ResetData();

  /// A lesson step: lights at `pos`, the first with the pointing hand. Only these cards take taps.
  void ShowTip(const Cards& cards, const std::vector<Vec3>& pos);
  /// `canTouch`: the cards take taps afterwards. `isFade`: the mask goes too.
  void ExitTip(bool canTouch, bool isFade);

  void ShowSaveAreaTip();
  void ShowComboTip();
  void ShowBlueTip();
  void ShowStreakTip();
  void ShowUndoTip();
  void HideUndoTip();
  /// Marks the hammer's targets.
  void ShowTool2Tip(const Cards& cards);
  void EixtTool2Tip();
  /// Dims the table behind the tool bar's arrow, without stopping taps.
  void ShowHintMask(bool show);

  /// The panel of the undo tip and the streak tip. The table takes no taps while it shows.
  Ref<Node> objUndo;

 private:
  enum class Glow { Steady, Pulsing, Pointing };

  void OnFrame() override;
  /// Keeps the lights of table cards on their cards while the board is panned or pinched.
  void OnLayout() override;
  void ExitSaveAreaTip();
  void ExitComboTip();
  void ExitBlueTip();
  void HideStreakTip();
  void ShowCommonTip(int textId, Canvas& subject, Vec3 arrowOffset, float arrowAngle);
  void HideCommonTip(Canvas& subject);
  void ShowGuide(Node& anchor, const Canvas& subject);

  void RaiseMask(bool dims = true);
  void LowerMask();
  void Lift(Card& card);
  void DropCards();
  /// Once the mask has faded: the cards go back to their layer, and take taps or not.
  void ReleaseCards(bool tappable, std::function<void()> then = {});
  /// `card`: the light stays on that card wherever the board takes it.
  Node& ShowLight(Vec3 pos, float scale, Glow glow, Card* card = nullptr);
  void RecycleLights();

  LayoutName tipLightTemplate;
  Ref<Image> mask;
  /// In world units.
  Ref<Node> lights;
  Ref<Node> transformSkeletonParent;
  Ref<Node> transformUndoSkeletonParent;
  Ref<Node> comboTip;
  Ref<Label> comboText;
  Ref<Node> objGuideArrow;
  Ref<Label> textCommon;
  Ref<Node> buleTipGo1;
  Ref<Node> buleTipGo2;

  std::vector<Ref<Node>> tipLightList;
  std::vector<Ref<Node>> tipLightPool;
  std::vector<std::pair<Ref<Node>, Ref<Card>>> cardLights;
  Cards tipCards;
  bool isSaveAreaTip = false;
  bool isComboTip = false;
  bool isShowingStreakTip = false;
  bool isBlueTip = false;
};

}  // namespace torvane
