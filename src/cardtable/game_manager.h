#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "cardtable/board_gestures.h"
#include "cardtable/rules/level_data.h"
#include "cardtable/rules/play_rules.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

class Card;
class Tween;

/// Where it stands for a pile, the back is the top.
using CardList = std::vector<Ref<Card>>;

/// The card table's controller: the state of the level in play and every move that changes it. Its node
/// is the board, and stays active while the home screen shows. The source is split by concern, as below.
/// Start its routines on the controller itself, so that leaving the table stops them.
class GameManager : public MonoSingleton<GameManager> {
 public:
  /// The piles keep their distance from the bottom of the window, under the tray, so that a taller window
  /// gives its height to the board. These are their places on a 720 x 1280 window.
  static constexpr Vec3 kHandPlace{-0.25f, -11.22f, 0};
  static constexpr Vec3 kUsedPlace{3.5f, -10.26f, 0};
  static constexpr Vec3 kBossPlace{-3.99f, -10.26f, 0};
  static constexpr Vec3 kSavePlace{7.911f, -10.26f, 0};
  static constexpr float handCardsScale = 1;
  /// How far a taller window lowers the piles, in world units.
  static float PileDrop();
  static Vec3 HandPos() { return kHandPlace - Vec3(0, PileDrop(), 0); }
  static Vec3 UsedPos() { return kUsedPlace - Vec3(0, PileDrop(), 0); }
  static Vec3 BossPos() { return kBossPlace - Vec3(0, PileDrop(), 0); }
  static Vec3 SavePos() { return kSavePlace - Vec3(0, PileDrop(), 0); }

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
  Outcome CurrentOutcome() const;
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

  // game_manager.cpp
  void OnFrame() override;
  Card& GetCard();
  void RecycleCard(Card& card);
  Routine RecycleCard(Ref<Card> card, float delay);
  /// A short-lived effect at a world position.
  Node& Spawn(std::string_view layout, Vec3 pos, float lifetime);
  /// Table taps and HUD buttons stay off until every sequence that holds them has let go.
  void HoldInput();
  void ReleaseInput();
  void AddScore(int points);

  // game_manager_deal.cpp
  Routine InitializeMap();
  void GetMap();
  void SetMap();
  void DealTableCards();
  void DealHandCards();
  void DealLeftJokers();
  void TableCardAni(Ref<Card> card, float delay);
  Routine HandCardAni(CardList cardList);
  Routine SetTouchable(float delay);
  Routine SetCardPressed(float time);
  Routine BeginPlay();

  // game_manager_input.cpp
  void OnTouchCard();
  void CantPickCard(Card& card);
  void ShowScaleTip(bool show) { gestures.canMove = !show; }
  void MissTip();
  bool IsInHand(Card& card) const;

  // game_manager_pick.cpp
  void PickCard(Card& card);
  void PickNormal(Card& card);
  void PickNormal(Card& card, const Callback& pickEvent, Callback unDoEvent);
  void PickJokerLeft(Card& card);
  void PickBandage(Card& card);
  void PickKey(Card& card);
  void PickMoss(Card& card);
  void PickUpDown(Card& card);
  void PickLeaf(Card& card);
  /// Moves the card from the table's list to the used pile's, and gives its place there.
  Vec3 PushUsed(Card& card);
  /// Jumps from the board to `target`, landing upright; `settle` runs however the flight ends.
  void JumpToUsedPile(Card& card, Vec3 target, float seconds, Callback settle = {});
  void ShowGoldLanding(const Card& card);
  /// Spins a joker from where it is onto the used pile, as the open card.
  void SpinJokerToUsedPile(Card& joker);
  /// Everything that one card off the table changes: run, counters, score and goals.
  void BookTake(Card& card, Take take, const Callback& pickEvent = {});
  void SetCombo(int index, bool canBonus);
  void SetComboTarget(int index);
  void SetChain();
  void SetKelp(int index);
  void ChangeTaskCount(const Card& card, int value);
  /// Shows or removes the blocker of every table card of that type and group.
  void SetGroupBlockers(CardType type, int group, bool show, bool isAni);
  void SetGroupVines(int group, bool show, bool isAni);
  bool IsLastMoss(const Card& card) const;

