/*
 * Builds the localized level title and writes the current level's into a label, with the font set
 * to suit the language.
 */
#include "cardscreen/panels/level_title.h"

#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "localization/main_text_ids.h"
#include "localization/multi_language.h"

namespace torvane {

std::string LevelTitle(int level) {
  return MainText(main_text::kLevel) + " " + std::to_string(level);
}

void ShowLevelTitle(Label& label) {
  label.SetText(LevelTitle(LevelDataManager::Instance().CurrentLevel()));
  MultiLanguage::SetFont(label);
}

}  // namespace torvane
