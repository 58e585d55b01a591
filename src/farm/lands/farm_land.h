#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "farm/big_num.h"

namespace torvane {

class Animator;
class Image;
class Label;
class Skeleton;

/// One land of the farm: locked, for sale, producing, or showing its upgrade while the shovel is out.
/// It keeps no farm data; every redraw asks the models.
class FarmLand : public Component {
 public:
  /// A land's own collect button asks for the sickle.
  static inline AppLocal<Signal<>> actionCollectTaped;

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  int Index() const { return index; }
  /// Sets the view up; called once, right after it is made.
  void SetIndex(int value);
  Skeleton& SaItem();

  // Drawing and opening: farm_land.cpp.

  void RefreshContent();
  void RefreshUpgradeArrow();
  void ShovelCheckChanged();
  void UnlockChanged();
  void OnButtonOpenTaped();

  // Production and harvest: farm_land_production.cpp.

  void ChangeAddInvoke();
  void AddSeed();
  void ShowSeedAnimation();
  /// Works out idleSeeds, at most once in a run; true if it did.
  bool CheckIdleCash();
  void OnButtonCollectTaped() { actionCollectTaped->Raise(); }
  void OnContact(const Contact& contact) override;

  // Upgrading: farm_land_upgrade.cpp.

  BigNum GetStepsCash(int steps) const;
  BigNum GetNextStepUpgradeCash(int steps) const;
  void OnButtonUpgradeTaped();
  void LevelUp(int steps);

  /// Made while the game was closed.
  BigNum idleSeeds;

 private:
  /// White if the player can pay it, else red.
  static void ShowPrice(Label& label, std::string_view price, bool affordable);
  static std::int64_t StampBeforeThisRun();

  std::string CropSprite() const;
  Image& MakeIcon(Node& parent) const;
  void ShowState(const Ref<Node>& state);
  void PlayThenStand(std::string_view animation);
  void ShowOpenPrices();
  void ShowProduction();
  void ShowUpgradeQuote();
  void ShowStore();
  void ShowStepAmount();
  void BeginStep(float stepSeconds, float fillSeconds);
  void CreditHarvest();
  void PayBonusCoins(int coins);
  void PopIcon();
  Routine RefreshSoon();
  Routine Fireworks();

  Ref<Node> objLocked;
  Ref<Node> objUnLocked;
  Ref<Node> objContent;
  Ref<Node> objUpgrade;
  std::vector<Ref<Node>> transformUpgradeContent;
  Ref<Node> objFinger;
  Ref<Skeleton> saItem;
  Ref<Label> textSpeed;
  Ref<Label> textTotalSeed;
  Ref<Image> imageFill;
  Ref<Animator> animationSeed;
  Ref<Skeleton> sgArrow;
  Ref<Label> textSpeedAdd;
  Ref<Label> textSeedNeeded;
  Ref<Label> textPickNeeded;
  Ref<Label> textLevel;
  Ref<Label> textUpgradeSeedNeeded;
  Ref<Label> textUpgradeShovelNeeded;
  Ref<Image> imageContent;
  Ref<Image> ImageLevelFill;
  Ref<Node> objAddCoins;
  /// Stone grey at the last level.
  Ref<Image> imageUpgradeButton;
  /// Further places where the layout shows this land's crop.
  std::vector<Ref<Image>> cropImages;

  int index = 0;
  /// 0 if there is no time away to pay for.
  std::int64_t lastTicks = 0;
  PendingCall addSeed;
  PendingCall showSeedAnimation;
};

}  // namespace torvane
