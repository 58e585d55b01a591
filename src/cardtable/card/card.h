#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "cardtable/rules/card_type.h"
#include "cardtable/rules/cell_grid.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/component.h"

namespace torvane {

class Canvas;
class Collider;
class Group;
class Sprite;
class Image;
enum class SortingLayer;
enum class SoundName;

/// In the order of SpriteManager's suit icons: the black suits (colour 1), then the red ones (colour 0).
enum class Suit { Spade, Club, Heart, Diamond };

/// Any card of the table or of its piles. It shows its back while turned half round about y.
class Card : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnBuilt() override;

  // Kind and face (card.cpp).

  /// Sets it up from a cell code, with a random rank and suit.
  void SetCard(int index);
  /// Gives it a value of a fixed deal, under the level's rank shift.
  void SetValue(int index);
  /// Gives it exactly this rank, or kJokerValue.
  void ShowValue(int value);
  /// Fades the rank out and the new one in. Until then taps are measured against the old one.
  void StepTo(int rank);
  /// The value it has once a rank step under way has landed.
  int SettledValue() const { return pendingValue.value_or(cardValue); }
  /// Lands a rank step that was held back because the card had been taken.
  void SettleValue();
  /// Empty for a card that shows no suit.
  std::optional<Suit> ShownSuit() const;
  bool ShowsFace() const;
  void SetGold();
  void OnRecycle();

  // Covering (card.cpp).

  Cell GetCell() const { return {x, y, z}; }
  /// Finds out whether it is covered, and turns over if it is not; `overturnIndex` staggers the turns.
  void SetSelfPressed(int overturnIndex);
  /// Empties (`isPick`) or refills its cell, and has the cards beneath look again.
  void SetOtherPressed(bool isPick);
  /// Turns a face-down table card over, covered or not.
  void Reveal();

  // Drawing order and taps (card.cpp).

  void SetLayer(int index);
  /// Adds to the sorting order that SetLayer sets.
  void SetOrder(int value);
  /// Moves it to a sorting layer.
  void SetName(SortingLayer layer);
  void SetTappable(bool tappable);
  void FadeOut(float seconds, float delay = 0);

  // Blockers (card_blockers.cpp).

  /// Whether a lock, vine, chain or kelp keeps it from being taken.
  bool IsBlocked() const { return isLock || isVine || isVineUpDown || isChain || isKelp; }
  /// Calls the setter of its own type with its own group and arrow. False for a type without a blocker.
  bool SetBlocker(bool show, bool isAni);
  void SetBandage(bool showBandage, bool isAni);
  void SetKey(bool showKey, bool isAni, int keyIndex);
  void SetLock(bool showLock, bool isAni, int lockIndex);
  void SetMoss(bool showMoss, bool isAni, int mossIndex);
  void SetVine(bool showVine, bool isAni, int vineIndex);
  void SetUpDown(bool showUpDown, bool isAni, int upDownIndex);
  void SetLeaf(bool showLeaf, bool isAni, int leafIndex);
  void SetMossUpDown(bool showMoss, bool isAni, int mossIndex, int upDownIndex);
  void SetVineUpDown(bool showVine, bool isAni, int vineIndex, int upDownIndex);
  void SetChain(int chainIndex);
  void SetKelp(int kelpIndex);

  // Movement (card_motion.cpp).

  Vec3 Position() const;
  /// When the movement ends, `settle` puts the card in order and `flourish` adds sounds and bursts.
  /// Completing it early skips only the flourish.
  void OnArrival(const Tween& movement, std::function<void()> settle, std::function<void()> flourish = {});
  void CompleteMovements();
  /// Leaves it where it is.
  void StopMovements();
  /// Turns a card of a pile to that side, whichever way it lies or is turning.
  void Flip(bool faceUp, float delay);
  /// Spins in the plane of the table and ends face up and upright.
  void SpinUpright(bool clockwise, float seconds);
  void Punch();
  void Nudge(Vec3 offset);
  Routine ShowRedAni();
  Routine ShowCandyAni();

  CardType cardType = CardType::Normal;
  int cardValue = 0;
  /// 0 red, 1 black.
  int cardColor = 0;
  /// The group of a key, lock, moss or vine; the count of a chain or of kelp.
  int specialValue = 0;
  int upDownValue = kArrowUp;
  bool isGold = false;
  bool isBlue = false;
  /// A table card that has not finished turning over.
  bool isBack = false;
  /// Covered.
  bool isPressed = false;
  /// Taken or drawn.
  bool isUsed = false;
  bool isbandage = false;
  bool isKey = false;
  bool isLock = false;
  bool isVine = false;
  bool isVineUpDown = false;
  bool isChain = false;
  bool isKelp = false;
  /// Layer, row and column of its cell.
  int x = 0;
  int y = 0;
  int z = 0;
  /// Where it rests, local to its parent; the angles are those it has face down.
  Vec3 endPos{0};
  Vec3 endAngle{0};
  /// The overlay of a red, blue or candy card.
  Ref<Node> specialCardGo;

 private:
  struct Arrival {
    Tween movement;
    std::function<void()> settle;
  };

  /// Shows the side that its rotation calls for.
  void OnLayout() override;
  void SetBonusOverlay(std::string_view layout);

  void SetOverlay(bool show, bool isAni, const Sprite& sprite, std::optional<SoundName> removalSound);
  void ShowOverlay(const Sprite& sprite, bool fadeIn);
  void RemoveOverlay(bool isAni);
  void SetCounter(int count, const std::vector<Sprite>& sprites);
  void ShowKeyDecorations(bool show);

  /// Carries punches and nudges, which thus never fight a flight of the card itself.
  Ref<Node> body;
  Ref<Node> back;
  Ref<Node> fronts;
  Ref<Node> shadow;
  Ref<Image> bottomEffect;
  Ref<Image> bottom;
  Ref<Image> mid;
  Ref<Image> top;
  Ref<Image> topEffect;
  Ref<Image> kindRender;
  /// The large suit sign, whose place a blocker takes.
  Ref<Image> pip;
  /// Keeps the arrow in view on a card whose vine is gone but whose rank still steps.
  Ref<Image> bareArrow;
  Ref<Collider> collider;
  /// Sorts the card as one, so that its layers stay together while it turns.
  Ref<Canvas> canvas;
  Ref<Group> group;
  LayoutName keyTemplate;
  LayoutName redTemplate;
  LayoutName blueTemplate;
  LayoutName candyTemplate;

  std::vector<Ref<Node>> keyGo;
  std::vector<Arrival> arrivals;
  std::optional<int> pendingValue;
  Suit suit = Suit::Spade;
  bool canShowKind = true;
  bool isTappable = true;
  Tween flip;
  Tween overturn;
  Tween rankFade;
};

}  // namespace torvane
