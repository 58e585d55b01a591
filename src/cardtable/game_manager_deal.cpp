/*
 * Loads a level and deals it, from reading the layout to opening the first hand card.
 * InitializeMap reads the level through GetMap and hands over to SetMap, which builds the piles at
 * once and leaves the rest to timed routines. SetTouchable gives back the input hold when the
 * table has been dealt, and SetCardPressed runs the chosen boosters and shows the start banner.
 * NotifyStartTipFinish then starts BeginPlay, which turns touch on. The waits are computed from
 * the same constants as the animations, so the two have to be changed together.
 */
#include "cardscreen/effects/my_tool.h"
#include "cardscreen/hud/ui_counters.h"
#include "cardscreen/hud/ui_save_area.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "cardscreen/panels/panel_continue.h"
#include "cardscreen/panels/panel_level.h"
#include "cardtable/game_manager_shared.h"
#include "cardtable/rules/board_geometry.h"
#include "cardtable/rules/level_reader.h"
#include "cardtable/rules/map_cell_code.h"
#include "cardtable/widgets/start_tip.h"
#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_keys.h"
#include "levels/level_data_manager.h"
#include "localization/phrase.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr float kTableCardGap = 0.1f;
constexpr float kUfoVisitTime = 2.6f;
constexpr float kHandCardGap = 0.05f;
constexpr float kHandFlightTime = 0.8f;
/// A table card flies, wobbles and then turns to the side that it is dealt on.
constexpr float kFlightTime = 0.75f;
constexpr float kWobbleTime = 1;
constexpr float kTurnTime = 0.3f;
constexpr int kCurvePoints = 10;
/// Its layout needs no panning, and a beginner would lose the board.
constexpr int kUnpannedLevel = 4;

/// The downloaded copy if there is a sound one, else the shipped file.
LevelData LoadLevel(int level) {
  const std::string& key = App::Current().GetServices().layoutKey;
  if (const auto copy = DataManager::mapData->find(level); copy != DataManager::mapData->end()) {
    try {
      return ReadLevel(copy->second, key);
    } catch (const Error& error) {
      LogWarning("the downloaded copy of level {} is not used: {}", level, error.what());
    }
  }
  // An Error from the shipped file is not caught here but passes through GetMap to InitializeMap,
  // which gives the level up.
  return ReadLevel(ReadFile(AssetPath(LevelResourcePath(level))), key);
}

}  // namespace

Routine GameManager::InitializeMap() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  PanelContinue::count = 0;
  PanelContinue::levelVideoAddCardsTimes = 0;
  gestures = {};
  gestures.canMove = gestures.canScale = level != 1;
  GetNode().SetLocalPosition({0, GetNode().LocalPosition().y, 0});
  co_await Seconds(0.2f);

  // C++ allows no co_await inside a catch handler, so the failure is carried out of it in this
  // flag.
  bool readable = true;
  try {
    GetMap();
  } catch (const Error& error) {
    LogError("level {} cannot be read: {}", level, error.what());
    readable = false;
  }
  if (!readable) {
    isGameOver = true;
    // The scene is changed only once the game scene is the current one, as reading can fail while
    // it is still being entered.
    co_await Until([] { return *SceneMngr::currentScene == CurrentScene::Game; });
    SceneMngr::Instance().GotoSceneLevel();
    ShowTip(Phrase("level_unreadable"));
    co_return;
  }

  SetMap();
  LevelDataManager::Instance().AddOneLevelPlayTimes(level);
  Hud().Initialize();
}

void GameManager::GetMap() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  // This comes first because it can throw: an unreadable level then leaves the previous fields
  // alone and does not count as a visit.
  layout = LoadLevel(level);
  isUseSave = layout.isUseSave;
  targetScore = layout.targetScore;
  targetCombo = layout.targetCombo;
  targetCard = layout.TargetCard();
  blueCardCount = layout.BlueCardCount();
  currentKelp = kelpMax = layout.kelpMax;
  chainMax = layout.chainMax;
  map = layout.map;

  const SavedInt visits = saved::LevelVisits(level);
  visits.Add(1);
  // The visit was added above, so the count passed on includes the present one.
  deal = layout.DealFor(level, visits.Get());
}

void GameManager::SetMap() {
  SystemPorting::EnterStage(LevelDataManager::Instance().CurrentLevel());
  isDealt = wasEverDealt = true;
  HoldInput();
  AudioManager::Instance().PlayEffectToStop("handing_out_table");

  // The table has to be dealt before tableTime is computed, because DealTableCards is what counts
  // tableCardCount up. With 30 cards the last one sets off after 3 s.
  DealTableCards();
  const float tableTime = static_cast<float>(tableCardCount) * kTableCardGap;
  StartRoutine(SetTouchable(tableTime));

  DealHandCards();
  const float handTime = static_cast<float>(layout.handCardCount) * kHandCardGap + kHandFlightTime;
  // For 20 hand cards and 30 table cards this is the larger of 1.8 s and 5 s. The table's share
  // ends 0.05 s before SetTouchable releases input, but SetCardPressed waits another 0.2 s before
  // it turns to the boosters.
  StartRoutine(SetCardPressed(std::max(handTime, tableTime + 2)));

  DealLeftJokers();
}

