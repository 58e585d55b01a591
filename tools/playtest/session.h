#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/program_settings.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/platform_side.h"
#include "engine/storage/settings_store.h"
#include "engine/time/date_time.h"

namespace torvane {

class Window;
struct Bitmap;

/// A platform side that takes notes, and passes each call on if there is one behind it.
class RecordingPlatform final : public PlatformSide {
 public:
  void OnLaunch() override {
    if (behind) behind->OnLaunch();
  }
  void Call(const PlatformCall& call) override {
    calls.push_back(call);
    if (behind) behind->Call(call);
  }
  void OpenUrl(const std::string& url) override {
    calls.push_back({"openUrl", {url}});
    if (behind) behind->OpenUrl(url);
  }

  std::vector<PlatformCall> calls;
  std::unique_ptr<PlatformSide> behind;
};

/// An empty data folder means a fresh temporary one. The choice of platform side is ignored.
struct SessionOptions : ProgramSettings {
  SessionOptions() : ProgramSettings(Shipped()) { windowPixels = {720, 1280}; }

  std::uint64_t seed = 1;
  std::string deviceLocale = "en_US";
};

/// The real game without a display, on a simulated clock.
class Session {
 public:
  static constexpr float kFrameTime = 1.0f / 60;

  explicit Session(SessionOptions options = {});
  virtual ~Session();

  /// Starts the app with an empty scene.
  void StartEmpty();
  void Launch();
  void Quit();
  bool IsRunning() const { return app != nullptr; }

  virtual void Frame();
  void Wait(float seconds);
  /// A press and a release, one frame each.
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void PressBack();
  void Resize(Vec2 pixels);
  /// Draws the current frame.
  Bitmap Capture();

  /// Throws for the exceptions that the engine has caught, and the sounds it missed, since the last call.
  void ThrowCaughtErrors();

  SettingsStore& Store() { return *store; }

  /// Changes take effect at the next launch.
  SessionOptions options;
  ManualClock clock;
  RecordingPlatform platform;
  RecordingSoundOutput sound;
  /// For what the script itself chooses; apart from the game's numbers.
  RandomSource random;

 private:
  std::string temporaryDir;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<WebFetcher> web;
  std::unique_ptr<App> app;
  std::unique_ptr<Window> window;
  unsigned launches = 0;
};

}  // namespace torvane
