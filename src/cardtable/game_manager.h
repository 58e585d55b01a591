#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "cardtable/rules/level_data.h"
#include "cardtable/rules/play_rules.h"
#include "engine/core/math.h"
#include "frame/singleton.h"

namespace torvane {

class Card;
class StartTip;

/// Where it stands for a pile, the back is the top.
using CardList = std::vector<Ref<Card>>;

/// The card table's controller: the state of the level in play and every move that changes it. Its node
/// is the board, and stays active while the home screen shows. The source is split by concern, as below.
/// Start its routines on the controller itself, so that leaving the table stops them.
class GameManager : public MonoSingleton<GameManager> {
 public:
  static constexpr Vec3 handPos{-0.25f, -11.22f, 0};
  static constexpr Vec3 usedPos{3.5f, -10.26f, 0};
  static constexpr Vec3 bossPos{-3.99f, -10.26f, 0};
  static constexpr Vec3 savePos{7.911f, -10.26f, 0};
  static constexpr float handCardsScale = 1;

  // Life of a level (game_manager.cpp, game_manager_deal.cpp).

  void Bind(Binder& bind) override;
  void OnWake() override;
  /// Starts the current level.
  void Initialize();
  /// Leaves the level, at whatever point it is.
  void ResetData();
  void NotifyStartTipFinish();
  /// Dealt, and neither passed nor lost.
  bool IsPlaying() const { return isDealt && !isGameOver; }
  /// -1 before the first level.
  int GetHandCardCount() const;
  /// Switches the collider of every card of the level.
  void SetCardsTappable(bool tappable);
  void ShowDust(Vec3 pos);
  /// Null for an empty cell.
  Card* CardAt(Cell cell) const;

  // Taps (game_manager_input.cpp, game_manager_pick.cpp).

  /// Whether a tap on a card would be heard now, by the pick rule or by the armed hammer.
  bool AcceptsTaps() const;
  /// The table cards that could be taken now, onto the open card or onto the parked one.
  CardList HaveCardToPick() const;

  // Hand, undo and save slot (game_manager_draw.cpp, game_manager_undo.cpp).

  void SaveCard();
  /// False when there is nothing to undo.
  bool UnDo();
  void ClearUnDo();
  bool CanUnDo() const { return !unDoEventList.empty(); }

  // End of a level (game_manager_end.cpp).

  void OnPickComplete();
  Routine Fail();
  void RecycleAllCard();

  // Tools and extra cards (game_manager_tools.cpp, game_manager_extra_cards.cpp, game_manager_bonus.cpp).

  /// `index` is a BoosterType. The stock is the caller's business.
  void UseTool(int index);
  /// Without one the hammer is not armed, and must not be paid for.
  bool HasHammerTarget() const;
  /// Deals onto the hand pile; the last `fixedCard` cards fit the last table cards. `jokerCount` is ignored.
  Routine UseTool3(int cardCount, int jokerCount, int fixedCard);
  Routine AddBonusCard(Vec3 pos);
  Routine AddJokerFromLeft();
  Routine DoBonusCards(int cardCount, int fixedCard, Vec3 starPos);
  Routine DoBonusJoker(int cardCount, Vec3 starPos);

  // From the layout.

  bool isUseSave = false;
  int targetScore = 0;
  int targetCombo = 0;
  int targetCard = 0;
  int blueCardCount = 0;
  int kelpMax = 0;
  int chainMax = 0;
  /// A cell is emptied when its card is taken.
  CellGrid map;
  /// Table cards that the level was dealt with.
  int tableCardCount = 0;
  /// This visit's rank shift of the fixed deals.
  int cardValueAdd = 0;

  // Piles.

  CardList tableCardList;
  CardList handCardList;
  CardList bossCardList;
  CardList usedCardList;
  Ref<Card> savedCard;
  /// Every card that is out of the pool.
  CardList allCardList;

  // Play.

  bool canTouch = false;
  bool isGameOver = false;
  /// Of the open card.
  int currentValue = kNoOpenValue;
  int currentCombo = 0;
  int currentKelp = 0;
  int currentScore = 0;
  int currentTargetCombo = 0;
  int currentTargetCard = 0;
  int currentBlueCard = 0;
  int currentStarCount = 0;
  bool isFirstPick = true;
  bool canSeeNext = false;
  bool canPick = true;
  bool canSave = true;
  /// The hammer is armed.
  bool isUseTool2 = false;
  bool isTiping = false;
  int currentTipStep = 0;
  /// Seconds since the last tap on a card.
  float actionTime = 0;

 private:
  using Callback = std::function<void()>;

  /// The counters as they were before a move, and what puts its cards back.
  struct UnDoStep {
    int unDoCurrentValue;
    int unDoCurrentCombo;
    int unDoTargetCombo;
    /// The kelp counter.
    int unDoCurrentLeaf;
    Callback action;
  };

  /// The ways in which a card can leave the table; they score and tally differently.
  enum class Take { Plain, Event, Effect };

  std::vector<UnDoStep> unDoEventList;
  bool isDealt = false;
};

}  // namespace torvane
