#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

class PointerTarget;

/// A finger, or the mouse while its button is held. Positions are in pixels.
struct Touch {
  int id = 0;
  Vec2 position{0};
  Vec2 start{0};
  /// Movement during this frame.
  Vec2 delta{0};
  bool began = false;
  /// It stays in the list for the frame in which it lifts.
  bool ended = false;
};

/// The pointer and the Back key: fed by the window, polled by the game, and handed on to buttons.
class Input {
 public:
  static Input& Current();

  // From the window. They take effect in the next frame; a press always lasts for at least one.
  void PointerDown(int id, Vec2 pixel) { events.push_back({Event::Down, id, pixel}); }
  void PointerMove(int id, Vec2 pixel) { events.push_back({Event::Move, id, pixel}); }
  void PointerUp(int id, Vec2 pixel) { events.push_back({Event::Up, id, pixel}); }
  /// Positive notches scroll toward the top of a list.
  void Wheel(Vec2 pixel, float notches) { events.push_back({Event::Wheel, 0, pixel, notches}); }
  void BackKey() { events.push_back({Event::Back}); }

  // Raw polls, of the finger that owns the press. The interface switch does not affect them.
  bool WentDown() const { return !modal && Primary() && Primary()->began; }
  bool IsDown() const { return !modal && Primary() && !Primary()->ended; }
  bool WentUp() const { return Primary() && Primary()->ended; }
  Vec2 PointerWorld() const;
  const std::vector<Touch>& Touches() const { return touches; }
  bool BackWentDown() const { return back; }

  /// The one switch for all buttons and scroll views.
  void SetInterfaceEnabled(bool value) { interfaceEnabled = value; }
  bool InterfaceEnabled() const { return interfaceEnabled; }

  /// While `owner` exists, no poll reports a new press, the Back key goes to `onBack` alone, and buttons
  /// work whatever the switch says. The owner must cover the screen.
  void SetModal(Ref<Object> owner, std::function<void()> onBack) {
    modal = owner;
    modalBack = std::move(onBack);
  }

  /// For the App.
  void Step();

 private:
  struct Event {
    enum Kind { Down, Move, Up, Wheel, Back } kind;
    int id = 0;
    Vec2 pixel{0};
    float notches = 0;
  };

  const Touch* Primary() const;
  /// False if the event has to wait for the next frame.
  bool Apply(const Event& event);
  void Press();
  void Drag(const Touch& touch);
  void Release();
  void Scroll(Vec2 pixel, float notches);

  std::deque<Event> events;
  std::vector<Touch> touches;
  int primaryId = 0;
  bool hasPrimary = false;
  Vec2 pointer{0};
  bool back = false;
  bool interfaceEnabled = true;
  Ref<Object> modal;
  std::function<void()> modalBack;
  Ref<PointerTarget> pressed;
  Ref<PointerTarget> draggable;
  bool dragging = false;
};

/// The interface switch as a scene object: input is on while this is active and enabled.
class InputSwitch : public Component {
 public:
  void OnEnable() override { Input::Current().SetInterfaceEnabled(true); }
  void OnDisable() override { Input::Current().SetInterfaceEnabled(false); }
};

}  // namespace torvane
