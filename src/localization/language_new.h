#pragma once

#include "engine/core/app_local.h"
#include "engine/core/signal.h"

namespace torvane {

class LanguageNew {
  static constexpr int kDefaultNumber = 1;

 public:
  /// The player has confirmed a language. Follows MultiLanguage::languageChangeAction.
  static inline AppLocal<Signal<>> languageChangeAction;

  /// In a numbering of its own, which is not that of the text tables.
  static inline AppLocal<int> currentLanguage{[] { return kDefaultNumber; }};

  /// Takes the saved number.
  static void Init();
  /// Takes the device language's number, and saves it.
  static void InitOnlyOnce();
  static void CleanUp();
  static void SetCurrentLangugae(int cur);
};

}  // namespace torvane
