#pragma once

#include <string>
#include <vector>

#include "localization/localized_text.h"

namespace torvane {

/// Shows texts of its own instead of a table's row: those of a phrase, or twenty written in the layout.
class Language : public LocalizedText {
 public:
  void Bind(Binder& bind) override;
  void OnBuilt() override;
  void ShowLanguage() { LanguageHasChanged(); }

  /// In the order of GameLanguage.
  std::vector<std::string> textValue;
  /// Follows the text in every language.
  std::string s;

 private:
  std::string CurrentText() const override;
  void ChooseFont(Label& label) const override;
};

}  // namespace torvane
