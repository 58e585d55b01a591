#pragma once

#include "frame/singleton.h"

namespace torvane {

/// Holds the scene's one interface input switch.
class Event : public MonoSingleton<Event> {
 public:
  void Bind(Binder& bind) override;

  Ref<Node> eventSystem;
};

}  // namespace torvane
