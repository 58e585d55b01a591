#pragma once

#include <string_view>

#include "frame/singleton.h"

namespace torvane {

class Skeleton;

/// The hedgehog beside the card table, who reacts to the play as he is told.
class Avatar : public MonoSingleton<Avatar> {
 public:
  void DoShowUp();
  /// Wakes him, now and then with a yawn.
  void DoIdle();
  /// Out of sight until the next DoShowUp.
  void DoInit();
  void DoFear1(bool isLoop);
  void DoFear2(bool isLoop);
  void DoNotMatch();
  void DoPointDown();
  void DoSad1();
  void DoSmile1(bool isLoop);
  void DoSmile2(bool isLoop);
  void DoSmile3(bool isLoop);
  /// Plays once either way, and he stays smiling.
  void DoSmile4(bool isLoop);
  void DoSleep(bool isLoop);

  void Bind(Binder& bind) override;
  void OnEnable() override { isSleeping = false; }

  bool isSleeping = false;

 private:
  void Play(std::string_view animation, bool isLoop);
  /// Loops the animation, or plays it once and loops `next` after that many seconds.
  void React(std::string_view animation, bool isLoop, float seconds, std::string_view next = "idle");

  Ref<Skeleton> sg;
  Ref<Skeleton> sg1;
};

}  // namespace torvane
