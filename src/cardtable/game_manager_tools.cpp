/*
 * Starts the boosters and carries out their effect on the table. UseTool maps an index to its
 * routine and empties the undo list, while the routines go on over later frames. The hammer works
 * in two halves: UseTool2 marks the mode and shows the targets, and a later tap reaches
 * OnTool2Touch through OnTouchCard. Jokers from a tool and from the left both arrive through
 * OpenNewJoker.
 */
#include "cardscreen/effects/effect_manager.h"
#include "cardscreen/hud/ui_counters.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager_shared.h"
#include "cardtable/rules/map_cell_code.h"
#include "daily_rewards/tasks/panel_daily_task.h"
#include "economy/tools/panel_tool_use_tip.h"
#include "engine/ui/image.h"
#include "frame/panels/ui_base_panel.h"
#include "frame/panels/ui_manager.h"

namespace torvane {
namespace {

constexpr int kFireworkTargets = 5;
/// The tool-use tip's picture for the two cards of a doubled start.
constexpr int kTwoCardsTip = 8;

Routine AnnounceTool(int toolIndex) {
  PanelToolUseTip::toolIndex = toolIndex;
  EnterPanel(PanelType::ToolUseTip);
  co_await Seconds(1.5f);
}

}  // namespace

void GameManager::UseTool(int index) {
  const auto tool = static_cast<BoosterType>(index);
  // A hammer without a target is turned away before the bonus count goes up, so the call has no
  // effect.
  if (!IsPlaying() || (tool == BoosterType::Hammer && !HasHammerTarget())) return;
  PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);

  if (tool == BoosterType::Joker || tool == BoosterType::Hammer || tool == BoosterType::Fireworks) {
    UIBasePanel* continuePanel = UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters);
    if (continuePanel && continuePanel->IsActive()) continuePanel->OnCloseAnimationFinshied();
  }

  switch (tool) {
    case BoosterType::Joker: StartRoutine(UseTool1()); break;
    case BoosterType::Hammer: UseTool2(); break;
    case BoosterType::Add5Cards: StartRoutine(UseTool3(5, 0, 2)); break;
    case BoosterType::AllFaceUp: StartRoutine(UseTool4()); break;
    case BoosterType::ForeseeACard: StartRoutine(UseTool5()); break;
    case BoosterType::RemoveBarrier: StartRoutine(UseTool6()); break;
    case BoosterType::Fireworks: StartRoutine(UseTool7()); break;
    default: break;
  }
  // Undo steps pop the last card of the used pile and take it for their own. A tool can put
  // another card on top, so older steps must not survive it.
  ClearUnDo();
}

Vec3 GameManager::ToolSlotPosition(int index) const {
  return Hud().toolInPlay->toolImage[index]->GetNode().WorldPosition();
}

Routine GameManager::UseTool1() {
  return OpenNewJoker(ToolSlotPosition(Index(BoosterType::Joker)), 0.5f);
}

Routine GameManager::AddJokerFromLeft() {
  if (!IsPlaying()) co_return;
  ClearUnDo();
  StartRoutine(OpenNewJoker(Hud().bossCardCount->GetNode().WorldPosition(), handCardsScale));
}

Routine GameManager::OpenNewJoker(Vec3 from, float startScale) {
  PlaySound(SoundName::PickTableCard);
  HoldInput();
  Card& joker = GetCard();
  joker.SetCard(MapCellCode::kJoker);
  joker.GetNode().SetLocalAngles(Vec3(0));
  joker.GetNode().SetLocalScale(startScale);
  joker.GetNode().SetWorldPosition(from);
  // This puts the joker on the pile and sets the current value before the wait below. Input is
  // held for 0.1 s, while the flight goes on for 0.5 s.
  SpinJokerToUsedPile(joker);
  tween::Scale(joker.GetNode(), handCardsScale, 0.5f).Eased(Ease::Linear);
  co_await Seconds(0.1f);
  ReleaseInput();
}

