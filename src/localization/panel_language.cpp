/*
 * Lets the player mark a language and saves it on Done. The mark is kept as a position in the
 * chooser, and SwapOrder translates between that and a GameLanguage index on the way in and out.
 */
#include "localization/panel_language.h"

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "frame/shortcuts.h"
#include "localization/language_choice.h"
#include "localization/language_new.h"
#include "localization/multi_language.h"

namespace torvane {
namespace {

/// The chooser has the order of the tables, except that Hindi comes before Chinese. This turns a language's
/// index into its position, and back.
int SwapOrder(int index) {
  // Chinese is index 8 and Hindi 9, so 8 gives 9, 9 gives 8 and the rest stay. Being its own
  // inverse, one function serves both directions.
  constexpr int kChinese = Index(GameLanguage::Chinese);
  constexpr int kHindi = Index(GameLanguage::Indian);
  if (index == kChinese) return kHindi;
  return index == kHindi ? kChinese : index;
}

}  // namespace

TORVANE_COMPONENT(PanelLanguage);

void PanelLanguage::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("mark", mark);
  bind.Handler("Change", &PanelLanguage::Change).Handler("Done", &PanelLanguage::Done);
}

void PanelLanguage::OnEnter() {
  ShowLanguage();
  PanelBase::OnEnter();
}

void PanelLanguage::ShowLanguage() {
  Select(SwapOrder(Index(CurrentGameLanguage())));
  MultiLanguage::languageChangeAction->Raise();
}

void PanelLanguage::Change(int x) {
  if (x < 0 || x >= kLanguageCount) throw Error("the chooser has no language at position {}", x);
  PlayClick();
  Select(x);
}

void PanelLanguage::Done() {
  Close();
  // Has to be saved before ShowLanguage, which reads the current language back from the settings;
  // otherwise the mark and the texts would return to the old one.
  Settings().SetString(kLanguageKey, EnumName(static_cast<GameLanguage>(SwapOrder(languageIndex))));
  ShowLanguage();
  LanguageNew::languageChangeAction->Raise();
}

void PanelLanguage::Select(int position) {
  languageIndex = position;
  ShowOnly(mark, position);
}

}  // namespace torvane
