/*
 * Drives the home screen from the moment it is enabled. If the last passed level has uncollected
 * stars and the chest has room, input goes off and FlyStars sends them; otherwise DoNextAction
 * follows shortly. That takes one step per call: the farm message, else a due pop-up, else a
 * requested game start; the network time and pop-up events run it again. The ways to start a level
 * meet in TryGotoGameScene, which switches scene or shows what stands in the way. starsFlying and
 * waitingStars let OnDisable finish a flight that is cut short.
 */
#include "levels/home/menu.h"

#include <algorithm>

#include "cardscreen/panels/level_title.h"
#include "daily_rewards/login/daily_login_mode.h"
#include "daily_rewards/spin/panel_spin.h"
#include "economy/lives/lives_model.h"
#include "economy/piggy/piggy_bank_model.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/idle_farm_model.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "frame/settings/panel_pause.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "frame/state/saved_keys.h"
#include "frame/time_manager.h"
#include "frame/title/start_game_panel.h"
#include "levels/chests/star_chest_model.h"
#include "levels/level_data_manager.h"
#include "localization/main_text_ids.h"
#include "localization/multi_language.h"
#include "localization/phrase.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {

namespace {

const SavedInt kHasShownWelcome("has_show_welcome");

constexpr int kMoreLevelsComingText = 90;

/// Up to here Play leads straight to the card table, without the level-start panel.
constexpr int kLastDirectLevel = 7;

// How long AwaitPopUpsAndPlay gives a closing panel to bring up the next one.
constexpr float kPanelHandOver = 0.3f;

// Also the length of the two tables below, so a flight's star count is capped to it before it
// serves as an index.
constexpr int kMostStars = 3;
constexpr float showUpScale[kMostStars] = {0.8f, 1, 0.8f};
constexpr float showUpRotate[kMostStars] = {0, 15, 30};
constexpr float kStarInterval = 1 / 6.0f;

}  // namespace

TORVANE_COMPONENT(Menu);

// The measured size includes the present scale, which is why the factor multiplies it. For a view
// of 10 by 20 and a sprite of 5 by 5, the factor is 20 / 5 = 4.
void Menu::MatchingAnimatorToCamera(Node& object) {
  const Vec2 sprite = object.WorldTransform().Bounds(object.Need<SpriteRenderer>().Area()).Size();
  const Vec2 view = View::Current().WorldBounds().Size();
  object.SetLocalScale(object.LocalScale() * (view.y >= view.x ? view.y / sprite.y : view.x / sprite.x));
  object.SetWorldPosition({0, 0, object.WorldPosition().z});
}

void Menu::Bind(Binder& bind) {
  bind.Field("textLevel", textLevel)
      .Optional("objWelcome", objWelcome)
      .Field("animatorButtonPlay", animatorButtonPlay);
  bind.Field("transformStartPos", transformStartPos)
      .Field("transformstarStayPos", transformstarStayPos)
      .Field("transformStarEndPos", transformStarEndPos);
  bind.Field("transformSeedStartPos", transformSeedStartPos)
      .Field("transformSeedEndPos", transformSeedEndPos);
  bind.Handler("OnButtonPlayTaped", &Menu::OnButtonPlayTaped)
      .Handler("OnButtonMenuTaped", &Menu::OnButtonMenuTaped);
}

void Menu::OnEnable() {
  LevelDataManager& levels = LevelDataManager::Instance();
  const int next = levels.OpenLevelsCount();
  // With 5 levels open, level 4 is the last one passed, and its stars are the ones to send.
  const int passed = next - 1;

  // Both branches must turn input on again: the second does so at once, the first through
  // EndStarFlight.
  SceneMngr::Instance().DisableEventSystem();
  // While the chest is full the stars stay uncollected, so a later visit can still send them if
  // this is still the last passed level.
  if (!levels.IsStarCollected(passed) && !StarChestModel::Instance().IsFull()) {
    // The stars are in the chest on disk before they fly, in the commit that marks them collected, so that
    // a game killed on the way neither loses them nor sends them again.
    const int stars = std::min(levels.GetLevelStarCount(passed), kMostStars);
    StarChestModel::Instance().SendStars(stars);
    levels.SetStarCollected(passed);
    starsFlying = true;
    StartRoutine(FlyStars(stars));
    // Strictly greater, so no seed flies on the visit at which the farm has just opened.
    if (next > IdleFarmModel::OpenLevel) StartRoutine(PlayButtonSeedJumpToFarmIcon());
    // The button keeps the passed level's name until FlyStars has brought the stars home.
    ShowLevel(passed);
  } else {
    After(0.1f, [this] { DoNextAction(); });
    SceneMngr::Instance().EnableEventSystem();
    ShowLevel(next);
  }
  levels.SetCurrentLevel(next);
  // Redraws shownLevel, so one of the ShowLevel calls above has to come first.
  RefreshContent();

  // Each Listen here is paired with a Forget in OnDisable; a new listener needs both.
  MultiLanguage::languageChangeAction->Listen(this, &Menu::RefreshContent);
  TimeManager::notifyNetworkTimeGot->Listen(this, &Menu::DoNextAction);
  UIManager::actionCheckPopUp->Listen(this, &Menu::DoNextAction);

  if (BottomAds* ads = BottomAds::TryInstance()) ads->Init();
  if (objWelcome) {
    // Read before the flag is set, so the welcome shows once. A layout without the node leaves the
    // flag untouched.
    objWelcome->SetActive(kHasShownWelcome.Get() == 0);
    kHasShownWelcome.SetFlag();
  }
}