void GameManager::DealTableCards() {
  const BoardGeometry geometry(layout, 2 * PileDrop());
  GetNode().SetLocalScale(geometry.scale);
  GetNode().SetLocalPosition(Vec3(geometry.position, 0));

  for (const CardPlace& place : geometry.cards) {
    Card& card = GetCard();
    card.GetNode().SetParent(GetNode());
    // The position is local to the table node, and a higher layer gets a smaller z, which puts it
    // in front.
    card.endPos = Vec3(place.position, static_cast<float>(-place.cell.layer) * DataManager::cardHigh);
    card.endAngle = {0, 0, -place.angle};
    card.SetCard(map.At(place.cell));
    // These three are grid coordinates, not a position: x is the layer, y the row and z the
    // column. TableCardAni relies on x to tell the top layer.
    card.x = place.cell.layer;
    card.y = place.cell.row;
    card.z = place.cell.column;
    // The table opens just before the last cards have settled and looked for themselves.
    card.isPressed = map.IsCovered(place.cell);
    // tableCardCount is still the index of this card here and goes up only at the animation call.
    // A fixed deal therefore has to hold a value for each place, in the order of geometry.cards,
    // while the first card starts after 0.1 s and not at once.
    if (!deal.IsRandom()) card.SetValue(deal.fixedTableCrad[tableCardCount]);

    tableCardIsPressedList[place.cell] = card;
    tableCardList.push_back(card);
    TableCardAni(card, static_cast<float>(++tableCardCount) * kTableCardGap);
  }
}

void GameManager::DealHandCards() {
  // Cards are pushed from the bottom up, since draws come from the back of the list. With 20 cards
  // and 3 fixed values, the last three pushed get entries 2, 1 and 0, so entry 0 is drawn first.
  for (int fromTop = layout.handCardCount - 1; fromTop >= 0; --fromTop) {
    Card& card = PushHandCard();
    if (fromTop < std::ssize(deal.fixedHandCrad)) card.SetValue(deal.fixedHandCrad[fromTop]);
    card.GetNode().SetWorldPosition(card.endPos + Vec3(-15, 0, 0));
    // A wide window would show it waiting.
    card.GetNode().SetLocalScale(0);
  }
  StartRoutine(HandCardAni(handCardList));
}

void GameManager::DealLeftJokers() {
  int jokers = layout.bossCardCount;
  if (saved::kUFO.IsSet() && LevelDataManager::Instance().CurrentLevel() >= DataManager::kFirstUfoLevel) {
    ++jokers;
    PlaySound(SoundName::UFOBonus);
    Instantiate("UfoDelivery", Hud().bossCardCount->GetNode()).Destroy(kUfoVisitTime);
  }
  // This fills the pile up to the wanted number, so jokers already in the list count towards it.
  while (Count(bossCardList) < jokers) {
    Card& joker = GetCard();
    joker.SetCard(MapCellCode::kJoker);
    // Set after SetCard, so that the card keeps the look of a joker but is known by this type,
    // whatever type SetCard gave it.
    joker.cardType = CardType::JokerLeft;
    bossCardList.push_back(joker);
    joker.endPos = PilePlace(BossPos(), Count(bossCardList));
    joker.GetNode().SetLocalAngles(Vec3(0));
    joker.GetNode().SetWorldPosition(joker.endPos);
  }
  Hud().ShowBossCardCount(Count(bossCardList));
}

