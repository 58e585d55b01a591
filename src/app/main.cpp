#include <chrono>
#include <csignal>
#include <exception>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/environment.h"
#include "app/program_settings.h"
#include "app/save_notice.h"
#include "engine/app.h"
#include "engine/audio/mixer_sound_output.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/late_library.h"
#include "engine/layout/layout_library.h"
#include "engine/net/web_fetcher.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/view.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings_store.h"
#include "engine/time/date_time.h"
#include "engine/ui/draw_order.h"
#include "frame/state/data_manager.h"
#include "host/absent_platform.h"
#include "host/desktop_platform.h"
#include "host/host_dialog.h"
#include "localization/language_choice.h"

namespace torvane {
namespace {

void RunFrames(App& app, Window& window, MixerSoundOutput& sound) {
  using Clock = std::chrono::steady_clock;
  for (auto lastFrame = Clock::now(); !app.QuitRequested();) {
    window.PumpEvents();
    const auto now = Clock::now();
    app.Step(std::chrono::duration<float>(now - lastFrame).count());
    lastFrame = now;
    window.Draw();
    // The speakers wait until the title is shown.
    sound.Open();
    // They are in the log already.
    TakeCaughtErrors();
  }
}

void Play(const ProgramSettings& settings) {
  const std::string assetDir = FindAssetDir();
  const std::string dataDir = settings.dataDir.empty() ? DefaultDataDir() : settings.dataDir;
  // A save that cannot be used is told in the window, over a game that keeps nothing, and on standard error
  // once the player has closed it or when no window can open.
  std::optional<SaveUnusable> unusable;
  std::unique_ptr<SettingsStore> kept;
  try {
    kept = std::make_unique<SettingsStore>(dataDir, &DataManager::IsPlausibleSaved,
                                           DataManager::ClockKeyPrefixes());
  } catch (const SaveUnusable& trouble) {
    unusable = trouble;
    kept = std::make_unique<SettingsStore>();
    // A save that can still be read tells the language the player chose.
    const std::string key(kLanguageKey);
    if (const auto language = SaveFile::PeekText(dataDir, key)) kept->SetString(key, *language);
  }
  SettingsStore& store = *kept;
  std::optional<Window::Display> display;
  std::optional<Window> window;
  MixerSoundOutput sound(assetDir + "/sounds", MixerSoundOutput::Opening::later);
  SystemClock clock;
  const auto web = settings.MakeFetcher(clock);
  DesktopPlatform desktop(Window::CopyToClipboard);
  AbsentPlatform absent;
  // Nothing of the platform side is there to answer over a save that cannot be used.
  PlatformSide& platform =
      settings.platform == PlatformKind::desktop && !unusable ? static_cast<PlatformSide&>(desktop) : absent;

  // The game is built while the display connects and the window and its graphics driver start, which takes
  // about as long. Nothing that it builds touches the window; what depends on the window's size waits for
  // the display to tell it, and the window's own size is corrected at the first frame.
  std::promise<Vec2> sizeFound;
  const Vec2 askedSize = settings.windowPixels.x > 0 ? settings.windowPixels : kReferenceSize;
  std::jthread libraries;
  std::optional<App> app;
  std::exception_ptr failure;
  {
    const std::jthread builder([&, size = sizeFound.get_future()]() mutable {
      try {
        app.emplace(Services{.settings = store,
                             .clock = clock,
                             .web = *web,
                             .sound = sound,
                             .platform = platform,
                             .seed = std::random_device()(),
                             .assetDir = assetDir,
                             .dataDir = dataDir,
                             .deviceLocale = DeviceLocale(),
                             .windowPixels = askedSize,
                             .layoutKey = settings.layoutKey,
                             .farmKey = settings.farmKey});
        // Neither depends on the size.
        LayoutLibrary::Current();
        ArtCatalogue::Current();
        View::Current().Resize(size.get());
        app->Launch(unusable ? "SaveTrouble" : "Scene");
        if (unusable) SaveNotice::TellUnusable(*unusable);
        // The pictures that the title shows are unpacked meanwhile too.
        DrawList first;
        BuildDrawList(first);
        LoadAhead(first);
      } catch (...) {
        failure = std::current_exception();
      }
    });
    Vec2 windowSize;
    try {
      windowSize = display.emplace().WindowSize(settings.windowPixels);
    } catch (...) {
      sizeFound.set_exception(std::current_exception());
      if (unusable) throw *unusable;
      throw;
    }
    sizeFound.set_value(windowSize);
    try {
      window.emplace("Torvane", windowSize);
    } catch (...) {
      if (unusable) throw *unusable;
      throw;
    }
    // The libraries that the first frame does not need open while it is drawn: sooner, they would hold up
    // the display and the graphics driver, which open libraries of their own.
    libraries = LateLibrary::OpenAhead();
  }
  if (failure) std::rethrow_exception(failure);
  bool leaving = false;
  for (Ref<HostDialog> asking;;) {
    RunFrames(*app, *window, sound);
    if (unusable) throw *unusable;
    if (store.Commit()) return;
    // Closing the window again while asked, too, means leaving.
    if (leaving || asking) throw Error("the latest progress is lost: {}", store.CommitFailure());
    // The player hears of it before the window goes, and may play on until the disk has room.
    app->CancelQuit();
    asking = SaveNotice::AskBeforeLosing([&leaving] {
      leaving = true;
      App::Current().RequestQuit();
    });
  }
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  // A dropped connection or a file size limit is to fail one call, not to end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    torvane::ProgramSettings settings;
    if (!torvane::ReadProgramSettings(argc, argv, settings)) return 0;
    torvane::SetLogLevel(settings.logLevel);
    torvane::Play(settings);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "torvane: " << error.what() << '\n';
    return 1;
  }
}
