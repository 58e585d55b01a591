#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/save_file.h"

namespace torvane {

class Group;
class HostDialog;
class Label;

/// Banners under the top bar that tell the player when the save was damaged, and from when it came back, and
/// while it cannot be written. The first leaves by itself after a while; the second stays while saving fails
/// and comes back a while after a tap if it still does. Both leave when tapped, and neither hides the other.
class SaveNotice : public Component {
 public:
  /// How long the notice of a damaged save stays, and how long the failing one stays away after a tap.
  static constexpr float kShownSeconds = 8;

  void Bind(Binder& bind) override;
  void OnStart() override;

  /// What the player reads of a save that came back from a copy of that age.
  static std::string RestoredText(std::chrono::seconds age);
  /// What the player reads of a save that the game cannot use, and what to do about it.
  static std::string UnusableText(const SaveUnusable& trouble);

  /// Opens the dialog that tells why the save cannot be used; closing it ends the game.
  static void TellUnusable(const SaveUnusable& trouble);
  /// Opens the dialog that asks, as the game is to close, whether to lose what cannot be saved. `onLeave`
  /// runs if the player leaves all the same.
  static Ref<HostDialog> AskBeforeLosing(std::function<void()> onLeave);

 private:
  void OnFrame() override;
  void Show(const std::string& text);
  void Dismiss();
  void DismissFailing();

  Ref<Node> banner;
  Ref<Group> fading;
  Ref<Label> message;
  Ref<Node> failingBanner;
  Ref<Label> failingMessage;
  bool failing = false;
  /// How long the failing banner has been away since a tap.
  float failingAway = 0;
};

}  // namespace torvane
