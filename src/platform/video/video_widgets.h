#pragma once

#include "frame/singleton.h"

namespace torvane {

class Animator;
class Image;
class Label;

/// Refreshes when it is enabled, and at every report on videos until it is disabled.
class VideoListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void RefreshContent() = 0;
};

/// Makes the button on its node grey and deaf while no video is ready.
class VideoButton : public VideoListener {
 public:
  void Bind(Binder& bind) override;
  void RefreshContent() override;

 private:
  /// The gleam of a ready button.
  Ref<Node> materialFlowLight;
};

/// Keeps a video offer from beginners.
class VideoItem : public VideoListener {
 public:
  void Bind(Binder& bind) override;
  void RefreshContent() override;

 private:
  Ref<Node> objContent;
};

/// A caption that reads "Watch" or "Loading...".
class ButtonWatch : public VideoListener {
 public:
  void Bind(Binder& bind) override;
  void RefreshContent() override;

 private:
  Ref<Label> textContent;
  Ref<Animator> animator;
};

/// A video button with three faces. A missing video counts as loading for the first seconds only.
class VideoStatus : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

 private:
  void RefreshContent();

  Ref<Node> objReady;
  Ref<Node> objNotReady;
  Ref<Node> objLoading;
  float loadingTime = 10;
};

/// Shows how many of the day's free-coins videos have been watched, and the joker that the last one pays.
class DailyVideoMeter : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }
  void RefreshContent();

 private:
  Ref<Label> countText;
  Ref<Image> slider;
  Ref<Node> imgJoker;
};

/// The home screen's way to the free coins and boosters.
class EnterVideo : public DailyVideoMeter {
 public:
  void Bind(Binder& bind) override;
  void Enter();
};

/// The card table's offer to double the level's seeds for a video.
class DoubleSeed : public MonoSingleton<DoubleSeed> {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }
  void Button();

 private:
  void RefreshContent();

  Ref<Node> slot;
  Ref<Node> objWatched;
};

}  // namespace torvane
