// Commands that set up a save and check what came of it.

#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

// In seconds of waiting, which makes about 600 looks at the given step.
constexpr float kLongestAwait = 60;
constexpr float kAwaitStep = 0.1f;

void Set(Session& session, const Arguments& arguments) {
  const std::string key = arguments.At(0);
  const std::string type = arguments.At(1);
  if (type == "int") return session.Store().SetInt(key, arguments.At<int>(2));
  if (type == "float") return session.Store().SetFloat(key, arguments.At<float>(2));
  if (type == "string") return session.Store().SetString(key, arguments.From(2));
  if (type != "moment") throw Error("\"{}\" is not int, float, string or moment", type);
  // A moment is given in seconds from the session's present: 3600 saves the time one hour ahead,
  // as text.
  session.Store().SetString(key, session.clock.Now().AddSeconds(arguments.At<int>(2)).TicksText());
}

const SettingsStore::Value& Saved(Session& session, const std::string& key) {
  const auto found = session.Store().All().find(key);
  if (found == session.Store().All().end()) throw Error("{} is not saved", key);
  return found->second;
}

// The saved value's own type decides how the expected text is parsed, so the script does not name
// it. Text that does not parse as that type cannot match.
void Expect(Session& session, const Arguments& arguments) {
  std::visit(
      [&]<class T>(const T& value) {
        if (value != Parsed<T>(arguments.From(1)))
          throw Error("{} is {}, not {}", arguments.At(0), value, arguments.From(1));
      },
      Saved(session, arguments.At(0)));
}

void ExpectBetween(Session& session, const Arguments& arguments) {
  const int value = session.Store().GetInt(arguments.At(0));
  // Both ends are allowed: limits 3 and 7 accept 3 and 7.
  if (value < arguments.At<int>(1) || value > arguments.At<int>(2))
    throw Error("{} is {}", arguments.At(0), value);
}

// Goes through the command table, so `sees table gold` searches the output of `print table`.
std::string Printed(Session& session, const Arguments& arguments) {
  return RunCommand(session, "print " + arguments.At(0));
}

bool Holds(const std::string& printed, const Arguments& arguments) {
  // A plain search for text: 1 is also found in 12.
  return printed.find(arguments.From(1)) != std::string::npos;
}

void Sees(Session& session, const Arguments& arguments) {
  const std::string printed = Printed(session, arguments);
  if (!Holds(printed, arguments)) throw Error("{} is not in {}", arguments.From(1), printed);
}

void Lacks(Session& session, const Arguments& arguments) {
  const std::string printed = Printed(session, arguments);
  if (Holds(printed, arguments)) throw Error("{} is in {}", arguments.From(1), printed);
}

// Looks before it waits, so a text that is already there costs no time.
void Await(Session& session, const Arguments& arguments) {
  for (float waited = 0; waited < kLongestAwait; waited += kAwaitStep) {
    if (Holds(Printed(session, arguments), arguments)) return;
    session.Wait(kAwaitStep);
  }
  // The last look either finds the text after all or throws the error that shows what was printed
  // instead.
  Sees(session, arguments);
}

// Building the array is what registers the commands; nothing reads it afterwards.
const Command kCommands[] = {{"set", Set},   {"expect", Expect}, {"between", ExpectBetween},
                             {"sees", Sees}, {"lacks", Lacks},   {"await", Await}};

}  // namespace
}  // namespace torvane
