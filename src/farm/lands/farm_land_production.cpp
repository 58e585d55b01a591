/*
 * Runs a land's production on timers and carries the harvest to the seed counter. ChangeAddInvoke
 * starts a repeating AddSeed, which stores half a cycle's seeds, redraws, restarts the bar and
 * bounce through BeginStep and stamps the time. In the next run CheckIdleCash measures the time
 * away from that stamp. A touch of the sickle sends a seed flying, and only its landing moves the
 * stored seeds.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/layout/layout.h"
#include "engine/physics/collider.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/boosters/ware_house_boosters.h"
#include "farm/controls/farm_guide.h"
#include "farm/controls/seed_counters.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land.h"
#include "farm/lands/farm_land_model.h"
#include "frame/shortcuts.h"
#include "frame/time_manager.h"
#include "frame/utility.h"

namespace torvane {
namespace {

/// Seeds arrive in this many equal steps a cycle.
constexpr float kStepsPerCycle = 2;
/// The seed's bounce begins this long before its step.
constexpr float kBounceLead = 0.5f;
// In seconds. An absence must be longer than this, so exactly 180 pays nothing.
constexpr double kShortestAbsence = 180;
constexpr float kOfflineDivisor = 10;
constexpr float kHarvestFlight = 1;

/// All lands share it.
std::string StampKey() {
  return "farmland_last_save_time" + IdleFarmModel::Instance().GetPrefsAddString();
}

BigNum Boosted(BigNum amount) {
  const float times = *WareHouseBoosters::totalTimes;
  // A factor of 0 or less leaves the amount as it is instead of wiping it out.
  return times > 0 ? amount * times : amount;
}

}  // namespace

std::int64_t FarmLand::StampBeforeThisRun() {
  // Read once and then kept, because AddSeed and CheckIdleCash overwrite the saved stamp that all
  // lands share. The first call must therefore come before the first of those writes.
  static AppLocal<std::int64_t> stamp{[] { return Utility::GetTime(StampKey()); }};
  return *stamp;
}

void FarmLand::ChangeAddInvoke() {
  const auto& model = FarmLandModel::Instance();
  if (!model.IsOpened(index)) return;
  animationSeed->SetActive(true);
  textTotalSeed->SetActive(true);
  imageFill->GetNode().Parent()->SetActive(true);
  ShowStore();

  const float step = model.GetTotalTime(index) / kStepsPerCycle;
  addSeed.Cancel();
  // The repeating call keeps the step it was made with, so a new cycle time reaches it only when
  // this method runs again.
  addSeed = Every(step, step, [this] { AddSeed(); });
  BeginStep(step, step);
}

void FarmLand::AddSeed() {
  // Production runs by the clock alone; a harvest, the player's own, commits it at once.
  const SettingsStore::ClockWrites tick(Settings());
  auto& model = FarmLandModel::Instance();
  // With an output of 100 and a booster of 3, each step stores 150.
  model.ChangeCashSaved(index, Boosted(model.GetTotalOutput(index)) / kStepsPerCycle);
  ShowStore();
  ShowStepAmount();
  const float step = model.GetTotalTime(index) / kStepsPerCycle;
  // The bar is full a tenth of a second before the next step empties it.
  BeginStep(step, step - 0.1f);

  const auto& clock = TimeManager::Instance();
  // Only network time is stamped; until it is ready the older stamp stays.
  if (clock.isNetworkTimeReady) Utility::SaveTime(StampKey(), clock.dateTime);
}

void FarmLand::BeginStep(float stepSeconds, float fillSeconds) {
  showSeedAnimation = After(stepSeconds - kBounceLead, [this] { ShowSeedAnimation(); });
  // A fill still running from the step before would pull against the new one.
  tween::Kill(imageFill);
  imageFill->SetFillAmount(0);
  // The bar fills again in every step, whether or not anyone looks: it is drawn at the rate of decorations.
  tween::Fill(imageFill, 1, fillSeconds).Eased(Ease::Linear).Decorative();
}

void FarmLand::ShowSeedAnimation() {
  animationSeed->SetTrigger("jump");
  ShowStepAmount();
}

void FarmLand::ShowStore() {
  textTotalSeed->SetText(FarmLandModel::Instance().GetCashSaved(index).GetStringForShow());
}

void FarmLand::ShowStepAmount() {
  // The amount is shown without the booster, which stands beside it: an output of 100 with a
  // booster of 3 reads "+50 x3".
  const BigNum amount = FarmLandModel::Instance().GetTotalOutput(index) / kStepsPerCycle;
  textSpeedAdd->SetText(fmt::format("+{} x{}", amount.GetStringForShow(), *WareHouseBoosters::totalTimes));
}

bool FarmLand::CheckIdleCash() {
  // Emptied before the checks, so a later call returns false even if this one found the absence
  // too short.
  const std::int64_t since = std::exchange(lastTicks, 0);
  if (since <= 0) return false;
  const DateTime now = TimeManager::Instance().dateTime;
  const double elapsed = (now - DateTime(since)).TotalSeconds();
  if (elapsed <= kShortestAbsence) return false;

  const auto& model = FarmLandModel::Instance();
  // Only whole cycles pay. After 3605 seconds with a cycle of 10, 360 cycles count, and an output
  // of 100 gives 3600 before the booster.
  const auto cycles = static_cast<float>(std::trunc(elapsed / model.GetTotalTime(index)));
  idleSeeds = Boosted(model.GetTotalOutput(index) * cycles / kOfflineDivisor);
  // Moves the stamp on, so that the time just paid for is not counted again in the next run.
  Utility::SaveTime(StampKey(), now);
  return true;
}

void FarmLand::OnContact(const Contact& contact) {
  if (contact.other.GetNode().Name() != "Sickle") return;
  if (!(FarmLandModel::Instance().GetCashSaved(index) > BigNum())) return;

  SeedCount& counter = SeedCount::Instance();
  const Ref<Node> seed = Instantiate("Seed", GetNode());
  seed->SetName("SeedObj");
  // The seed keeps its place on the screen but now moves in the counter's coordinates, in which
  // the target is given.
  seed->SetParent(counter.GetNode(), Keep::World);
  PlayEffect("harvest");
  // Removed by its own arrival rather than by a timer, which could win the race and lose the seeds.
  tween::MoveLocal(seed, counter.GetSeedIconPos().LocalPosition(), kHarvestFlight)
      .Eased(Ease::InBack)
      .Then(this, [this, seed] {
        seed->Destroy();
        CreditHarvest();
      });
  PlayThenStand("touch");
}

void FarmLand::CreditHarvest() {
  auto& model = FarmLandModel::Instance();
  // The store is read on landing, so seeds made during the flight are included. If two seeds are
  // in flight, the second credits only what has come in since the first.
  const BigNum store = model.GetCashSaved(index);
  SeedCount::Instance().Receive(store);
  model.ChangeCashSaved(index, BigNum() - store);
  ShowStore();
  FarmGuide::Instance().CheckGuide();
}

}  // namespace torvane
