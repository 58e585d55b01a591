#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace torvane {

class Image;
class Label;

/// A dialog of the desktop platform side. It lies above all panels, belongs to neither framework and keeps
/// all input from the game.
class HostDialog : public Component {
 public:
  /// `onConfirm` runs at most once, and never after a cancel.
  static HostDialog& Open(std::string_view layout, std::function<void()> onConfirm = {});

  void Bind(Binder& bind) override;
  void OnWake() override;

  /// Fills in what the layout leaves open.
  void SetDetail(std::string_view text);
  void Confirm();
  void Cancel();

 private:
  Ref<Label> detail;
  /// With a bar, the dialog confirms itself once that has filled, in `seconds`.
  Ref<Image> progress;
  float seconds = 0;
  /// For one that only reports what has happened already.
  bool backConfirms = false;
  std::function<void()> onConfirm;
};

}  // namespace torvane
