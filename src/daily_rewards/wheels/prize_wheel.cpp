/*
 * Turns a prize disc to a chosen sector in one of two ways and reports the stop once. Coast moves
 * the disc frame by frame in OnFrame, with a positive endAngle marking that it is under way, while
 * Glide leaves the motion to a tween. Both start in Begin and end in Stop, which finds the winning
 * prize by its position on screen.
 */
#include "daily_rewards/wheels/prize_wheel.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

// Integer division: the sector count must divide 360, or the angles drift from the sectors. Eight
// sectors give 45 degrees, and a coast spread of 20 stays within half of that, 22.5.
constexpr int kSectorAngle = 360 / PrizeWheel::kSectors;

constexpr int kCoastAngle = 15 * 360;
/// How far from the middle of its sector a coast may end.
constexpr int kCoastSpread = 20;
/// The share of the remaining angle covered in a second, were it covered in one step.
constexpr float kCoastRate = 0.027f * 60;
constexpr float kCoastSlack = 1;

constexpr int kGlideAngle = 5 * 360;
constexpr float kGlideTime = 5;

constexpr float kFlickAngle = 26;
constexpr float kFlickRecovery = 14;
constexpr float kPrizePunch = 0.35f;
constexpr float kPrizePunchTime = 0.6f;
constexpr int kPrizePunchSwings = 4;

}  // namespace

TORVANE_COMPONENT(PrizeWheel);

void PrizeWheel::Bind(Binder& bind) {
  bind.Field("disc", disc).Field("pointer", pointer).Field("prizes", prizes);
  bind.Field("highlight", highlight).Field("burst", burst).Field("lights", lights);
  bind.Field("uprightPrizes", uprightPrizes);
}

void PrizeWheel::Reset() {
  tween::Kill(disc);
  stopped = {};
  endAngle = 0;
  lastSector = 0;
  disc->SetLocalAngles(Vec3(0));
  KeepPrizesUpright();
  highlight->SetActive(false);
  burst->SetActive(false);
}

void PrizeWheel::Coast(int sector, std::function<void()> onStop) {
  Begin(std::move(onStop));
  // The coast counts from 0, not from the disc's present angle. With eight sectors, sector 2 ends
  // near 5400 + 90 degrees.
  startAngle = 0;
  endAngle =
      static_cast<float>(kCoastAngle + kSectorAngle * sector + RandomRange(-kCoastSpread, kCoastSpread));
}

void PrizeWheel::Glide(int sector, std::function<void()> onStop) {
  Begin(std::move(onStop));
  // Subtracting the present angle makes the end independent of the start. With eight sectors,
  // sector 3 from 90 degrees turns by -135 - 1800 - 90 = -2025 and ends at -1935, the same
  // position as -135.
  const float way = static_cast<float>(-kSectorAngle * sector - kGlideAngle) - disc->LocalAngles().z;
  tween::Turn(disc, {0, 0, way}, kGlideTime).Then(this, [this] { Stop(); });
}

int PrizeWheel::SectorUnderPointer() const {
  const auto height = [](const Ref<Node>& prize) { return prize->WorldPosition().y; };
  // The pointer is taken to be at the top, so the highest prize wins. The list must not be empty,
  // since Stop uses the result as an index.
  return static_cast<int>(std::ranges::max_element(prizes, {}, height) - prizes.begin());
}

void PrizeWheel::OnFrame() {
  if (endAngle > 0) StepCoast();
  KeepPrizesUpright();
  FlickPointer();
}

void PrizeWheel::KeepPrizesUpright() {
  if (!uprightPrizes) return;
  const float discAngle = disc->LocalAngles().z;
  for (const Ref<Node>& prize : prizes) {
    // Cancels the turn of both disc and parent: at 30 and 45 degrees the prize gets -75.
    prize->SetLocalAngles({0, 0, -discAngle - prize->Parent()->LocalAngles().z});
  }
}

void PrizeWheel::Begin(std::function<void()> onStop) {
  tween::Kill(disc);
  // An earlier callback that has not run yet is dropped without being called.
  stopped = std::move(onStop);
  highlight->SetActive(false);
  burst->SetActive(false);
  lights->SetTrigger("spin");
  PlayEffect("spin");
}

void PrizeWheel::StepCoast() {
  startAngle = Lerp(startAngle, endAngle, Clamp01(FrameTime() * kCoastRate));
  disc->SetLocalAngles({0, 0, startAngle});
  // Each step covers only a share of what is left, so the end is approached ever more slowly; the
  // slack of one degree ends the coast.
  if (endAngle <= startAngle + kCoastSlack) Stop();
}

void PrizeWheel::FlickPointer() {
  // Exponential decay makes the recovery independent of the frame rate; the tilt halves in about
  // 0.05 seconds.
  pointerTilt *= std::exp(-kFlickRecovery * FrameTime());
  const int sector = SectorUnderPointer();
  // The disc turns the other way in a glide, so the flick changes sign.
  if (std::exchange(lastSector, sector) != sector) pointerTilt = endAngle > 0 ? -kFlickAngle : kFlickAngle;
  pointer->SetLocalAngles({0, 0, pointerTilt});
}

void PrizeWheel::Stop() {
  endAngle = 0;
  Node& prize = *prizes[SectorUnderPointer()];
  highlight->SetLocalAngles(prize.Parent()->LocalAngles());
  highlight->SetActive(true);
  burst->SetActive(true);
  lights->SetTrigger("win");
  tween::PunchScale(prize, Vec3(kPrizePunch), kPrizePunchTime, kPrizePunchSwings);
  // The member is emptied before the call, so a callback that starts another spin keeps the new
  // one it stores. An empty callback would throw here.
  std::exchange(stopped, {})();
}

}  // namespace torvane
