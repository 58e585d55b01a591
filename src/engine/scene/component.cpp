/*
 * Moves a component through its states as its node and its own flag change, and makes components
 * by their registered names. Wake happens once, while UpdateLiveness compares `live` with what the
 * flags now ask for and runs a hook only on a difference.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace torvane {
namespace {

// Built on first use, since TORVANE_COMPONENT registers from static initialisers, whose order
// across source files is not fixed.
auto& Factories() {
  static std::map<std::string_view, Component* (*)()> factories;
  return factories;
}

}  // namespace

void Component::SetActive(bool active) {
  node->SetActive(active);
}

bool Component::ActiveSelf() const {
  return node->ActiveSelf();
}

bool Component::IsActive() const {
  return node && node->IsActive();
}

void Component::SetEnabled(bool value) {
  enabled = value;
  UpdateLiveness();
}

void Component::Wake() {
  if (awake || !IsActive()) return;
  // Set before the hook, so that a call back into Wake from OnWake does nothing.
  awake = true;
  RunGuarded([this] { OnWake(); });
}

void Component::UpdateLiveness() {
  if (live == (awake && enabled && IsActive())) return;
  live = !live;
  if (live) Scene::Current().Enlist(*this);
  RunGuarded([this] { live ? OnEnable() : OnDisable(); });
}

bool Component::Register(std::string_view typeName, Component* (*make)()) {
  if (!Factories().emplace(typeName, make).second) throw Error("two components are called {}", typeName);
  return true;
}

bool Component::IsRegistered(std::string_view typeName) {
  return Factories().contains(typeName);
}

std::unique_ptr<Component> Component::Make(std::string_view typeName) {
  const auto factory = Factories().find(typeName);
  if (factory == Factories().end()) throw Error("unknown component {}", typeName);
  std::unique_ptr<Component> component(factory->second());
  // Views the registered name and not the caller's text, which may be gone sooner.
  component->typeName = factory->first;
  return component;
}

}  // namespace torvane
