#include "cardscreen/panels/level_title.h"

#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "localization/multi_language.h"

namespace torvane {

std::string LevelTitle(int level) {
  constexpr int kLevelText = 89;
  return MainText(kLevelText) + " " + std::to_string(level);
}

void ShowLevelTitle(Label& label) {
  label.SetText(LevelTitle(LevelDataManager::Instance().CurrentLevel()));
  MultiLanguage::SetFont(label);
}

}  // namespace torvane
