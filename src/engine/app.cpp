#include "engine/app.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/animated.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_output.h"
#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/layout/layout.h"
#include "engine/net/web_fetcher.h"
#include "engine/physics/physics_world.h"
#include "engine/platform_side.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/startup.h"
#include "engine/storage/settings_store.h"
#include "engine/time/frame_time.h"
#include "engine/ui/input.h"

namespace torvane {
namespace {

App* running = nullptr;

/// As many objects as a screen or a large panel holds.
constexpr int kManyObjects = 300;

}  // namespace

App::App(Services givenServices) : services(std::move(givenServices)), random(services.seed) {
  if (running) throw Error("an App is already running");
  running = this;
  View::Current().Resize(services.windowPixels);
  RunStartups();
}

App::~App() {
  Scene::Current().Clear();
  AppLocalBase::ResetAll();
  services.settings.Commit();
  running = nullptr;
}

App& App::Current() {
  if (!running) throw Error("no App is running");
  return *running;
}

void App::Launch(std::string_view sceneLayout) {
  Instantiate(sceneLayout, Scene::Current().Root());
  services.platform.OnLaunch();
}

void App::Step(float seconds) {
  Scene& scene = Scene::Current();
  BeginFrame(seconds);
  DeliverAnswers();
  services.web.Poll();
  Input::Current().Step();
  scene.RunStarts();
  StepPhysics();
  scene.RunFrameHooks();
  StepCalls();
  StepRoutines();
  StepTweens();
  StepAnimations();
  // Once more, so that nothing shown during this frame is drawn before its start has filled it in.
  scene.RunStarts();
  const int live = Object::LiveCount();
  scene.RunDestruction();
#ifdef __GLIBC__
  // The allocator keeps what is freed within its heap for what is allocated next, and gives it back only
  // from the heap's end. When a screen or a large panel has gone, most of its memory stays unused, so give
  // back every whole page of it.
  if (live - Object::LiveCount() >= kManyObjects) malloc_trim(0);
#endif
  scene.RunLayoutHooks();
  services.settings.CommitDue(seconds);
  // Apart from the commit, and counted in time rather than frames.
  services.settings.CopyWhenDue(seconds);
}

void App::StepPhysics() {
  for (physicsDebt += FrameTime(); physicsDebt + kTimeSlack >= kPhysicsStep; physicsDebt -= kPhysicsStep) {
    Scene::Current().RunPhysicsHooks();
    PhysicsWorld::Current().Step();
  }
}

void App::SetPaused(bool paused) {
  Scene::Current().RunPauseHooks(paused);
  services.sound.SetPaused(paused);
  services.settings.Commit();
}

void App::PostAnswer(std::string object, std::string handler, std::string argument) {
  answers.push_back({std::move(object), std::move(handler), std::move(argument)});
}

void App::DeliverAnswers() {
  for (const Answer& answer : std::exchange(answers, {})) {
    RunGuarded(
        [&] { Action::Resolve(Scene::Current().Find(answer.object), answer.handler, answer.argument)(); });
  }
}

SettingsStore& Settings() {
  return App::Current().GetServices().settings;
}

int RandomRange(int min, int max) {
  return App::Current().Randomness().Range(min, max);
}

float RandomRange(float min, float max) {
  return App::Current().Randomness().Range(min, max);
}

std::string AssetPath(std::string_view name) {
  return fmt::format("{}/{}", App::Current().GetServices().assetDir, name);
}

}  // namespace torvane
