/*
 * Turns the fingers on the screen into scaling or sideways panning of the board. One finger pans
 * and two pinch; each gesture remembers its start, so the board follows the total movement and not
 * a sum of frame steps.
 */
#include "cardtable/board_gestures.h"

#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace torvane {
namespace {

constexpr float kScalePerPixel = 0.002f;
constexpr float kMinScale = 0.6f;
constexpr float kMaxScale = 1.2f;
constexpr float kPanPerPixel = 0.005f;
/// A tap that slips must not move the board.
constexpr float kPanDeadZone = 0.5f;
constexpr float kMaxPan = 3;

}  // namespace

void BoardGestures::MapScale(Node& board, bool covered) {
  std::vector<Vec2> fingers;
  for (const Touch& touch : Input::Current().Touches()) {
    if (!touch.ended) fingers.push_back(touch.position);
  }
  fingersOnPanel = !fingers.empty() && (fingersOnPanel || covered);
  if (fingersOnPanel) fingers.clear();

  // Starting a pinch takes exactly two fingers, but a third one doesn't end it.
  if (canScale && (isScale ? fingers.size() >= 2 : fingers.size() == 2)) {
    Pinch(board, Length(fingers[0] - fingers[1]));
  } else {
    isScale = false;
  }

  if (canMove && fingers.size() == 1) {
    Pan(board, fingers[0].x);
  } else {
    isMove = false;
  }
}

void BoardGestures::Pinch(Node& board, float distance) {
  if (!std::exchange(isScale, true)) {
    touchDistanceStart = distance;
    mapScaleX = board.LocalScale().x;
    return;
  }
  board.SetLocalScale(
      std::clamp(mapScaleX + (distance - touchDistanceStart) * kScalePerPixel, kMinScale, kMaxScale));
}

void BoardGestures::Pan(Node& board, float fingerX) {
  Vec3 position = board.WorldPosition();
  if (!std::exchange(isMove, true)) {
    moveStartX = fingerX;
    mapMoveX = position.x;
  }
  // 80 pixels give a shift of 0.4, which is ignored; 120 give 0.6, and the board moves by all of
  // it.
  const float shift = (fingerX - moveStartX) * kPanPerPixel;
  if (std::abs(shift) <= kPanDeadZone) return;
  position.x = std::clamp(mapMoveX + shift, -kMaxPan, kMaxPan);
  board.SetWorldPosition(position);
}

}  // namespace torvane
