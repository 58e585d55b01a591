#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

// Playing cards as decoration, away from the card table.

namespace torvane {

class Image;

/// Shows a face drawn at random, with a suit of its colour.
class CardImage : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Ref<Image> ImageFront;
  Ref<Image> cardKind;
};

/// Shows its back while it is turned away.
class CardSide : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Node> back;
  std::vector<Ref<Node>> fronts;
};

/// A thrown card, on a node with an Image and a Canvas. Once above `posY` it is drawn over those below.
class CardTop : public Component {
 public:
  /// In world units.
  static inline AppLocal<float> posY{[] { return 100.0f; }};

  void Bind(Binder& bind) override;
  /// By rank + 13 x colour; 26 is the joker.
  void SetTop(int index);
  void SetAlpha(float alpha);

 private:
  void OnFrame() override;

  Ref<Image> imageTop;
};

}  // namespace torvane
