/*
 * Drives the game with random input until the requested time has passed, and throws as soon as the
 * game looks broken. Each round collects what can be tapped now, performs one random action, lets
 * frames pass, and then looks for caught errors, failing aids and a negative coin count. Aids
 * registered through MonkeyAid add targets and checks to every round. The times of the last choice
 * and the last useful Back carry the soft-lock test from one round to the next.
 */
#include "playtest/monkey.h"

#include "engine/scene/view.h"
#include "engine/time/frame_time.h"
#include "frame/state/data_manager.h"
#include "playtest/command.h"
#include "playtest/reach.h"
#include "playtest/session.h"

namespace torvane {
namespace {

// In seconds. Act forces Back after half of this, so several attempts fit in before Look gives up.
constexpr double kSoftLockTime = 10;
constexpr int kWatchSeconds = 35;
constexpr int kProductCount = 30;

struct Aid {
  std::vector<Vec2> (*targets)();
  void (*check)();
};

// A function-local static exists from its first use, so MonkeyAid objects in other files can
// register whatever the order of static initialisation.
std::vector<Aid>& Aids() {
  static std::vector<Aid> aids;
  return aids;
}

class Monkey {
 public:
  explicit Monkey(Session& session) : session(session), random(session.random) {}

  void Run(float seconds) {
    // The end is tested between rounds only, so a round that begins just before it, such as a long
    // Watch, runs past it.
    for (const double end = RunTime() + seconds; RunTime() < end;) {
      Look();
      Act();
      session.Wait(Chance(15) ? random.Range(0.5f, 3.0f) : random.Range(0.0f, 0.4f));
      session.ThrowCaughtErrors();
      for (const Aid& aid : Aids()) aid.check();
      if (DataManager::GetGoldCount() < 0) throw Error("the coin count is negative");
      // Nobody reads these during a long run.
      session.sound.played.clear();
      session.platform.calls.clear();
    }
  }

 private:
  bool Chance(int percent) { return random.Range(0, 100) < percent; }
  Vec2 Anywhere() {
    return View::Current().Pixels() * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
  }
  template <class List>
  auto Any(const List& list) {
    // The upper bound is exclusive, which makes this a valid index; the list must not be empty.
    return list[random.Range(0, static_cast<int>(std::size(list)))];
  }

  void Look() {
    buttons.clear();
    others.clear();
    for (const ReachableButton& button : ReachableButtons()) buttons.push_back(button.pixel);
    for (const Aid& aid : Aids()) std::ranges::copy(aid.targets(), std::back_inserter(others));
    if (!buttons.empty() || !others.empty()) lastChoice = RunTime();
    // A Back key that does something counts, but not for ever: it can always open and close the settings.
    if (RunTime() - std::max(lastChoice, lastBack) > kSoftLockTime ||
        RunTime() - lastChoice > 3 * kSoftLockTime) {
      throw Error("soft-lock at {:.0f} s with panels {}", RunTime(), RunCommand(session, "print panels"));
    }
  }

  Vec2 Target() {
    // With both kinds present, 85% of the targets are others, 1.5% are anywhere and 13.5% are
    // buttons.
    if (!others.empty() && (buttons.empty() || Chance(85))) return Any(others);
    return buttons.empty() || Chance(10) ? Anywhere() : Any(buttons);
  }

  void Act() {
    // One roll splits the actions: 0 to 2 is Back, 3 and 4 a platform answer, 5 to 10 a drag, 11
    // to 22 a double tap, and the rest a single tap.
    const int roll = random.Range(0, 100);
    // Now and then it only watches, so that sequences also get to run to their end undisturbed.
    if (random.Range(0, 400) == 0) return Watch();
    if (roll < 3 || RunTime() - std::max(lastChoice, lastBack) > kSoftLockTime / 2) return PressBack();
    if (roll < 5) return AnswerAsPlatform();
    const Vec2 target = Target();
    if (roll < 11) {
      const Vec2 end = Anywhere();
      return session.Drag(target, end, random.Range(0.05f, 0.6f));
    }
    session.Tap(target);
    if (roll < 23) session.Tap(target);
  }

  void PressBack() {
    const std::string before = RunCommand(session, "print panels");
    session.PressBack();
    // Only a change in the open panels counts as an effect, and it must show within the one frame
    // that PressBack runs.
    if (RunCommand(session, "print panels") != before) lastBack = RunTime();
  }

  void Watch() {
    for (int second = 0; second < kWatchSeconds; ++second) {
      session.Wait(1);
      for (const Aid& aid : Aids()) aid.check();
    }
    // Watching outlasts both soft-lock limits, 35 s against 10 and 30, so without this the next
    // Look could throw for time spent idle on purpose.
    lastChoice = RunTime();
  }

  void AnswerAsPlatform() {
    constexpr const char* kAnswers[] = {
        "NotifyVideoReady", "NotifyVideoWatched",    "NotifyVideoWatched", "NotifyShareCompleted",
        "NotifyItemBought", "NotifyOfferwallStatus", "NotifyShowOurBigAd", "NotifyOfferwallCoinsGot"};
    // The random numbers run from -1 to 31, so some lie outside 0 to kProductCount.
    const std::string argument = Chance(40) ? "1" : std::to_string(random.Range(-1, kProductCount + 2));
    App::Current().PostAnswer("SystemNotify", Any(kAnswers), argument);
    session.Frame();
  }

  Session& session;
  RandomSource& random;
  std::vector<Vec2> buttons;
  std::vector<Vec2> others;
  double lastChoice = RunTime();
  double lastBack = 0;
};

void RunMonkey(Session& session, const Arguments& arguments) {
  App::Current();
  Monkey(session).Run(arguments.At<float>(0));
}

const Command kCommand("monkey", RunMonkey);

}  // namespace

MonkeyAid::MonkeyAid(std::vector<Vec2> (*targets)(), void (*check)()) {
  Aids().push_back({targets, check});
}

}  // namespace torvane
