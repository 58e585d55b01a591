/*
 * Runs the offer made when the player is stuck: five cards from stock or for coins, three for a
 * video, a spin of the wheel, or the end of the level. OnEnter settles which offers stand and
 * starts the countdown that reveals End Game. Both card offers go through DealAndClose, while
 * OnFrame closes the panel by itself once the game is over or a move is possible again. The price
 * depends on a count kept across openings, so the order of steps in ShowFiveCardOffer matters.
 */
#include "cardscreen/panels/panel_continue.h"

#include <fmt/core.h>

#include <algorithm>

#include "cardscreen/game_ui_manager.h"
#include "cardtable/card/card.h"
#include "cardtable/game_manager.h"
#include "daily_rewards/wheels/win_moves_wheel_model.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/mascot/avatar.h"
#include "frame/panels/ui_manager.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"
#include "frame/widgets/button_state.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"
#include "platform/video/video_widgets.h"

namespace torvane {
namespace {

constexpr int kBasePrice = 50;
constexpr int kOldSaveBasePrice = 30;
constexpr int kPriceStep = 30;
constexpr int kVideosPerDay = 15;
/// With at most this many cards left, a last gold card counts as within reach.
constexpr int kNearlyClearTable = 4;
constexpr float kSlideTime = 0.5f;

constexpr int kFreeText = 19;
constexpr int kNextFreeSpinText = 38;

/// The player's group in the test of the End Game colour; 0 until it is drawn.
const SavedInt kEndGameColor("SetEndGameColor");
constexpr int kRedGroup = 1;
constexpr int kOrangeGroup = 2;
constexpr Color kRedOutline{0.71f, 0.15f, 0.2f, 1};

// The key holds the year and the day of the year, so each day starts a fresh count at zero and
// nothing has to be reset.
SavedInt TodayAddByVideoTimes() {
  const DateTime today = Utility::Now();
  return SavedInt(fmt::format("add_by_video{}{}", today.Year(), today.DayOfYear()));
}

// Stops a slide still under way first, or two tweens would move the same node.
void SlideIn(Node& node, float fromY, float toY, Ease ease) {
  tween::Kill(node);
  node.SetAnchoredPosition({0, fromY});
  tween::MoveAnchored(node, {0, toY}, kSlideTime).Eased(ease);
}

void ShowSeedDoubler(bool show) {
  if (DoubleSeed* doubler = DoubleSeed::TryInstance()) doubler->SetActive(show);
}

/// The ribbon lies over the seed counter and the streak, which would peek out around it.
void ShowRewardRow(bool show) {
  const GameUIManager* hud = GameUIManager::TryInstance();
  if (!hud) return;
  tween::Kill(hud->rewardRow);
  tween::Fade(hud->rewardRow, show ? 1 : 0, kSlideTime / 2);
}

// True with four cards or fewer on the table of which exactly one is gold; two gold cards left do
// not count.
bool IsOneGoldCardShort() {
  const CardList& table = GameManager::Instance().tableCardList;
  const auto isGold = [](const Ref<Card>& card) { return card->isGold; };
  return std::ssize(table) <= kNearlyClearTable && std::ranges::count_if(table, isGold) == 1;
}

}  // namespace

TORVANE_COMPONENT(PanelContinue);

void PanelContinue::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("buttons", buttons).Field("add5Price", add5Price).Field("peiceText", peiceText);
  bind.Field("add5Count", add5Count).Field("objAddByVideo", objAddByVideo);
  bind.Field("timer", timer).Field("timerImage", timerImage).Field("timerText", timerText);
  bind.Field("buttenEndGameBig", buttenEndGameBig).Field("buttenEndGameSmall", buttenEndGameSmall);
  bind.Field("endGameImage", endGameImage);
  bind.Field("quitTip", quitTip).Field("goldcardTip", goldcardTip).Field("lifeTip", lifeTip);
  bind.Field("buttonWinMoves", buttonWinMoves).Field("textNextFreeSpin", textNextFreeSpin);
  bind.Handler("AddCard", &PanelContinue::AddCard)
      .Handler("OnButtonWatchTaped", &PanelContinue::OnButtonWatchTaped)
      .Handler("ButtonEndGame", &PanelContinue::ButtonEndGame)
      .Handler("OnButtonWinCardsTaped", &PanelContinue::OnButtonWinCardsTaped);
}

