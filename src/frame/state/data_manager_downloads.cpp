#include <fmt/core.h>

#include "cardtable/rules/level_reader.h"
#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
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
  if (!reply.Ok()) co_return;
  // A download takes the place of the shipped layout, so an error page or a board that no level of the game
  // resembles would spoil the level.
  try {
    ReadDownloadedLevel(reply.body, App::Current().GetServices().layoutKey);
    mapData->emplace(index, reply.body);
  } catch (const Error& error) {
    LogWarning("The download of level {} is not used, and the level keeps its own layout: {}", index,
               error.what());
  }
}

}  // namespace torvane
