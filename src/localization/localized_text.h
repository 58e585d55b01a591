#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace torvane {

class Label;

/// Keeps the Label of its node in the player's language, for as long as no other code writes to it.
/// A label gets one from `text="#..."` in its layout.
class LocalizedText : public Component {
 public:
  void OnStart() override;
  void LanguageHasChanged();

 private:
  virtual std::string CurrentText() const = 0;
  virtual void ChooseFont(Label&) const {}

  /// What this component last wrote.
  std::optional<std::string> shown;
};

}  // namespace torvane
