/*
 * Draws the quest's bar, button and countdown from QuestPassLevelsModel and pays its coins. Coming
 * into view draws everything once, animates the latest level's share of the bar, then repeats the
 * refresh by timer until OnDisable cancels it. The model keeps the progress and the claim, so a
 * tap records the claim there and redraws. Reading the count can itself start a new day, which is
 * how the periodic refresh turns the quest over at midnight.
 */
#include "daily_rewards/quest/quest_pass_levels.h"

#include <fmt/core.h>

#include "daily_rewards/quest/quest_pass_levels_model.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/utility.h"

namespace torvane {
namespace {

constexpr int kTarget = 10;
constexpr int kRewardCoins = 30;
constexpr float kFillTime = 0.5f;
constexpr int kComeBackText = 82;

float Share(int levels) {
  return static_cast<float>(levels) / kTarget;
}

}  // namespace

TORVANE_COMPONENT(QuestPassLevels);

void QuestPassLevels::Bind(Binder& bind) {
  bind.Field("textProgrees", textProgrees).Field("textLeftTime", textLeftTime).Field("imageFill", imageFill);
  bind.Field("objSlider", objSlider).Field("objCollect", objCollect).Field("buttonCollect", buttonCollect);
  bind.Field("objTextCollect", objTextCollect).Field("objCheck", objCheck);
  bind.Handler("OnButtonCollectTaped", &QuestPassLevels::OnButtonCollectTaped);
}

void QuestPassLevels::OnEnable() {
  RefreshContent();
  // Must follow RefreshContent, which sets the bar to its final share and would overwrite this
  // start. With 4 levels passed, the bar steps back to 0.3 and grows to 0.4; with none there is
  // nothing to animate.
  if (const int passed = QuestPassLevelsModel::Instance().IndexLevels(); passed > 0) {
    imageFill->SetFillAmount(Share(passed - 1));
    tween::Fill(imageFill, Share(passed), kFillTime);
  }
  Every(1, 1, [this] { RefreshContent(); });
}

void QuestPassLevels::RefreshContent() {
  auto& model = QuestPassLevelsModel::Instance();
  const int passed = model.IndexLevels();
  const bool complete = passed >= kTarget;
  const bool collected = complete && model.IsCollected();
  // The count is capped for display, so 12 levels passed still read "10/10".
  textProgrees->SetText(collected ? MainText(kComeBackText)
                                  : fmt::format("{}/{}", std::min(passed, kTarget), kTarget));
  imageFill->SetFillAmount(Share(passed));
  objSlider->SetActive(!complete);
  objCollect->SetActive(complete);
  buttonCollect->SetInteractable(!collected);
  objTextCollect->SetActive(!collected);
  objCheck->SetActive(collected);
  textLeftTime->SetText(Utility::GetFullTimeSting(static_cast<float>(model.GetDailyLeftTime())));
}

void QuestPassLevels::OnButtonCollectTaped() {
  auto& model = QuestPassLevelsModel::Instance();
  // The button may be up to a second older than the date.
  if (model.IndexLevels() >= kTarget && !model.IsCollected()) {
    // The claim is saved before the coins are given, so a further tap on the same date pays
    // nothing.
    model.SetCollected();
    DataManager::ChangeGoldCount(kRewardCoins);
    ShowCoinReward(kRewardCoins);
  }
  RefreshContent();
}

}  // namespace torvane
