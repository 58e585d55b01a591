#pragma once

#include <chrono>
#include <string>

#include "engine/scene/component.h"

namespace torvane {

class Group;
class Label;

/// A banner under the top bar that tells the player when the save was damaged, and from when it came back, or
/// when it cannot be written. It leaves by itself after a while, or when tapped.
class SaveNotice : public Component {
 public:
  /// How long it stays.
  static constexpr float kShownSeconds = 8;

  void Bind(Binder& bind) override;
  void OnStart() override;

  /// What the player reads of a save that came back from a copy of that age.
  static std::string RestoredText(std::chrono::seconds age);

 private:
  void OnFrame() override;
  void Show(const std::string& text);
  void Dismiss();

  Ref<Node> banner;
  Ref<Group> fading;
  Ref<Label> message;
  bool failing = false;
};

}  // namespace torvane
