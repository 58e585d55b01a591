/*
 * Owns the root of the tree and calls the hooks of its components. A component that goes live is
 * enlisted for its start and for the hook lists; frame, physics and layout hooks reach it only
 * once RunStarts has started it. Lists hold references that turn null when their object is
 * deleted, so entries are checked at use and cleared out afterwards.
 */
#include "engine/scene/scene.h"

#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/time/frame_time.h"

namespace torvane {

Scene::Scene() {
  Clear();
}

Scene& Scene::Current() {
  static AppLocal<Scene> scene;
  return *scene;
}

void Scene::Clear() {
  // Deletes the old tree without running OnDisable or OnDestroy.
  root.reset(new Node(nullptr, "Root", true));
}

Node& Scene::Find(std::string_view name) const {
  if (Node* node = root->FindBelow(name)) return *node;
  throw Error("the scene has no object called {}", name);
}

void Scene::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(component);
  for (HookList* list : {&frameHooks, &physicsHooks, &layoutHooks}) {
    // Skips lists the component is in or has no hook for: with `listedHooks` 1 and `unusedHooks`
    // 4, only the physics list takes it.
    if ((component.listedHooks | component.unusedHooks) & list->hook) continue;
    component.listedHooks |= list->hook;
    list->members.emplace_back(component);
  }
}

void Scene::RunStarts() {
  while (!unstarted.empty()) {
    // The list is emptied first, since an OnStart may enlist more; the outer loop starts those in
    // the same call.
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      // One that is no longer live is dropped here and enlisted again when it next goes live.
      if (!component || !component->live || component->started) continue;
      component->started = true;
      RunGuarded([&] { component->OnStart(); });
    }
  }
}

void Scene::Run(HookList& list, bool backwards) {
  // The count is fixed beforehand, so components enlisted by a hook wait for the next run. Indices
  // stay good when the vector grows.
  for (size_t i = 0, count = list.members.size(); i < count; ++i) {
    Component* component = list.members[backwards ? count - 1 - i : i].Get();
    if (component && component->live && component->started) RunGuarded([&] { (component->*list.call)(); });
  }
  std::erase_if(list.members, [&](const Ref<Component>& component) {
    if (component && component->live && !(component->unusedHooks & list.hook)) return false;
    // Clearing the bit lets Enlist add the component again; without it, one disabled and enabled
    // later would get no more calls.
    if (component) component->listedHooks &= ~list.hook;
    return true;
  });
}

void Scene::RunPhysicsHooks() {
  Run(physicsHooks, false);
}

void Scene::RunFrameHooks() {
  Run(frameHooks, false);
}

void Scene::RunLayoutHooks() {
  // Backwards, so that an inner row has its size before the row around it measures it.
  Run(layoutHooks, true);
}

void Scene::RunPauseHooks(bool paused) {
  for (Component* component : root->GetAllBelow<Component>()) {
    if (component->live) RunGuarded([&] { component->OnAppPause(paused); });
  }
}

void Scene::DestroyLater(Node& node, float delay) {
  doomed.push_back({node, RunTime() + delay});
}

void Scene::RunDestruction() {
  // The size is read anew each time, as hooks run by DestroyNow may doom further nodes; those
  // already due go in this same pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].node && doomed[i].due <= RunTime() + kTimeSlack) DestroyNow(*doomed[i].node);
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.node; });
}

void Scene::DestroyNow(Node& node) {
  // Comes first, so that OnDisable runs before OnDestroy and while the subtree is still whole.
  node.SetActive(false);
  for (Component* component : node.GetAllBelow<Component>()) {
    if (component->awake) RunGuarded([&] { component->OnDestroy(); });
  }
  std::erase(node.parent->children, &node);
  delete &node;
}

}  // namespace torvane
