/*
 * Turns the handler text of a layout into an Action, and keeps the tables of fields and handlers
 * that a component fills in through its Bind. Resolve makes a short-lived Binder for a component,
 * looks up the handler and has its maker parse the argument, so a bad argument fails at resolving
 * and not at the later call. The resulting call points at the component and not at the Binder, and
 * the Action's owner decides whether it may still run.
 */
#include "engine/scene/binder.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace torvane {
namespace {

// Gives an empty function if the component has no such handler, which Resolve takes as a sign to
// look further.
std::function<void()> MakeCall(Component& component, std::string_view handler, std::string_view argument) {
  const Binder binder(component);
  const Binder::CallMaker* maker = binder.FindHandler(handler);
  return maker ? (*maker)(argument) : nullptr;
}

// Matches the name the component was made by, active or not, and takes the first in scene order.
// One added from code has an empty name, so its class name does not find it.
Component& FindInScene(std::string_view typeName) {
  for (Component* component : Scene::Current().Root().GetAllBelow<Component>()) {
    if (component->TypeName() == typeName) return *component;
  }
  throw Error("the scene has no {}", typeName);
}

}  // namespace

Action Action::Resolve(Node& node, std::string_view text) {
  text = Trim(text);
  const size_t open = text.find('(');
  if (open == text.npos) return Resolve(node, text, {});
  if (!text.ends_with(')')) throw Error("\"{}\" lacks its closing bracket", text);
  // For `Buy(3)`, `open` is 3 and the size 6, so the argument starts at 4 and is 6 - 3 - 2 = 1
  // character long.
  return Resolve(node, text.substr(0, open), text.substr(open + 1, text.size() - open - 2));
}

Action Action::Resolve(Node& node, std::string_view handler, std::string_view argument) {
  Action action;
  if (const size_t dot = handler.find('.'); dot != handler.npos) {
    // The component may not exist yet, so the names are checked on a spare one and looked up at each call.
    const std::string typeName(handler.substr(0, dot));
    action.handler = handler.substr(dot + 1);
    // The node that names the handler is the owner here, since the target is looked up anew at
    // each call.
    action.owner = node.Life();
    action.call = [typeName, name = action.handler, text = std::string(argument)] {
      MakeCall(FindInScene(typeName), name, text)();
    };
    // The call made on the spare component is only tested for being there and goes with it; the
    // one kept is `action.call`.
    if (MakeCall(*Component::Make(typeName), action.handler, argument)) return action;
  }
  action.handler = handler;
  for (const Node* holder = &node; holder; holder = holder->Parent()) {
    for (const auto& component : holder->Components()) {
      // The call holds a bare pointer to this component, so the Action must follow the component's
      // life and not the node's.
      action.owner = component->Life();
      action.call = MakeCall(*component, handler, argument);
      if (action.call) return action;
    }
  }
  throw Error("unknown handler {}", handler);
}

Binder::Binder(Component& component) : component(component) {
  component.Bind(*this);
}

Binder& Binder::Field(std::string_view name, std::vector<Action>& actions) {
  Add(name, &actions).holdsActions = true;
  return *this;
}

// `Next` and `Next()` both arrive with an empty argument and pass.
Binder& Binder::Handler(std::string_view name, std::function<void()> call) {
  return AddHandler(name, [name, call = std::move(call)](std::string_view argument) {
    if (!argument.empty()) throw Error("the handler {} takes no argument", name);
    return call;
  });
}

Binder::FieldInfo* Binder::FindField(std::string_view name) {
  const auto found =
      std::find_if(fields.rbegin(), fields.rend(), [name](const auto& f) { return f.name == name; });
  return found == fields.rend() ? nullptr : &*found;
}

const Binder::CallMaker* Binder::FindHandler(std::string_view name) const {
  const auto found =
      std::find_if(handlers.rbegin(), handlers.rend(), [name](const auto& h) { return h.first == name; });
  return found == handlers.rend() ? nullptr : &found->second;
}

// The reference lasts only until the next Add, which may move the vector, so callers fill in the
// entry at once. The name is not copied and must outlive the Binder.
Binder::FieldInfo& Binder::Add(std::string_view name, void* target) {
  return fields.emplace_back(FieldInfo{.name = name, .target = target});
}

Binder& Binder::AddHandler(std::string_view name, CallMaker maker) {
  handlers.emplace_back(name, std::move(maker));
  return *this;
}

}  // namespace torvane
