/*
 * Places a node by language when it starts and again whenever the language signal is raised.
 */
#include "localization/change_pos_by_language.h"

#include "engine/core/error.h"
#include "engine/scene/binder.h"
#include "localization/language_choice.h"
#include "localization/multi_language.h"

namespace torvane {
namespace {

// Russian has index 10, so a layout has to give eleven positions.
constexpr int kPlacedLanguages = Index(GameLanguage::Russian) + 1;

}  // namespace

TORVANE_COMPONENT(ChangePosByLanguage);

void ChangePosByLanguage::Bind(Binder& bind) {
  bind.Field("pos", pos);
}

void ChangePosByLanguage::OnBuilt() {
  if (pos.size() < kPlacedLanguages)
    throw Error("pos needs {} positions, not {}", kPlacedLanguages, pos.size());
}

void ChangePosByLanguage::OnStart() {
  MultiLanguage::languageChangeAction->Listen(this, &ChangePosByLanguage::ChangePos);
  ChangePos();
}

void ChangePosByLanguage::ChangePos() {
  int index = Index(CurrentGameLanguage());
  // The device's language can lie past Russian as well, so the result is tested again: Polish on a
  // Swedish device ends at the English position.
  if (index >= kPlacedLanguages) index = Index(DeviceGameLanguage());
  if (index >= kPlacedLanguages) index = Index(GameLanguage::English);
  GetNode().SetLocalPosition(pos.at(index));
}

}  // namespace torvane
