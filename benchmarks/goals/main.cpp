#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "goal.h"

int main(int argc, char** argv) {
  using namespace torvane;
  const std::map<std::string, void (*)()> groups = {
      {"launch", MeasureLaunch},          {"minimised", MeasureMinimised}, {"screens", MeasureBusyScreens},
      {"openings", MeasureFirstOpenings}, {"memory", MeasureMemory},       {"growth", MeasureGrowth},
      {"drawing", MeasureDrawing},        {"saving", MeasureSaving},       {"sound", MeasureSound}};
  const bool shows = (argc == 4 || argc == 5) && std::string_view(argv[1]) == "show";
  // The screens of `drawing` whose names hold the word, alone.
  const bool someScreens = argc == 3 && std::string_view(argv[1]) == "drawing";
  if (!shows && !someScreens && (argc != 2 || !groups.contains(argv[1]))) {
    std::cerr << "usage: torvane_goals GROUP, one of:";
    for (const auto& [name, measure] : groups) std::cerr << ' ' << name;
    std::cerr << "; or torvane_goals drawing WORD\n";
    return 2;
  }
  // Sound is decoded and mixed as ever, whether or not the machine has a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  try {
    if (shows) {
      // A window of 720 x 1280 unless WIDTHxHEIGHT follows.
      const std::string_view size = argc == 5 ? argv[4] : "720x1280";
      ShowScreen(std::atoi(argv[2]), argv[3],
                 Vec2(std::atoi(size.data()), std::atoi(size.data() + size.find('x') + 1)));
    } else if (someScreens) {
      MeasureDrawing(argv[2]);
    } else {
      groups.at(argv[1])();
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "torvane_goals: " << error.what() << '\n';
    return 1;
  }
}
