/*
 * Fetches the LevelDataManager singleton anew each time the component is enabled.
 */
#include "levels/legacy/map_farm.h"

#include "levels/level_data_manager.h"

namespace torvane {

TORVANE_COMPONENT(MapFarm);

void MapFarm::OnEnable() {
  levelManagar = &LevelDataManager::Instance();
}

}  // namespace torvane
