#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace torvane {

/// The tree of nodes, and the hooks that run over it.
class Scene {
 public:
  Scene();
  static Scene& Current();

  Node& Root() const { return *root; }
  /// The first node of that name, active or not. Throws if there is none.
  Node& Find(std::string_view name) const;

  // For the App.
  void RunStarts();
  void RunPhysicsHooks();
  void RunFrameHooks();
  void RunLayoutHooks();
  void RunPauseHooks(bool paused);
  void RunDestruction();
  /// Deletes every node without running a hook.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  struct HookList {
    Component::Hook hook;
    void (Component::*call)();
    std::vector<Ref<Component>> members;
  };

  struct Doomed {
    Ref<Node> node;
    double due;
  };

  void Enlist(Component& component);
  void DestroyLater(Node& node, float delay);
  static void Run(HookList& list, bool backwards);
  static void DestroyNow(Node& node);

  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> unstarted;
  HookList frameHooks{Component::kFrame, &Component::OnFrame};
  HookList physicsHooks{Component::kPhysics, &Component::OnPhysicsStep};
  HookList layoutHooks{Component::kLayout, &Component::OnLayout};
  std::vector<Doomed> doomed;
};

}  // namespace torvane
