#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

class DrawList;

/// A component that draws something.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// That of the colour.
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }

  /// Whether a press within Area stops here, even when the graphic is clear. Off by default.
  bool CatchesTaps() const { return catchesTaps; }
  void SetCatchesTaps(bool value) { catchesTaps = value; }

  /// In the node's own space.
  virtual Rect Area() const;
  /// Whether nothing shows through anywhere in its Area.
  virtual bool IsOpaque() const { return false; }
  /// The list comes set to the node's space, clip and group alpha. Must not change the scene.
  virtual void Draw(DrawList& list) = 0;

  void Bind(Binder& bind) override;
  void OnArrange(DrawScope& scope) override;

 private:
  Color color;
  bool catchesTaps = false;
};

}  // namespace torvane
