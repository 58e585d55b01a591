#pragma once

#include "frame/singleton.h"

namespace torvane {

class LevelDataManager;

/// Sits on the farm side of the home screen and holds the level progress.
class MapFarm : public MonoSingleton<MapFarm> {
 public:
  void OnEnable() override;

  LevelDataManager* levelManagar = nullptr;
};

}  // namespace torvane