void GameManager::TableCardAni(Ref<Card> card, float delay) {
  Node& node = card->GetNode();
  const bool onTop = card->x == map.Layers() - 1;
  const float flight = onTop ? 1 : kFlightTime;
  const float landing = delay + flight;

  node.SetLocalScale(3);
  node.SetWorldPosition(startPos->WorldPosition() + Vec3(0, onTop ? -10 : 0, card->endPos.z));
  node.SetLocalAngles({0, 180, onTop ? -90 : 150});
  // A card of the top layer swings out to a point up and to the right of its place and hooks back
  // into it. The others fly straight to their place on one curve.
  const Vec3 via = onTop ? card->endPos + Vec3(3, 3, 0) : card->endPos;
  std::vector<Vec3> path = MyTool::GetCurve(node.LocalPosition(), via, 0.5f, kCurvePoints, onTop);
  if (onTop) {
    const std::vector<Vec3> hook = MyTool::GetCurve(via, card->endPos, 0.5f, kCurvePoints, true);
    // The hook starts at the point where the first curve ended, so its first point is left out to
    // avoid a stop there.
    path.insert(path.end(), hook.begin() + 1, hook.end());
  }

  // For a first card below the top layer, delay is 0.1 s and landing 0.85 s: it shrinks until 0.65
  // s, then springs to full size as it lands. It wobbles until 1.85 s and has turned by 2.15 s.
  tween::Scale(node, 0.7f, flight - 0.2f).Delay(delay);
  tween::Scale(node, 1, 0.2f).Eased(Ease::OutBack).Delay(landing - 0.2f);
  tween::RotateLocal(node, {card->endAngle.x, 180, card->endAngle.z}, flight - 0.2f).Delay(delay + 0.2f);
  card->SetOrder(1);
  card->OnArrival(tween::PathLocal(node, std::move(path), flight).Delay(delay),
                  [card] { card->SetOrder(-1); });
  tween::PunchRotation(node, {0, 0, onTop ? 10 : -10}, kWobbleTime, 6, 0.3f).Delay(landing);
  // A card that stays face down turns by 0 degrees. The tween still takes its time, so
  // SetSelfPressed is called at the same moment for both kinds.
  card->OnArrival(tween::Turn(node, {0, card->isBack ? 0 : -180, 0}, kTurnTime).Delay(landing + kWobbleTime),
                  [card] { card->SetSelfPressed(0); });
}

// The list is taken by value because the routine sleeps between cards while draws and bonuses
// change handCardList. Cards added later are not part of this flight.
Routine GameManager::HandCardAni(CardList cardList) {
  Hud().ShowHandCardCount(0);
  int sent = 0;
  for (const Ref<Card>& card : cardList) {
    // The loop runs from the bottom up and draws come off the top, so once it meets a drawn card
    // the ones after it are drawn too.
    if (card->isUsed) break;
    Node& node = card->GetNode();
    node.SetLocalScale(1.9f * handCardsScale);
    const auto path = MyTool::GetCurve(card->Position(), card->endPos, 0.2f, kCurvePoints, true);
    tween::Path(node, path, kHandFlightTime).Eased(Ease::InOutSine).Then(this, [] {
      PlaySound(SoundName::CardAniDone);
    });
    tween::Scale(node, handCardsScale, kHandFlightTime);
    Hud().ShowHandCardCount(++sent);
    co_await Seconds(kHandCardGap);
  }
}

Routine GameManager::SetTouchable(float delay) {
  // A top-layer card flies 1 s and not kFlightTime, so if it is dealt last it finishes turning
  // 0.25 s after input is released.
  co_await Seconds(delay + kWobbleTime + kFlightTime + kTurnTime);
  AudioManager::Instance().StopEffectToStop();
  ReleaseInput();
}

Routine GameManager::SetCardPressed(float time) {
  co_await Seconds(time);
  if (isUseSave) Hud().saveArea->ani.Play();
  co_await Seconds(0.2f);

  const auto& picks = *PanelLevel::isUseLevelTool;
  // The choices are copied into the table before the first booster runs, so a change during the
  // waits has no effect. The boosters run one after another, in this order.
  const std::pair<bool, Routine (GameManager::*)()> boosters[] = {
      {picks[0], &GameManager::UseTool4},
      {picks[1], &GameManager::UseTool5},
      {picks[2], &GameManager::UseTool6},
      {*PanelLevel::shouldAdd2Cards, &GameManager::UseTool9}};
  for (const auto& [picked, booster] : boosters) {
    if (!picked) continue;
    co_await (this->*booster)();
    // Touch stays off between boosters and during the banner, whatever the booster did to it.
    // BeginPlay turns it on.
    canTouch = false;
  }

  if (LevelDataManager::Instance().CurrentLevel() == kUnpannedLevel) ShowScaleTip(true);
  if (IsPlaying()) StartTip::Instance().ShowStartTip();
}

void GameManager::NotifyStartTipFinish() {
  StartRoutine(BeginPlay());
}

Routine GameManager::BeginPlay() {
  // A hammer armed during the banner has every button off, and a lesson or a panel would take away its
  // targets too.
  co_await Until([this] { return inputHolds == 0; });
  if (!IsPlaying()) co_return;
  canTouch = true;
  Hud().toolInPlay->UnLockTool();
  // The player may have drawn during the wait, which clears isFirstPick. Drawing again here would
  // cost a second card.
  if (!isFirstPick) co_return;
  // A joker taken during the banner has locked the hand pile, but not against this draw.
  canPick = true;
  PickHandCard();
}

}  // namespace torvane
