#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace torvane {

class DeviceClock;
class PlatformSide;
class SettingsStore;
class SoundOutput;
class WebFetcher;

/// Everything that an App takes from the world outside. The same services and input give the same run.
struct Services {
  SettingsStore& settings;
  DeviceClock& clock;
  WebFetcher& web;
  SoundOutput& sound;
  PlatformSide& platform;
  std::uint64_t seed = 1;
  /// Where the baked assets are, and where the game may keep files.
  std::string assetDir;
  std::string dataDir;
  /// A locale name such as "pt_BR".
  std::string deviceLocale = "en_US";
  Vec2 windowPixels{720, 1280};
  /// What the level layouts and the farm tables are read with.
  std::string layoutKey;
  std::string farmKey;
};

/// One run of the game. There is at most one at a time; nothing but the saved settings outlives it.
class App {
 public:
  explicit App(Services services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Throws if none is running.
  static App& Current();

  /// Builds the scene from that layout and wakes it.
  void Launch(std::string_view sceneLayout);
  /// One frame, all but the drawing.
  void Step(float seconds);
  void SetPaused(bool paused);

  /// At the start of the next frame, calls that handler on the scene object of that name.
  void PostAnswer(std::string object, std::string handler, std::string argument);

  void RequestQuit() { quitRequested = true; }
  /// Plays on after a request to quit that has not been carried out.
  void CancelQuit() { quitRequested = false; }
  bool QuitRequested() const { return quitRequested; }

  const Services& GetServices() const { return services; }
  RandomSource& Randomness() { return random; }

 private:
  struct Answer {
    std::string object;
    std::string handler;
    std::string argument;
  };

  void DeliverAnswers();
  void StepPhysics();

  Services services;
  RandomSource random;
  std::vector<Answer> answers;
  double physicsDebt = 0;
  bool quitRequested = false;
};

/// The saved settings of the running App.
SettingsStore& Settings();

/// `min` to `max` - 1.
int RandomRange(int min, int max);
/// `min` to `max`, both included.
float RandomRange(float min, float max);

/// The path of a baked asset, such as "data/TaskData.xml".
std::string AssetPath(std::string_view name);

}  // namespace torvane