void Menu::OnDisable() {
  MultiLanguage::languageChangeAction->Forget(this);
  TimeManager::notifyNetworkTimeGot->Forget(this);
  UIManager::actionCheckPopUp->Forget(this);
  CancelAllCalls();
  // Without this a flight cut short would leave input off and its waiting stars on the screen.
  if (starsFlying) EndStarFlight();
}

bool Menu::FarmUnlockDue() {
  return LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmModel::OpenLevel &&
         saved::kFarmAnnounced.Get() == 0;
}

void Menu::TitleGone() {
  if (IsActive() && FarmUnlockDue()) ShowFarmUnlock();
}

void Menu::ShowFarmUnlock() {
  ShowSuccess(UISuccessfullType::Chicken, MainText(main_text::kCongratulations), Phrase("farm_unlocked"));
  // Makes FarmUnlockDue false, so the next DoNextAction can get past the farm step to the pop-ups.
  saved::kFarmAnnounced.SetFlag();
  // The bottom bar listens to this and redraws its locks.
  LevelDataManager::Instance().actionOpenLevelChanged.Raise();
}

void Menu::DoNextAction() {
  if (FarmUnlockDue()) {
    // It closes by itself, so behind the title it would go unseen, and over it it would hide Play: it waits
    // until the title has gone, and everything after it in the chain waits too.
    if (!StartGamePanel::IsUp()) ShowFarmUnlock();
  } else if (OpenDuePopUp()) {
    StartGamePanel::CoverPanels();
  } else if (std::exchange(*nextAction, LevelNextAction::NoAction) == LevelNextAction::PopUpPlayPanel) {
    // The exchange has already cleared the request, so one request leads to one attempt, however
    // often the events run this chain.
    TryGotoGameScene();
  }
}

// Opens at most one panel, in a fixed order of precedence, and tells whether it did. The piggy
// bank and the daily login also record that they were shown.
bool Menu::OpenDuePopUp() {
  if (PiggyBankModel::Instance().GetStatus() == PiggyStatus::NewPiggy) {
    PiggyBankModel::Instance().SetNewReaded();
    OpenPanel(UIPanelType::UIPiggyBank);
  } else if (PanelSpin::ShouldShowSpin()) {
    EnterPanel(PanelType::UISpin);
  } else if (DailyLoginMode::Instance().CanPopUp()) {
    OpenPanel(UIPanelType::UIDailyLogin);
    DailyLoginMode::Instance().SavePopUpTime();
  } else {
    return false;
  }
  return true;
}

void Menu::PlayAfterPopUps() {
  if (AnyPanelOpen()) {
    // Kept so that a tap on Play can stop the wait.
    pendingPlay = StartRoutine(AwaitPopUpsAndPlay());
  } else {
    TryGotoGameScene();
  }
}

Routine Menu::AwaitPopUpsAndPlay() {
  // One panel may hand over to another, as the calendar does to its reward.
  while (AnyPanelOpen()) {
    co_await Until([] { return !AnyPanelOpen(); });
    // A panel that opens 0.2 s after the last one closed is caught by the next check and waited
    // for as well; one that opens after 0.4 s comes too late, and the level starts.
    co_await Seconds(kPanelHandOver);
  }
  if (!SceneMngr::Instance().IsSwitching()) TryGotoGameScene();
}

// The checks run in order of precedence: no lives first, then no levels left, then the level-start
// panel. With 7 levels open the game starts directly, with 8 the panel comes up.
void Menu::TryGotoGameScene() {
  LevelDataManager& levels = LevelDataManager::Instance();
  if (!LivesModel::Instance().CanPlay()) {
    EnterPanel(PanelType::LivesShop);
  } else if (levels.OpenLevelsCount() > LevelDataManager::levelIndexMax) {
    ShowTip(MainText(kMoreLevelsComingText));
  } else if (levels.OpenLevelsCount() > kLastDirectLevel) {
    EnterPanel(PanelType::UIPlayGoal);
  } else {
    levels.SetCurrentScore(0);
    SceneMngr::Instance().GotoSceneGame();
  }
}

void Menu::OnButtonPlayTaped() {
  // Otherwise the waiting routine could make a second attempt after this one.
  pendingPlay.Stop();
  PlayEffect("button_taped");
  TryGotoGameScene();
}