void PanelContinue::OnEnter() {
  if (Avatar* mascot = Avatar::TryInstance()) mascot->DoFear1(true);
  ShowEndGameColor();
  ShowSeedDoubler(false);
  ShowRewardRow(false);
  ShowFiveCardOffer();
  PlaySound(SoundName::PanelEnter);
  SetActive(true);
  for (const auto& row : buttons) SlideIn(*row, -500, 0, Ease::OutQuad);

  // The panel is reused, so what an earlier opening revealed is hidden again, and End Game needs
  // its two taps anew.
  for (const auto& node : {quitTip, goldcardTip, lifeTip, buttenEndGameBig, buttenEndGameSmall}) {
    node->SetActive(false);
  }
  isTiped = false;

  // Needs a video at hand, fewer than 15 rewarded today and none yet in this level.
  const bool offersVideo = TodayAddByVideoTimes().Get() < kVideosPerDay && *SystemNotify::isVideoReady &&
                           *levelVideoAddCardsTimes <= 0;
  objAddByVideo->SetActive(offersVideo);
  // The countdown holds the place of the End Game button that it leads to.
  timer->SetWorldPosition((offersVideo ? buttenEndGameSmall : buttenEndGameBig)->WorldPosition());
  ShowEndGame();

  RefreshWinCards();
  // Repeats each second to keep the wait for the next spin current; the direct call before it
  // fills in the first value.
  wheelRefresh = Every(1, 1, [this] { RefreshWinCards(); });
}

void PanelContinue::OnExit() {
  PlaySound(SoundName::PanelExit);
  ShowSeedDoubler(true);
  ShowRewardRow(true);
  wheelRefresh.Cancel();
  // Stops the countdown, which would otherwise run on and reveal an End Game button on a closed
  // panel.
  tween::Kill(timerImage);
}

void PanelContinue::OnFrame() {
  // The pause button stays within reach, and through it the level can be left.
  const GameManager& table = GameManager::Instance();
  if (table.isGameOver) {
    // Left open, the wheel would lie over the next attempt and deal its "Play On" there.
    if (UIBasePanel* wheel = UIManager::Instance().GetPanel(UIPanelType::UIWinMovesWheel))
      UIManager::Instance().ClosePanel(*wheel);
    return OnCloseAnimationFinshied();
  }
  // So does the tool bar, and a card that it has freed must not stay out of reach behind the offer.
  const bool isInFront = UIManager::Instance().Top() == this;
  // Waits while another panel lies on top, so the offer closes only once it is in front again.
  if (isInFront && table.IsPlaying() && table.CurrentOutcome() != Outcome::Stuck) Close();
}

void PanelContinue::ShowEndGameColor() {
  // Drawn once and saved, so the player stays in one group and the draw is reported a single time.
  if (kEndGameColor.Get() == 0) {
    const bool red = RandomRange(0, 100) < 50;
    kEndGameColor.Set(red ? kRedGroup : kOrangeGroup);
    SystemPorting::SendStatisticsToAndroid(red ? "EndGameColorIsRed" : "EndGameColorIsOrange");
  }
  // The red group's End Game is outlined in red; the other keeps the grey button's own outline.
  if (kEndGameColor.Get() != kRedGroup) return;
  for (const auto& text : endGameImage) text->SetOutline(kRedOutline);
}

void PanelContinue::ShowFiveCardOffer() {
  const int stock = DataManager::GetToolCount(BoosterType::Add5Cards);
  // Counts each opening without stock, whether or not the player then buys. As it comes before the
  // price, the first such offer in a level costs 50 + 30 = 80 and the next 110; with version 0
  // they cost 60 and 90.
  if (stock <= 0) ++*count;
  add5Price->SetActive(stock <= 0);
  add5Count->SetActive(stock > 0);
  add5Count->SetText(fmt::format("{} x{}", MainText(kFreeText), stock));
  price = (DataManager::GetMyVersion() > 0 ? kBasePrice : kOldSaveBasePrice) + kPriceStep * *count;
  peiceText->SetText(price);
}

