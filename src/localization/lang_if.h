#pragma once

#include <string>

#include "localization/localized_text.h"

namespace torvane {

class Label;

/// The farm text table, and the component that shows one of its rows.
class LangIF : public LocalizedText {
 public:
  /// Throws for an id that the table lacks.
  static std::string GetLanguageStringById(int id);
  static void SetFont(Label& textContent);

  void Bind(Binder& bind) override;

  int id = 0;

 private:
  std::string CurrentText() const override { return GetLanguageStringById(id); }
};

}  // namespace torvane
