/*
 * Supplies LocalizedText with a text from the component's own list, picked by the index of the
 * current language.
 */
#include "localization/language.h"

#include "engine/core/error.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/scene_mngr.h"
#include "localization/language_choice.h"

namespace torvane {

TORVANE_COMPONENT(Language);

void Language::Bind(Binder& bind) {
  bind.Field("textValue", textValue).Field("s", s);
}

void Language::OnBuilt() {
  // A list of the wrong length is refused here, before CurrentText indexes it.
  if (textValue.size() != kLanguageCount)
    throw Error("textValue needs {} texts, not {}", kLanguageCount, textValue.size());
}

std::string Language::CurrentText() const {
  return textValue.at(Index(CurrentGameLanguage())) + s;
}

// Without a SceneMngr the label keeps the font it has.
void Language::ChooseFont(Label& label) const {
  if (const SceneMngr* scene = SceneMngr::TryInstance()) label.SetFont(scene->fontDefalut);
}

}  // namespace torvane
