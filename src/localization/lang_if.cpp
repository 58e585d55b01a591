/*
 * Looks up rows of the farm table for the current language, and borrows the column number and the
 * font choice from MultiLanguage.
 */
#include "localization/lang_if.h"

#include "engine/core/error.h"
#include "engine/scene/binder.h"
#include "localization/compiled_texts.h"
#include "localization/multi_language.h"

namespace torvane {

TORVANE_COMPONENT(LangIF);

std::string LangIF::GetLanguageStringById(int id) {
  // Row 0, the header, is accepted too.
  if (id < 0 || id >= kFarmTextRows) throw Error("the farm text table has no row {}", id);
  return kFarmTexts[id][MultiLanguage::GetLangageId()];
}

void LangIF::SetFont(Label& textContent) {
  MultiLanguage::SetFont(textContent);
}

void LangIF::Bind(Binder& bind) {
  bind.Field("textId", id);
}

}  // namespace torvane
