/*
 * Maps a booster to its sprite and its localized name, both by position in the enum, so a
 * reordering must be matched here.
 */
#include "economy/tools/booster_type.h"

#include <array>

#include "localization/multi_language.h"

namespace torvane {

std::string_view ToolSprite(BoosterType type) {
  static constexpr std::array<std::string_view, Index(BoosterType::Count)> kSprites = {
      "tool_joker",   "tool_wand",   "tool_plus_five", "tool_face_up",
      "tool_foresee", "tool_shears", "tool_fireworks", "tool_undo"};
  // Count is not a booster: its index, 8, is past the end and at() throws.
  return kSprites.at(Index(type));
}

std::string ToolName(BoosterType type) {
  constexpr int kFirstNameId = 170;
  // Names have consecutive ids, so Undo, at index 7, reads 177.
  return MultiLanguage::GetLanguageStringById(kFirstNameId + Index(type));
}

}  // namespace torvane
