#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace torvane {

/// Keeps the Label of its node in the player's language, for as long as no other code writes to it.
class LocalizedText : public Component {
 public:
  /// From now on, a layout's `text="#..."` gives its label one of these components.
  static void InstallForLayouts();

  void OnStart() override;
  void LanguageHasChanged();

 private:
  virtual std::string CurrentText() const = 0;

  /// What this component last wrote.
  std::optional<std::string> shown;
};

}  // namespace torvane
