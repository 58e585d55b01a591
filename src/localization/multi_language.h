#pragma once

#include <string>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "localization/localized_text.h"

namespace torvane {

class Label;

/// The main text table, and the component that shows one of its rows.
class MultiLanguage : public LocalizedText {
 public:
  /// The language may have changed: whoever built a text in code should build it again.
  static inline AppLocal<Signal<>> languageChangeAction;

  /// The current language's column of the tables, 1 to 20.
  static int GetLangageId();
  /// The index of the device's language, 0 to 19.
  static int GetDefaultLanguageId();
  /// Id 0 gives the language's code. Throws for an id that the table lacks.
  static std::string GetLanguageStringById(int id);
  /// Gives the label the font that suits the current language.
  static void SetFont(Label& textContent);

  void Bind(Binder& bind) override;

  int id = 0;

 private:
  std::string CurrentText() const override { return GetLanguageStringById(id); }
};

}  // namespace torvane