void Menu::OnButtonMenuTaped() {
  PlayEffect("button_taped");
  PanelPause::Open(SettingType::Level);
}

// Uses the stored level, not the newest, so a language change during the flight doesn't name the
// next level too early.
void Menu::RefreshContent() {
  // The settings lie over this screen, so a new language shows here as soon as it is chosen.
  ShowLevel(shownLevel);
  MultiLanguage::SetFont(*textLevel);
}

void Menu::ShowLevel(int level) {
  shownLevel = level;
  textLevel->SetText(LevelTitle(level));
}

// With three stars, they appear from 0.1 s on, set off from 0.8 s on, the button's bonus plays at
// 2.1 s, the new level is named at 2.3 s and input returns at 2.9 s. With none, the bonus is left
// out and the whole takes 1 s.
Routine Menu::FlyStars(int count) {
  co_await Seconds(0.1f);
  for (int i = 0; i < count; ++i) {
    waitingStars.push_back(ShowUpStar(i));
    co_await Seconds(kStarInterval);
  }
  co_await Seconds(0.1f);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> star = waitingStars[i];
    // The chest position is given in this parent's space, so the star must share it before it
    // flies there. Keeping its world place prevents a visible jump.
    star->SetParent(*transformStarEndPos->Parent(), Keep::World);
    tween::MoveLocal(star, star->LocalPosition() - Vec3(0, 20, 0), 0.1f);
    tween::RotateLocal(star, {0, 0, showUpRotate[i] / 2}, 0.1f).Eased(Ease::InOutBack);
    co_await Seconds(0.1f);
    // The slot is emptied because the star now destroys itself, and EndStarFlight must leave it
    // alone.
    SendStarToChest(*std::exchange(waitingStars[i], {}), i);
    co_await Seconds(kStarInterval);
  }
  if (count > 0) {
    co_await Seconds(0.6f);
    PlayEffect("button_bonus");
    animatorButtonPlay->SetTrigger("bonus");
  }
  co_await Seconds(0.2f);
  ShowLevel(LevelDataManager::Instance().OpenLevelsCount());
  co_await Seconds(0.6f);
  EndStarFlight();
  // A full chest is left in view, to be opened.
  if (!StarChestModel::Instance().IsFull()) DoNextAction();
}

// The star starts at scale 0 and grows on its way to its waiting place. transformstarStayPos needs
// an entry for each star, or at() throws.
Ref<Node> Menu::ShowUpStar(int index) {
  Node& star = Instantiate("StarToChest", GetNode());
  star.SetLocalScale(0);
  star.SetLocalPosition(transformStartPos->LocalPosition());
  tween::MoveLocal(star, transformstarStayPos.at(index)->LocalPosition(), 0.3f);
  tween::Scale(star, showUpScale[index], 0.3f);
  tween::RotateLocal(star, {0, 0, showUpRotate[index]}, 0.3f).Eased(Ease::InOutBack);
  PlayEffect("level_star_show");
  return star;
}

void Menu::SendStarToChest(Node& star, int index) {
  tween::Scale(star, 0.3f, 0.3f);
  tween::MoveLocal(star, transformStarEndPos->LocalPosition(), 0.3f).Then(this, [this, index] {
    // A flight cut short has shown all its stars already.
    if (!starsFlying) return;
    StarChestModel::Instance().AddOneStar();
    PlayEffect("star_chest_collect_" + std::to_string(index + 1));
  });
  // Fades over the last 0.1 s of the 0.3 s flight. The node lives until 0.63 s, well past the
  // landing.
  tween::Tint(star.Need<Image>(), kWhite.WithAlpha(0), 0.1f).Delay(0.2f);
  star.Destroy(0.63f);
}

// Ends a flight both when it is complete and when it is cut short. The flag goes down first, so
// that late landings add nothing and OnDisable doesn't end it twice. The list is left empty
// because FlyStars appends to it and reads it from index 0.
void Menu::EndStarFlight() {
  starsFlying = false;
  StarChestModel::Instance().LandSentStars();
  for (const auto& star : std::exchange(waitingStars, {})) {
    if (star) star->Destroy();
  }
  SceneMngr::Instance().EnableEventSystem();
}

Routine Menu::PlayButtonSeedJumpToFarmIcon() {
  co_await Seconds(0.3f);
  // Made under the start node, where its offset is measured, then moved under the end node, so
  // that the jump's target is simply zero.
  Node& seed = Instantiate("Seed", *transformSeedStartPos);
  seed.SetLocalScale(1.8f);
  seed.SetLocalPosition({-50, 50, 0});
  seed.SetParent(*transformSeedEndPos, Keep::World);
  tween::Scale(seed, 1, 0.5f).Eased(Ease::InBack);
  tween::JumpLocal(seed, Vec3(0), 270, 0.5f).Then(this, [this] {
    Instantiate("particle_add_gold_effect", *transformSeedEndPos).Destroy(0.5f);
  });
  seed.Destroy(0.85f);
}

}  // namespace torvane
