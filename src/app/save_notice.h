#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace torvane {

class Label;

/// A banner over everything that tells the player when the save was damaged or cannot be written.
class SaveNotice : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  void OnFrame() override;
  void Show(std::string_view phrase);
  void Dismiss();

  Ref<Node> banner;
  Ref<Label> message;
  bool failing = false;
};

}  // namespace torvane
