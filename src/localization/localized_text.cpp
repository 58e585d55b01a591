/*
 * Writes the text at start and after each language change, and remembers it to notice other
 * writers.
 */
#include "localization/localized_text.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "localization/multi_language.h"

namespace torvane {

void LocalizedText::OnStart() {
  LanguageHasChanged();
  MultiLanguage::languageChangeAction->Listen(this, &LocalizedText::LanguageHasChanged);
}

void LocalizedText::LanguageHasChanged() {
  Label& label = GetNode().Need<Label>();
  // A label that no longer holds the remembered text belongs to other code, so its font is left
  // alone too.
  if (shown && label.Text() != *shown) return;
  ChooseFont(label);
  shown = CurrentText();
  label.SetText(*shown);
}

}  // namespace torvane