CardList GameManager::UncoveredCards() const {
  CardList cards = tableCardList;
  std::erase_if(cards, [](const Ref<Card>& card) { return card->isPressed; });
  return cards;
}

bool GameManager::HasHammerTarget() const {
  return !UncoveredCards().empty();
}

void GameManager::UseTool2() {
  HoldInput();
  isUseTool2 = true;
  TipManager::Instance().ShowTool2Tip(UncoveredCards());
}

Routine GameManager::OnTool2Touch(Ref<Card> card) {
  // A refused tap leaves isUseTool2 set, so the tool goes on waiting for another target.
  if (card->isPressed || IsInHand(*card) || card->cardType == CardType::JokerLeft) {
    CantPickCard(*card);
    co_return;
  }

  // Cleared before the first wait, so that another tap during the effect does not start this
  // routine again.
  isUseTool2 = false;
  TipManager::Instance().EixtTool2Tip();
  card->CompleteMovements();
  EffectManager::Instance().ShowTool2AniEffect(card->Position(), 0.5f);
  co_await Seconds(0.5f);

  Spawn(EffectManager::Instance().tool2LightEffect, card->Position(), 1);
  tween::Scale(card->GetNode(), handCardsScale, 0.15f).Yoyo(2);
  PlaySound(SoundName::Tool2Bomb);
  co_await Seconds(0.4f);

  // The card leaves the table list before its blocker is stripped and before the flight, so the
  // waits that follow see it as part of the used pile.
  const Vec3 place = PushUsed(*card);
  if (StripBlocker(*card, true)) co_await Seconds(0.5f);

  Node& node = card->GetNode();
  node.SetParent(*loose, Keep::World);
  tween::Scale(node, handCardsScale, 0.3f);
  tween::RotateLocal(node, Vec3(0), 0.3f);
  // The path leads to a point one unit in front of the place and then back onto it, so the card
  // comes down on the pile from the front.
  tween::Path(node, {place - Vec3(0, 0, 1), place}, 0.5f, tween::PathShape::Straight)
      .Eased(Ease::InOutQuad)
      .Then(this, [this, card] { ShowGoldLanding(*card); });

  BookTake(*card, Take::Effect);
  FinishEffect();
}

Routine GameManager::UseTool4() {
  co_await AnnounceTool(Index(BoosterType::AllFaceUp));
  EffectManager::Instance().ShowLevelTool1();
  co_await Seconds(1);
  // The loop goes over the table as it is after 2.5 s of waiting, so cards that have left the list
  // by then are not turned.
  for (const auto& card : tableCardList) card->Reveal();
  co_await Seconds(0.5f);
}

Routine GameManager::UseTool5() {
  if (canSeeNext) co_return;
  co_await AnnounceTool(Index(BoosterType::ForeseeACard));
  canSeeNext = true;
  ShowNextCard(true);
  co_await Seconds(0.5f);
}

Routine GameManager::UseTool6() {
  co_await AnnounceTool(Index(BoosterType::RemoveBarrier));
  for (const auto& card : tableCardList) {
    card->SetBlocker(false, true);
    // As a normal card it now goes through PickNormal, and SetChain and UoDoSetKelp pass over it,
    // so later moves do not update a blocker on it.
    card->cardType = CardType::Normal;
  }
  // The tip closes before this, and a move made in between must not bring a blocker back.
  ClearUnDo();
  co_await Seconds(0.5f);
}

Routine GameManager::UseTool7() {
  HoldInput();
  CardList targets = Reversed(tableCardList);
  // The list is reversed, so these are the last five table cards. The minimum keeps resize from
  // padding a shorter list with empty entries: three cards stay three.
  targets.resize(std::min(Count(targets), kFireworkTargets));
  co_await CollectCards(std::move(targets), true, 1);
}

Routine GameManager::UseTool9() {
  co_await AnnounceTool(kTwoCardsTip);
  // Not awaited, so the cards are added while the pause below runs.
  StartRoutine(UseTool3(2, 0, 0));
  co_await Seconds(1);
}

}  // namespace torvane