void PanelContinue::ShowEndGame() {
  constexpr float kFillPerDigit = 0.3f;
  timer->SetActive(true);
  timerImage->SetFillAmount(1);
  timerText->SetText(3);
  // The ring empties in three seconds after a wait of one. Dividing the fill by 0.3 and cutting
  // the fraction gives the digit: a full ring gives 3, a fill of 0.75 gives 2, and below 0.3 it
  // reads 0.
  tween::Fill(timerImage, 0, 3)
      .Delay(1)
      .OnUpdate(this,
                [this] { timerText->SetText(static_cast<int>(timerImage->FillAmount() / kFillPerDigit)); })
      .Then(this, [this] {
        timer->SetActive(false);
        (objAddByVideo->ActiveSelf() ? buttenEndGameSmall : buttenEndGameBig)->SetActive(true);
      });
}

void PanelContinue::RefreshWinCards() {
  const auto& wheel = WinMovesWheelModel::Instance();
  // Without a valid wheel the wait counts as zero, which hides the text as well as making the
  // button unavailable.
  const int wait = wheel.IsValid() ? wheel.GetNextSpinTime() : 0;
  SetButtonAvailable(*buttonWinMoves, wheel.IsValid());
  textNextFreeSpin->SetActive(wait > 0);
  if (wait > 0) {
    textNextFreeSpin->SetText(Utility::GetWatchString(static_cast<float>(wait)) + " " +
                              MainText(kNextFreeSpinText));
  }
}

// The deal runs as a routine of the table, so it does not hang on this panel, which closes at
// once.
void PanelContinue::DealAndClose(int cardCount) {
  GameManager& table = GameManager::Instance();
  table.StartRoutine(table.UseTool3(cardCount, 0, 0));
  Close();
}

void PanelContinue::AddCard() {
  constexpr std::string_view kItem = "tool3";
  PlayClick();
  // The wheel or a shop may have added to the stock since the offer was drawn.
  if (DataManager::GetToolCount(BoosterType::Add5Cards) > 0) {
    DataManager::ChangeToolCount(BoosterType::Add5Cards, -1);
    DealAndClose(5);
  } else {
    // Short of coins, the shop opens and this offer stays as it is, with nothing dealt or
    // reported.
    if (!SpendCoinsOrOpenShop(price)) return;
    DealAndClose(5);
    SystemPorting::SendStatisticsToAndroid("Add5Card");
    SystemPorting::OnExchange(kItem, 1);
  }
  SystemPorting::OnUse(kItem, 1);
}

void PanelContinue::OnButtonWatchTaped() {
  PlayClick();
  // Deals nothing yet; the cards come through Add3Card once the video has paid.
  RequestVideo(kVideoAddThreeCards, "add_3cards");
}

void PanelContinue::Add3Card() {
  // The level may have ended while the video ran; then neither cards are dealt nor counts raised.
  if (!GameManager::Instance().IsPlaying()) return;
  PlayClick();
  DealAndClose(3);
  // Both limits are counted at the reward, so a request alone uses up neither. This one rules out
  // a second video in the level, the next counts towards the 15 a day.
  ++*levelVideoAddCardsTimes;
  TodayAddByVideoTimes().Add(1);
}

void PanelContinue::ButtonEndGame() {
  SystemPorting::SendStatisticsToAndroid(kEndGameColor.Get() == kRedGroup ? "EndGameRed" : "EndGameOrange");
  // Only the second tap ends the level. The first shows the warning, with the gold card tip if one
  // gold card is all that is missing and the life tip otherwise.
  if (isTiped) {
    PlayClick();
    OnCloseAnimationFinshied();
    GameManager::Instance().StartRoutine(GameManager::Instance().Fail());
    return;
  }
  isTiped = true;
  (IsOneGoldCardShort() ? goldcardTip : lifeTip)->SetActive(true);
  quitTip->SetActive(true);
  SlideIn(*quitTip, 1000, 104, Ease::OutBack);
}

void PanelContinue::OnButtonWinCardsTaped() {
  PlayClick();
  OpenPanel(UIPanelType::UIWinMovesWheel);
}

}  // namespace torvane