  // game_manager_draw.cpp
  void PickHandCard();
  void PickHandCard(Callback unDo, int combo);
  Card& DrawCard(Callback unDo, int combo, bool raisesDust);
  void SetUpDown();
  /// Under foresight, turns the top of the hand pile up or down.
  void ShowNextCard(bool faceUp);
  void ParkOpenCard();
  void FetchSavedCard();
  void SlideToSaveSlot();
  void SlideFromSaveSlot(float lift);

  // game_manager_undo.cpp
  void PushUnDo(Callback action);
  void UnDoComboTarget(int index);
  void UoDoSetKelp();
  void UnDoSetUpDown();
  void UnDoTake(Card& card, Take take, const Callback& unDoEvent);
  void UnDoJokerLeft(Card& card);
  void UnDoDraw(Card& card, const Callback& unDo);

  // game_manager_end.cpp
  void EndPlay();
  Routine Pass();
  Routine OnPass();
  Routine CollectBossOnEnd();
  Routine CollectHandOnEnd();
  Routine ShowPassFirework();
  Routine PlayFireworkSound(int index);
  Routine ShowFailure();
  Routine AddMove();
  void ClearLeftover(Card& card, int points, float seconds, float scoreSeconds);
  void RecyclePile(CardList& pile);

  // game_manager_tools.cpp
  Routine UseTool1();
  void UseTool2();
  Routine OnTool2Touch(Ref<Card> card);
  Routine UseTool4();
  Routine UseTool5();
  Routine UseTool6();
  Routine UseTool7();
  Routine UseTool9();
  Routine OpenNewJoker(Vec3 from, float startScale);
  CardList UncoveredCards() const;
  Vec3 ToolSlotPosition(int index) const;

  // game_manager_extra_cards.cpp
  Routine CollectCard(Ref<Card> card, bool fireworkAni);
  /// Starts CollectCard for each target, a moment apart, and then runs the end check.
  Routine CollectCards(CardList targets, bool fireworkAni, float rest);
  /// Ends a sequence that held the input to take cards away.
  void FinishEffect();
  /// False if the card's type has nothing to strip.
  bool StripBlocker(Card& card, bool isAni);
  Routine OpenGroupAfterPunch(CardType opener, int group, bool isAni);
  /// A new face-down card on top of the hand pile; `endPos` is its place there.
  Card& PushHandCard(bool wild = false);
  /// Gives the card a rank that fits the table card `fromEnd` places from the end of the list, if it can.
  bool MatchTableCard(Card& card, int fromEnd);
  /// Has the hand counter include the newest hand card once its flight ends.
  void CountOnArrival(const Tween& flight);
  void BeginExtraCards();
  Routine EndExtraCards();

  // game_manager_bonus.cpp
  Routine RedBonus();
  Routine BlueBonus();
  Routine CandyBonus();
  Routine LeafBonus(Vec3 pos);
  Routine DismissBonusCard();
  void FlyRewardCard(Card& card, Vec3 from, float seconds, Ease ease);

  // game_manager_lessons.cpp
  Routine InitializeTip();
  void AdvanceLesson();
  void ShowStageTip(int stage);
  Routine ShowLessonStep(int stage, int step);
  void EndLesson();

  /// How far above a taken card its jump goes.
  static constexpr float jumpParam = 2.5f;

  /// Holds what is not on the board, at the world's own scale.
  Ref<Node> loose;
  Ref<Node> effects;
  /// Where the table cards fly in from.
  Ref<Node> startPos;
  LayoutName cardTemplate;
  LayoutName dustTemplate;
  LayoutName collectGoldCardEffect;
  LayoutName cardBonusEffect;
  LayoutName rocketTemplate;
  LayoutName fireworkBurst;
  LayoutName passFireworks;

  LevelData layout;
  Deal deal;
  std::map<Cell, Ref<Card>> tableCardIsPressedList;
  CardList cardPool;
  std::vector<Ref<Node>> dustPool;
  std::vector<UnDoStep> unDoEventList;
  BoardGestures gestures;

  bool wasEverDealt = false;
  bool isDealt = false;
  bool isPassing = false;
  int inputHolds = 0;
  /// Deals of extra cards that have been started and not finished.
  int dealsUnderWay = 0;
  PendingCall drawLock;
  RunningRoutine continueWait;
  RunningRoutine lessonStep;
};

}  // namespace torvane
