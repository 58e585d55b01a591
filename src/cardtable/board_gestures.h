#pragma once

namespace torvane {

class Node;

/// Pinching and panning the board.
class BoardGestures {
 public:
  /// Once a frame. Fingers that come down while a panel covers the board move the panel's content, not the
  /// board, until they all lift.
  void MapScale(Node& board, bool covered);

  bool canScale = false;
  bool canMove = false;

 private:
  void Pinch(Node& board, float distance);
  void Pan(Node& board, float fingerX);

  bool isScale = false;
  bool isMove = false;
  bool fingersOnPanel = false;
  float touchDistanceStart = 0;
  float mapScaleX = 1;
  float moveStartX = 0;
  float mapMoveX = 0;
};

}  // namespace torvane
