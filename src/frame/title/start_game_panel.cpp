/*
 * Shows falling cards behind a Play button and hands over to the home menu when it is tapped.
 * Waking fills the screen with cards and then repeats a batch on a timer; the tap cancels that
 * timer, shrinks the panel, switches the node off and lets the menu go on. The static queries work
 * from the instance, if there is one, and its two flags.
 */
#include "frame/title/start_game_panel.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/home/menu.h"

namespace torvane {

namespace {

constexpr int kColumns = 3;
constexpr float kColumnWidth = 150;
constexpr float kTop = 300;
constexpr float kBottom = -350;
constexpr float kBatchInterval = 1.5f;
// Seven batches of three cards, after which the depths repeat.
constexpr int kDepths = 21;

}  // namespace

TORVANE_COMPONENT(StartGamePanel);

void StartGamePanel::CoverPanels() {
  StartGamePanel* title = TryInstance();
  if (!title) return;
  title->inFront = true;
  title->GetNode().Need<Canvas>().SetLayer(SortingLayer::Panel);
}

bool StartGamePanel::CoversPanels() {
  const StartGamePanel* title = TryInstance();
  return title && title->inFront && title->IsActive();
}

bool StartGamePanel::IsUp() {
  const StartGamePanel* title = TryInstance();
  return title && title->IsActive() && !title->leaving;
}

void StartGamePanel::Bind(Binder& bind) {
  bind.Field("panel", panel).Field("transformMask", transformMask).Field("cardTemplate", cardTemplate);
  bind.Handler("ButtonPlay", &StartGamePanel::ButtonPlay);
}

void StartGamePanel::OnWake() {
  MonoSingleton::OnWake();
  panel->SetActive(true);
  // Four batches at different heights, so that the screen does not start empty. Even the lowest
  // card starts at -300 + 50 = -250, still above kBottom.
  for (const float height : {kTop, 100.0f, -100.0f, -300.0f}) {
    posY = height;
    CardFall();
  }
  // The repeated batches read posY, so it has to go back to the top first.
  posY = kTop;
  Every(kBatchInterval, kBatchInterval, [this] { CardFall(); });
}

void StartGamePanel::OnDisable() {
  // Switched off itself, not with the home screen.
  if (!GetNode().ActiveSelf()) {
    if (Menu* menu = Menu::TryInstance()) menu->TitleGone();
  }
}

void StartGamePanel::CardFall() {
  for (int column = 0; column < kColumns; ++column) {
    Node& card = Instantiate(cardTemplate, *transformMask);
    const float x = RandomRange(-80, 80) + (1 - column) * kColumnWidth;
    const float y = posY + RandomRange(50, 150);
    card.SetLocalScale(0.9f);
    // Depths run from 100 to 2100 in steps of 100, which keeps neighbouring cards apart.
    card.SetLocalPosition({x, y, ++cardCount * 100});
    card.SetLocalAngles({0, RandomRange(0, 180), RandomRange(-40, 40)});

    const float turn = RandomRange(-10, 10) < 1 ? -360 : 360;
    tween::Turn(card, {0, turn, 0}, RandomRange(1.0f, 2.0f)).Loops(kForever, Loop::Incremental);
    // The time grows with the height, so high and low cards fall at similar speeds: from y = 400
    // it is 800 / 100 = 8 seconds at the slowest.
    tween::MoveLocalY(card, kBottom, (y + 400) / RandomRange(100, 150)).ThenDestroy(card);
    Group& sprites = card.Need<Group>();
    sprites.SetAlpha(0);
    tween::Fade(sprites, 1, 0.25f).Delay(0.25f);
  }
  cardCount %= kDepths;
}

void StartGamePanel::ButtonPlay() {
  // A second tap during the closing animation does nothing, and IsUp is false from here on.
  if (std::exchange(leaving, true)) return;
  PlayClick();
  CancelAllCalls();
  tween::Fade(GetNode().Need<Image>(), 0, 0.25f);
  tween::Scale(panel, 0, 0.3f).Eased(Ease::InBack).Then(this, [this] {
    SetActive(false);
    Menu::Instance().PlayAfterPopUps();
  });
  if (DataManager::GetTaskType() == TaskType::PlayCount) DataManager::ChangetTaskCount(1);
}

}  // namespace torvane
