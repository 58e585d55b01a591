#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/parse_value.h"
#include "engine/scene/node.h"

namespace torvane {

/// A handler with its argument, as a layout names it: `Next`, `Buy(3)`, or with the class of a component
/// elsewhere in the scene, `PanelManager.EnterPanel(Help)`.
class Action {
 public:
  Action() = default;
  /// Finds the handler on the nearest component, from `node` upwards, that has it. Throws if none has,
  /// or if the argument does not fit.
  static Action Resolve(Node& node, std::string_view text);
  /// The same with the argument taken as it is.
  static Action Resolve(Node& node, std::string_view handler, std::string_view argument);

  const std::string& HandlerName() const { return handler; }
  /// Does nothing once the handler's component is gone.
  void operator()() const {
    if (owner.Alive()) call();
  }

 private:
  std::string handler;
  Lifetime owner;
  std::function<void()> call;
};

/// Collects what a layout may set on a component or call on it; see Component::Bind.
class Binder {
 public:
  /// Turns the text of an argument into the call to make.
  using CallMaker = std::function<std::function<void()>(std::string_view argument)>;

  struct FieldInfo {
    std::string_view name;
    void* target = nullptr;
    /// For a value.
    void (*parse)(std::string_view text, void* target) = nullptr;
    /// For a value with a setter.
    std::function<void(std::string_view)> set;
    /// For a reference. False if the node lacks the component.
    bool (*link)(Node& node, void* target) = nullptr;
    /// For a list of handlers.
    bool holdsActions = false;
    bool many = false;
    bool required = false;
    bool linked = false;
  };

  /// Asks the component for its bindings.
  explicit Binder(Component& component);

  /// A value set by the attribute of that name; or a Ref, or a vector of them, filled by the nodes with
  /// that id. References must be bound.
  template <class T>
  Binder& Field(std::string_view name, T& target) {
    FieldInfo& field = Add(name, &target);
    if constexpr (requires { Link(std::declval<Node&>(), target); }) {
      field.link = [](Node& node, void* to) { return Link(node, *static_cast<T*>(to)); };
      field.many = requires {
        target.size();
      };
      field.required = true;
    } else {
      field.parse = [](std::string_view text, void* to) { ParseValue(text, *static_cast<T*>(to)); };
    }
    return *this;
  }

  /// Handlers, separated by semicolons in the layout.
  Binder& Field(std::string_view name, std::vector<Action>& actions);

  /// A reference that a layout may leave empty.
  template <class T>
  Binder& Optional(std::string_view name, T& target) {
    Field(name, target).fields.back().required = false;
    return *this;
  }

  /// A value that goes through a setter: `Property("sprite", &Image::SetSprite)`.
  template <class C, class T>
  Binder& Property(std::string_view name, void (C::*setter)(T)) {
    return Property<std::remove_cvref_t<T>>(
        name, [self = static_cast<C*>(&component), setter](const auto& value) { (self->*setter)(value); });
  }
  template <class T, class Setter>
  Binder& Property(std::string_view name, Setter setter) {
    Add(name, nullptr).set = [setter](std::string_view text) { setter(ParsedArgument<T>(text)); };
    return *this;
  }

  /// Something a button, an animation event or the platform side may call, with at most one argument.
  template <class C, class Result>
  Binder& Handler(std::string_view name, Result (C::*method)()) {
    return Handler(name, [self = static_cast<C*>(&component), method] { (self->*method)(); });
  }
  template <class C, class Result, class T>
  Binder& Handler(std::string_view name, Result (C::*method)(T)) {
    return AddHandler(name, [self = static_cast<C*>(&component), method](std::string_view text) {
      return [self, method, value = ParsedArgument<std::remove_cvref_t<T>>(text)] { (self->*method)(value); };
    });
  }
  Binder& Handler(std::string_view name, std::function<void()> call);

  /// Null if there is none. The one bound last wins, so a subclass can replace its base's.
  FieldInfo* FindField(std::string_view name);
  const CallMaker* FindHandler(std::string_view name) const;
  const std::vector<FieldInfo>& Fields() const { return fields; }
  Component& GetComponent() const { return component; }

 private:
  FieldInfo& Add(std::string_view name, void* target);
  Binder& AddHandler(std::string_view name, CallMaker maker);

  template <class T>
  static auto ParsedArgument(std::string_view text) {
    return Parsed<std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>>(text);
  }

  template <class T>
  static bool Link(Node& node, Ref<T>& target) {
    if constexpr (std::is_same_v<T, Node>) {
      target = node;
    } else {
      target = node.Get<T>();
    }
    return static_cast<bool>(target);
  }
  template <class T>
  static bool Link(Node& node, std::vector<Ref<T>>& targets) {
    return Link(node, targets.emplace_back());
  }

  Component& component;
  std::vector<FieldInfo> fields;
  std::vector<std::pair<std::string_view, CallMaker>> handlers;
};

}  // namespace torvane
