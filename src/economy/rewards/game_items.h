#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace torvane {

/// What chests and the login calendar give. Gems are paid as coins, and Boost1 to Boost8 are the
/// BoosterTypes.
TORVANE_ENUM(GameItem, Gems, Coins, Lives, Points, Boost1, Boost2, Boost3, Boost4, Boost5, Boost6, Boost7,
             Boost8, Boost9, Boost10, JackpotDrop, UnlimitedLives, Seeds);

/// The picture of one reward item; its layout is "GameItems".
class GameItems : public Component {
 public:
  /// UnlimitedLives and Seeds pay a fixed amount, whatever the count.
  static void AddItem(GameItem item, int count);

  void Bind(Binder& bind) override;
  void OnWake() override { SetItem(gameItem); }

  GameItem Item() const { return gameItem; }
  void SetItem(GameItem value);

 private:
  GameItem gameItem = GameItem::Gems;
  std::vector<Ref<Node>> objItems;
};

}  // namespace torvane
