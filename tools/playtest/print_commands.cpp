/*
 * Prints the state of the session and the scene as compact JSON for a script to read. Settings,
 * layouts, buttons, texts and the tree are only looked at, but platform calls and sounds are taken
 * out of their records, so each is printed once. Positions are rounded window pixels, the same
 * coordinates that taps take.
 */
#include <nlohmann/json.hpp>

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/label.h"
#include "playtest/command.h"
#include "playtest/reach.h"
#include "playtest/session.h"

namespace torvane {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) {
  // An indent of -1 keeps everything on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw and lose the whole output.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Variant>
Json ToJson(const Variant& variant) {
  // std::visit needs the same return type for every alternative, hence the explicit Json.
  return std::visit([](const auto& value) { return Json(value); }, variant);
}

std::string PrintSettings(Session& session, const Arguments&) {
  Json settings = Json::object();
  for (const auto& [key, value] : session.Store().All()) settings[key] = ToJson(value);
  return Dump(settings);
}

std::string PrintLayouts(Session&, const Arguments&) {
  return Dump(LayoutNames());
}

std::string PrintButtons(Session&, const Arguments&) {
  Json buttons = Json::array();
  for (const auto& [button, pixel] : ReachableButtons()) {
    // The size is that of the whole button, even if it is partly covered, while x and y give the
    // reachable pixel, which need not be its centre.
    const Vec2 size = button->GetNode().WorldBounds().Size() * View::Current().PixelsPerWorld();
    buttons.push_back({{"name", button->GetNode().Name()},
                       {"handler", button->TapActions().empty() ? "" : button->TapActions()[0].HandlerName()},
                       {"x", std::lround(pixel.x)},
                       {"y", std::lround(pixel.y)},
                       {"width", std::lround(size.x)},
                       {"height", std::lround(size.y)}});
  }
  return Dump(buttons);
}

std::string PrintTexts(Session&, const Arguments&) {
  Json texts = Json::array();
  for (const DrawItem& item : GraphicsInOrder()) {
    auto* label = dynamic_cast<Label*>(item.graphic);
    if (!label || label->Text().empty() || label->Alpha() <= 0) continue;
    // Leaves out a label that lies wholly outside its clip area; one that is partly cut off is
    // still listed.
    if (item.node->WorldTransform().Bounds(label->TextArea()).Intersection(item.clip).Empty()) continue;
    texts.push_back({{"name", item.node->Name()},
                     {"text", label->Text()},
                     {"fits", label->Fits()},
                     {"missingGlyphs", label->MissingGlyphs()}});
  }
  return Dump(texts);
}

std::string PrintPlatform(Session& session, const Arguments&) {
  Json calls = Json::array();
  // The exchange empties the record and hands its old contents to the loop, which keeps them alive
  // until it ends.
  for (const PlatformCall& call : std::exchange(session.platform.calls, {})) {
    // Each call becomes one flat array, the method first and its arguments after it.
    Json& entry = calls.emplace_back(Json::array({call.method}));
    for (const auto& argument : call.arguments) entry.push_back(ToJson(argument));
  }
  return Dump(calls);
}

std::string PrintSounds(Session& session, const Arguments&) {
  Json clips = Json::array();
  for (const auto& shot : std::exchange(session.sound.played, {})) clips.push_back(shot.clip);
  return Dump(clips);
}

Json Describe(const Node& node) {
  const Vec2 pixel = View::Current().ToPixels(node.WorldPosition());
  Json entry = {{"name", node.Name()}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}};
  for (const Node* child : node.Children()) {
    // An inactive child is skipped with everything below it. The "children" key comes into being
    // with the first active child, so a leaf has none.
    if (child->ActiveSelf()) entry["children"].push_back(Describe(*child));
  }
  return entry;
}

std::string PrintTree(Session&, const Arguments& arguments) {
  // The node at the top is described even when it is inactive, since only children are filtered.
  return Dump(
      Describe(arguments.Count() > 0 ? Scene::Current().Find(arguments.At(0)) : Scene::Current().Root()));
}

const Command kCommands[] = {
    {"print settings", PrintSettings}, {"print layouts", PrintLayouts}, {"print buttons", PrintButtons},
    {"print platform", PrintPlatform}, {"print sounds", PrintSounds},   {"print tree", PrintTree},
    {"print texts", PrintTexts},
};

}  // namespace
}  // namespace torvane
