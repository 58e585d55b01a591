/*
 * Runs the app frame by frame on a manual clock and turns gestures into pointer events with frames
 * between them. Time passes only in Frame, which Wait and the gestures call. The store belongs to
 * the session and is handed to each App, so Quit and a new Launch carry on from the saved data.
 */
#include "playtest/session.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/environment.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/net/web_fetcher.h"
#include "engine/render/window.h"
#include "engine/scene/view.h"
#include "engine/ui/input.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

/// A fetch from a real server gets this much real time in each simulated frame.
constexpr std::chrono::milliseconds kFetchPatience{2};

std::string MakeTemporaryDir() {
  // mkdtemp overwrites the six X characters in place, so the path must be a writable string.
  std::string path = fs::temp_directory_path() / "torvane-XXXXXX";
  if (!mkdtemp(path.data())) throw Error("{}: cannot be made", path);
  return path;
}

}  // namespace

// Inverting the seed keeps the script's random source from starting on the same seed as the game.
Session::Session(SessionOptions givenOptions)
    : options(std::move(givenOptions)), sound(FindAssetDir() + "/sounds"), random(~options.seed) {
  // temporaryDir stays empty when the caller names a folder, and so the destructor deletes only a
  // folder made here.
  if (options.dataDir.empty()) options.dataDir = temporaryDir = MakeTemporaryDir();
  store = std::make_unique<SettingsStore>(options.dataDir, &DataManager::IsPlausibleSaved,
                                          DataManager::ClockKeyPrefixes());
}

Session::~Session() {
  // The app was given the store, so it goes first; the store goes before its folder is removed.
  app.reset();
  store->Commit();
  store.reset();
  std::error_code ignored;
  if (!temporaryDir.empty()) fs::remove_all(temporaryDir, ignored);
}

void Session::StartEmpty() {
  if (app) throw Error("the app is already running");
  web = options.MakeFetcher(clock);
  // The launch count goes into the upper half of the seed: with seed 1 the first start gets 1 and
  // the second 4294967297. Restarts thus differ, yet can be repeated.
  app = std::make_unique<App>(Services{.settings = *store,
                                       .clock = clock,
                                       .web = *web,
                                       .sound = sound,
                                       .platform = platform,
                                       .seed = options.seed + (std::uint64_t{launches++} << 32),
                                       .assetDir = FindAssetDir(),
                                       .dataDir = options.dataDir,
                                       .deviceLocale = options.deviceLocale,
                                       .windowPixels = options.windowPixels,
                                       .layoutKey = options.layoutKey,
                                       .farmKey = options.farmKey});
}

void Session::Launch() {
  StartEmpty();
  app->Launch("Scene");
  Frame();
}

void Session::Quit() {
  if (!app) throw Error("no App is running");
  app.reset();
  // The next launch must see only what reached the disk.
  store.reset();
  // The old store is already gone here; assigning without the reset would open the new one on the
  // same folder while the old one still existed.
  store = std::make_unique<SettingsStore>(options.dataDir, &DataManager::IsPlausibleSaved,
                                          DataManager::ClockKeyPrefixes());
}

void Session::Frame() {
  App& running = App::Current();
  clock.Advance(1.0 / 60);
  running.Step(kFrameTime);
  // Real time is spent only while a fetch is pending; otherwise frames run as fast as they can.
  if (web->Busy()) std::this_thread::sleep_for(kFetchPatience);
}

void Session::Wait(float seconds) {
  // Rounds to whole frames: 0.5 s gives 30, and less than half a frame gives none.
  for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) Frame();
}

void Session::Tap(Vec2 pixel) {
  Drag(pixel, pixel, 0);
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  App::Current();
  Input::Current().PointerDown(0, from);
  Frame();
  // A drag of 0.1 s makes 6 moves, 8 frames with press and release. A tap has no steps, so the
  // loop and its division are skipped.
  const long steps = std::lround(seconds / kFrameTime);
  for (long step = 1; step <= steps; ++step) {
    Input::Current().PointerMove(0, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Frame();
  }
  Input::Current().PointerUp(0, to);
  Frame();
}

void Session::PressBack() {
  App::Current();
  Input::Current().BackKey();
  Frame();
}

void Session::Resize(Vec2 pixels) {
  options.windowPixels = pixels;
  if (app) View::Current().Resize(pixels);
}

Bitmap Session::Capture() {
  if (!IsRunning()) throw Error("the app is not running");
  const Vec2 pixels = View::Current().Pixels();
  // The window is kept between captures and remade only when the view's size has changed.
  if (window && window->Pixels() != pixels) window.reset();
  if (!window) window = std::make_unique<Window>(pixels);
  return window->Capture();
}

void Session::ThrowCaughtErrors() {
  const auto errors = TakeCaughtErrors();
  // Both records are emptied before anything is thrown, so the next call does not report old
  // entries. Only the first entry is named, and errors go before sounds.
  const auto missing = std::exchange(sound.missing, {});
  if (!errors.empty()) throw Error("{}", errors[0]);
  if (!missing.empty()) throw Error("there is no sound {}", missing[0]);
}

}  // namespace torvane
