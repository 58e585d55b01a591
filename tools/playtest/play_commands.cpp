// Commands that do what a player, the device or the platform side does.

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "host/desktop_platform.h"
#include "playtest/command.h"
#include "playtest/reach.h"
#include "playtest/session.h"

namespace torvane {
namespace {

// Takes two arguments in a row, so a drag reads its start from 0 and 1, its end from 2 and 3, and
// its duration from 4.
Vec2 PixelAt(const Arguments& arguments, size_t index) {
  return {arguments.At<float>(index), arguments.At<float>(index + 1)};
}

// Exactly one argument is a button's name or handler; otherwise the first two are a pixel, as in
// "tap 360 640".
Vec2 TapPlace(const Arguments& arguments) {
  if (arguments.Count() != 1) return PixelAt(arguments, 0);
  auto buttons = ReachableButtons();
  std::erase_if(buttons, [&](const ReachableButton& button) { return !button.IsCalled(arguments.At(0)); });
  if (buttons.empty()) throw Error("no reachable button is called {}", arguments.At(0));
  // The list runs from back to front, so of several buttons with this name the foremost is taken.
  return buttons.back().pixel;
}

void Launch(Session& session, const Arguments&) {
  session.Launch();
}

void Quit(Session& session, const Arguments&) {
  session.Quit();
}

void Wait(Session& session, const Arguments& arguments) {
  session.Wait(arguments.At<float>(0));
}

void Tap(Session& session, const Arguments& arguments) {
  session.Tap(TapPlace(arguments));
}

void DoubleTap(Session& session, const Arguments& arguments) {
  // Looked up once, so the second tap hits the same pixel even if the first has moved or closed
  // the button.
  const Vec2 place = TapPlace(arguments);
  session.Tap(place);
  session.Tap(place);
}

void Drag(Session& session, const Arguments& arguments) {
  session.Drag(PixelAt(arguments, 0), PixelAt(arguments, 2), arguments.At<float>(4));
}

void Wheel(Session& session, const Arguments& arguments) {
  Input::Current().Wheel(PixelAt(arguments, 0), arguments.At<float>(2));
  session.Frame();
}

void Back(Session& session, const Arguments&) {
  session.PressBack();
}

void Notify(Session& session, const Arguments& arguments) {
  App::Current().PostAnswer("SystemNotify", arguments.At(0), arguments.From(1));
  session.Frame();
}

void Desktop(Session& session, const Arguments&) {
  // The session owns the platform that holds this callback, so the captured reference stays valid.
  // Copied text is noted among the platform calls, where "print platform" shows it.
  session.platform.behind = std::make_unique<DesktopPlatform>([&session](const std::string& text) {
    session.platform.calls.push_back({"clipboard", {text}});
    return true;
  });
}

void Clock(Session& session, const Arguments& arguments) {
  const std::string first = arguments.At(0);
  // A leading sign means an offset in seconds from the clock's present time; anything else is read
  // as a date and time made of all the arguments.
  if (first.starts_with('+') || first.starts_with('-')) {
    const auto seconds = ParseNumber<double>(first);
    if (!seconds) throw Error("\"{}\" is not a number of seconds", first);
    return session.clock.Advance(*seconds);
  }
  const auto moment = DateTime::Parse(arguments.From(0));
  if (!moment) throw Error("\"{}\" is not a date and time", arguments.From(0));
  session.clock.Set(*moment);
}

// Works before a launch too: the session stores the size and touches the view only while the app
// runs.
void Resize(Session& session, const Arguments& arguments) {
  session.Resize(PixelAt(arguments, 0));
}

const Command kCommands[] = {
    {"launch", Launch},       {"quit", Quit},       {"wait", Wait},   {"tap", Tap},
    {"doubletap", DoubleTap}, {"drag", Drag},       {"wheel", Wheel}, {"key back", Back},
    {"notify", Notify},       {"desktop", Desktop}, {"clock", Clock}, {"resize", Resize},
};

}  // namespace
}  // namespace torvane
