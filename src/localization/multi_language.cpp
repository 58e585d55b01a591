/*
 * Serves the main text table by row and current language, and picks the font to go with it. The
 * language is looked up again on each call, so a text fetched after a change is already in the new
 * language.
 */
#include "localization/multi_language.h"

#include "engine/core/error.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/scene_mngr.h"
#include "localization/compiled_texts.h"
#include "localization/language_choice.h"

namespace torvane {

TORVANE_COMPONENT(MultiLanguage);

int MultiLanguage::GetLangageId() {
  // Column 0 holds the row's label, so English, index 0, is in column 1.
  return Index(CurrentGameLanguage()) + 1;
}

int MultiLanguage::GetDefaultLanguageId() {
  // Counts from 0, so it is not a column of the tables.
  return Index(DeviceGameLanguage());
}

std::string MultiLanguage::GetLanguageStringById(int id) {
  if (id < 0 || id >= kMainTextRows) throw Error("the main text table has no row {}", id);
  return kMainTexts[id][GetLangageId()];
}

void MultiLanguage::SetFont(Label& textContent) {
  const SceneMngr* scene = SceneMngr::TryInstance();
  // With no SceneMngr there are no fonts to take, and the label stays as it is.
  if (!scene) return;
  switch (CurrentGameLanguage()) {
    case GameLanguage::Portuguese:
    case GameLanguage::Arabic:
    case GameLanguage::Japanese:
    case GameLanguage::Korean:
    case GameLanguage::Indian:
    case GameLanguage::Russian: return textContent.SetFont(scene->fontChinese);
    default: return textContent.SetFont(scene->fontDefalut);
  }
}

// In a layout, `id` is the node's own attribute.
void MultiLanguage::Bind(Binder& bind) {
  bind.Field("textId", id);
}

}  // namespace torvane
