#pragma once

namespace torvane {

class Node;

/// Pinching and panning the board.
class BoardGestures {
 public:
  /// Once a frame.
  void MapScale(Node& board);

  bool canScale = false;
  bool canMove = false;

 private:
  void Pinch(Node& board, float distance);
  void Pan(Node& board, float fingerX);

  bool isScale = false;
  bool isMove = false;
  float touchDistanceStart = 0;
  float mapScaleX = 1;
  float moveStartX = 0;
  float mapMoveX = 0;
};

}  // namespace torvane
