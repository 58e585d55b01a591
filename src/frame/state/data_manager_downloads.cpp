#include <fmt/core.h>

#include "cardtable/rules/level_reader.h"
#include "engine/app.h"
#include "engine/net/fetch.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "localization/language_choice.h"

namespace torvane {

Routine DataManager::RequestAdSettings() {
  const GameLanguage language = SavedGameLanguage().value_or(GameLanguage::English);
  co_await Fetch(fmt::format("/ad/get_ad_config.php?package=143&lang={}", kLanguageCodes[Index(language)]));
  showFullAd = true;
  showFullAdLevel = 1;
  OnOnlineDataGet->Raise();
}

void DataManager::LoadMap() {
  StartRoutine(LoadMap(LevelDataManager::Instance().OpenLevelsCount()));
}

Routine DataManager::LoadMap(int index) {
  if (index < 1 || index > stageMax || mapData->contains(index)) co_return;
  const WebReply reply = co_await Fetch(fmt::format("/game_data/119/maps/{}.txt", LevelName(index)));
  // A download takes the place of the shipped layout, so an error page kept here would spoil the level.
  if (reply.Ok() && IsValidLevel(reply.body, App::Current().GetServices().layoutKey)) {
    mapData->emplace(index, reply.body);
  }
}

}  // namespace torvane
