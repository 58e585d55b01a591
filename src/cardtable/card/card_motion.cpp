/*
 * Moves and turns a card, and sees to it that a flight cut short still leaves the card in order.
 * Flights and turns drive the card's own node, while punches and nudges drive `body`. OnArrival
 * lists what must happen when a flight ends, CompleteMovements does it early, and StopMovements
 * drops it. The two bonus routines animate the children of specialCardGo, which must be there
 * before they start.
 */
#include "cardtable/card/card.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"

namespace torvane {
namespace {

constexpr float kPunchTime = 0.5f;

}  // namespace

Vec3 Card::Position() const {
  return GetNode().WorldPosition();
}

void Card::OnArrival(const Tween& movement, std::function<void()> settle, std::function<void()> flourish) {
  std::erase_if(arrivals, [](const Arrival& arrival) { return !arrival.movement.IsRunning(); });
  if (settle) {
    // The list keeps a copy for CompleteMovements, so this must come before the move into the
    // tween.
    arrivals.push_back({movement, settle});
    movement.Then(this, std::move(settle));
  }
  if (flourish) movement.Then(this, std::move(flourish));
}

void Card::CompleteMovements() {
  // Settling may start the next movement: the end of the deal turns an uncovered card over.
  do {
    std::vector<Arrival> due = std::exchange(arrivals, {});
    // A finished flight has already settled. This has to be checked before Complete, after which
    // none would be running and every settle would be lost.
    std::erase_if(due, [](const Arrival& arrival) { return !arrival.movement.IsRunning(); });
    tween::Complete(GetNode());
    tween::Complete(body);
    for (const Arrival& arrival : due) arrival.settle();
  } while (!arrivals.empty());
}

// The settle functions are dropped unrun, so the caller must see to whatever they would have done.
// A punch of the body goes on.
void Card::StopMovements() {
  tween::Kill(GetNode());
  arrivals.clear();
}

void Card::Flip(bool faceUp, float delay) {
  constexpr float kFlipTime = 0.2f;
  flip.Kill();
  const float from = GetNode().LocalAngles().y;
  // Goes on in the direction already begun: from 270 to 360, but from 180 back to 0. The extra
  // half degree keeps a rounded 180 from counting as past it.
  const float to = faceUp ? (from > 180.5f ? 360 : 0) : 180;
  flip = tween::Number(GetNode(), from, to, kFlipTime,
                       [this](double angle) {
                         GetNode().SetLocalAngles({0, angle, 0});
                       })
             .Delay(delay)
             .Eased(Ease::Linear);
}

void Card::SpinUpright(bool clockwise, float seconds) {
  const Vec3 from = GetNode().LocalAngles();
  // Ends on a multiple of 360, hence upright, after at least half a turn. From 200, clockwise runs
  // down to 0 and the other way up to 720; from 30, they run to -360 and 360.
  const float wholeTurns = (from.z > 180 ? 1.0f : 0.0f) + (clockwise ? -1.0f : 1.0f);
  const Vec3 to{from.x > 180 ? 360 : 0, from.y > 180 ? 360 : 0, 360 * wholeTurns};
  isBack = false;
  tween::Number(GetNode(), 0, 1, seconds, [this, from, to](double t) {
    GetNode().SetLocalAngles(Lerp(from, to, static_cast<float>(t)));
  });
}

void Card::Punch() {
  tween::PunchScale(body, Vec3(0.1f), kPunchTime);
}

void Card::Nudge(Vec3 offset) {
  tween::PunchPosition(body, offset, kPunchTime);
}

Routine Card::ShowRedAni() {
  co_await Seconds(0.2f);
  const auto forBothMarks = [this](const auto& animate) {
    animate(specialCardGo->Child(0), 1.0f);
    animate(specialCardGo->Child(1), -1.0f);
  };

  forBothMarks([](Node& mark, float side) {
    mark.SetLocalScale(0);
    mark.SetLocalPosition({0, -2 * kUnitsPerWorld, 0});
    mark.SetLocalAngles({0, 0, 180 * side});
    mark.SetActive(true);
    tween::Scale(mark, 1, 0.5f);
    tween::MoveLocal(mark, Vec3(0), 0.5f);
    // Takes back the starting angle: 180 - 180 = 0 for one mark, -180 + 180 = 0 for the other.
    tween::Turn(mark, {0, 0, -180 * side}, 0.5f);
  });
  co_await Seconds(0.5f);

  forBothMarks([](Node& mark, float side) {
    // Lands whatever is left of the entrance, so that the pulse starts from full size.
    tween::Complete(mark);
    tween::Scale(mark, 1.1f, 0.15f).Yoyo(2);
    tween::Turn(mark, {0, 0, 10 * side}, 0.3f).Yoyo(2);
  });
}

Routine Card::ShowCandyAni() {
  co_await Seconds(0.2f);
  const std::vector<Ref<Node>> marks(specialCardGo->Children().begin(), specialCardGo->Children().end());
  // The first child is the main mark and the rest are sweets, so there must be at least one child.
  const std::vector<Ref<Node>> sweets(marks.begin() + 1, marks.end());
  for (const auto& mark : marks) {
    mark->SetLocalScale(0);
    mark->SetActive(true);
  }
  for (const auto& sweet : sweets) sweet->SetLocalAngles({0, 0, 90});
  tween::Scale(marks[0], 1, 0.5f).Eased(Ease::OutBack);
  co_await Seconds(0.25f);

  for (const auto& sweet : sweets) {
    tween::Scale(sweet, 1, 0.5f);
    tween::Turn(sweet, {0, 0, -90}, 0.5f);
  }
  co_await Seconds(0.5f);

  for (const auto& sweet : sweets) tween::Scale(sweet, 1.1f, 0.5f).Yoyo();
}

}  // namespace torvane
