/*
 * Adds script commands that read, check, tap, lay out and deal the card table, and gives the
 * playtest monkey its card targets and its checks. The reading side goes through Piles, which
 * copies the game's card lists under fixed names; printing, expecting, tapping and the duplicate
 * check build on that copy, so they agree on names and positions. Sketch stores a made-up layout
 * for a level and deals nothing itself; deal then drives the scenes until that level's first card
 * is drawn. Failures are thrown as Error.
 */
#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <ranges>

#include "cardscreen/game_ui_manager.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "cardscreen/tips/tip_manager.h"
#include "cardtable/card/card.h"
#include "cardtable/game_manager.h"
#include "engine/core/encrypt_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "engine/time/frame_time.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "playtest/command.h"
#include "playtest/home_commands.h"
#include "playtest/monkey.h"
#include "playtest/session.h"

namespace torvane {
namespace {

using Json = nlohmann::ordered_json;

// Works on copies, so dropping entries leaves the game's own lists as they are. The saved pile
// holds one entry, which the filter removes when it is null or inactive.
std::vector<std::pair<std::string, CardList>> Piles() {
  const GameManager& table = GameManager::Instance();
  std::vector<std::pair<std::string, CardList>> piles{{"table", table.tableCardList},
                                                      {"hand", table.handCardList},
                                                      {"used", table.usedCardList},
                                                      {"left", table.bossCardList},
                                                      {"saved", {table.savedCard}}};
  // A finished level's lists go on naming cards that are back in the pool.
  for (auto& [name, cards] : piles)
    std::erase_if(cards, [](const auto& card) { return !card || !card->IsActive(); });
  return piles;
}

// The result depends on the current view, so work it out when it is needed instead of keeping it
// across frames.
Vec2 PixelOf(const Card& card) {
  return View::Current().ToPixels(card.Position());
}

Json TableState() {
  const GameManager& table = GameManager::Instance();
  Json cards = Json::array();
  for (const auto& [pile, members] : Piles()) {
    for (const auto& card : members) {
      cards.push_back({{"pile", pile},
                       {"value", card->cardValue},
                       {"type", EnumName(card->cardType)},
                       {"faceUp", card->ShowsFace()},
                       {"covered", card->isPressed},
                       {"gold", card->isGold},
                       {"blue", card->isBlue},
                       {"x", std::lround(PixelOf(*card).x)},
                       {"y", std::lround(PixelOf(*card).y)},
                       {"blocked", card->IsBlocked()}});
    }
  }
  // A lesson of 0 stands for no running lesson, whatever currentTipStep still holds.
  return {{"level", LevelDataManager::Instance().CurrentLevel()},
          {"acceptsTaps", table.AcceptsTaps()},
          {"over", table.isGameOver},
          {"open", table.currentValue},
          {"run", table.currentCombo},
          {"score", table.currentScore},
          {"lesson", table.isTiping ? table.currentTipStep : 0},
          {"canUndo", table.CanUnDo()},
          {"cards", cards}};
}

std::string PrintTable(Session&, const Arguments&) {
  return TableState().dump();
}

/// Takes pairs of a name and its value: a field of `print table`, a pile for its size, or a flag of the
/// cards for how many in the hand and on the table have it.
void ExpectTable(Session&, const Arguments& arguments) {
  // One snapshot serves all the pairs, so they describe the same moment.
  const Json state = TableState();
  for (size_t i = 0; i < arguments.Count(); i += 2) {
    const std::string name = arguments.At(i);
    // Piles are matched by name, while a flag counts just in the table and hand piles and has to
    // be a JSON true. Numeric fields such as value therefore never count, and a name that matches
    // nothing gives 0.
    const auto counts = [&name](const Json& card) {
      const bool inPlay = card["pile"] == "table" || card["pile"] == "hand";
      return card["pile"] == name || (inPlay && card.value(name, Json()) == true);
    };
    // Fields of the state win over piles and flags. The comparison is on JSON text, so a boolean
    // is expected as true or false.
    const std::string actual = state.contains(name)
                                   ? state[name].dump()
                                   : std::to_string(std::ranges::count_if(state["cards"], counts));
    if (actual != arguments.At(i + 1)) throw Error("{} is {}, not {}", name, actual, arguments.At(i + 1));
  }
}

void TapCard(Session& session, const Arguments& arguments) {
  // Without an index the last card of the pile is tapped.
  const int wanted = arguments.Count() > 1 ? arguments.At<int>(1) : -1;
  for (const auto& [pile, cards] : Piles()) {
    // Negative indexes count from the end: with 5 cards, -1 gives 4. Going too far, as -6 does, or
    // using an empty pile gives a negative number that turns into a huge size_t and fails the
    // bounds check below.
    const auto index = static_cast<size_t>(wanted < 0 ? std::ssize(cards) + wanted : wanted);
    if (pile == arguments.At(0) && index < cards.size()) return session.Tap(PixelOf(*cards[index]));
  }
  throw Error("there is no such card");
}

/// A layout document from a list of `code:value` cards, which lie side by side unless marked `^`.
std::string SketchLayout(const std::string& hand, const std::string& table,
                         std::map<std::string, std::string> more) {
  constexpr int kPerRow = 6;
  constexpr int kColumns = 2 * kPerRow;
  constexpr int kRows = 10;
  // Two layers of 10 rows by 12 columns, one after the other, 240 cells in all; "0" marks a cell
  // without a card.
  std::vector<std::string_view> codes(2 * kRows * kColumns, "0");
  // Sorted by cell, because fixedCard lists the values in cell order and not in the order of the
  // argument: 5, ^7, 9 land in cells 0, 120 and 2 and come out as 5,9,7.
  std::map<int, std::string_view> values;
  int place = -1;
  for (std::string_view card : Split(table, ',')) {
    const bool onTop = card.starts_with('^');
    const auto parts = Split(card.substr(onTop ? 1 : 0), ':');
    if (!onTop) ++place;
    // Cards take every second column and every second row. Place 7 is row 2, column 2, so cell 26;
    // a card marked ^ keeps the place of the card before it and goes 120 cells further, to 146.
    const int cell = (onTop ? kRows * kColumns : 0) + place / kPerRow * 2 * kColumns + place % kPerRow * 2;
    codes.at(cell) = parts.at(0);
    values[cell] = parts.at(1);
  }

  // insert keeps keys that are already there, so whatever the caller passed in more overrides
  // these defaults.
  more.insert({{"handCardCount", std::to_string(Split(hand, ',').size())},
               {"bossCardCount", "0"},
               {"isUseSave", "0"},
               {"targetScore", "1000"},
               {"targetCombo", "0"},
               {"kelpMax", "2"},
               {"mapSize", fmt::format("2,{},{}", kRows, kColumns)},
               {"map", fmt::format("{}", fmt::join(codes, ","))},
               {"cardPos", ""},
               {"cardAngle", ""},
               {"fixedCard", fmt::format("{}|{}", hand, fmt::join(std::views::values(values), ","))}});
  std::string xml;
  for (const auto& [name, text] : more) xml += fmt::format("<{0}>{1}</{0}>", name, text);
  return "<LevelData>" + xml + "</LevelData>";
}

void Sketch(Session& session, const Arguments& arguments) {
  // Only a level's first visit plays its first fixed deal.
  session.Store().DeleteKey(fmt::format("EnterLevel{}Count", arguments.At<int>(0)));
  std::map<std::string, std::string> more;
  // After the level, the hand and the table come pairs of an element name and its text.
  for (size_t i = 3; i < arguments.Count(); i += 2) more[arguments.At(i)] = arguments.At(i + 1);
  (*DataManager::mapData)[arguments.At<int>(0)] = EncryptData::EncryptString(
      SketchLayout(arguments.At(1), arguments.At(2), more), App::Current().GetServices().layoutKey);
}

void DealLevel(Session& session, const Arguments& arguments) {
  constexpr int kMostFrames = 60 * 60;
  SkipTitle(session);
  // Only leaving the table clears it.
  if (*SceneMngr::currentScene == CurrentScene::Game) SceneMngr::Instance().GotoSceneLevel();
  while (SceneMngr::Instance().IsSwitching()) session.Frame();
  // The level has to be set before the game scene is entered, and after any earlier switch has
  // finished.
  LevelDataManager::Instance().SetCurrentLevel(arguments.At<int>(0));
  SceneMngr::Instance().GotoSceneGame();
  // isFirstPick turning false ends the wait; after 3600 frames the command fails instead of
  // hanging.
  for (int frame = 0; GameManager::Instance().isFirstPick; ++frame) {
    if (frame == kMostFrames) throw Error("the first card was never drawn");
    // Whatever the home screen has popped up would lie over the table.
    if (SceneMngr::Instance().IsSwitching()) {
      // Closing happens just during the switch, so panels that open once it is over stay up. One
      // of each kind goes per frame, and a stack takes several.
      if (PanelManager::Instance().Top()) PanelManager::Instance().ExitPanel();
      if (UIManager::Instance().Top()) UIManager::Instance().ClosePanel();
    }
    session.Frame();
  }
  session.Wait(1);
}

/// The cards that would answer a tap.
std::vector<Vec2> CardTargets() {
  std::vector<Vec2> targets;
  if (!GameManager::TryInstance() || !GameManager::Instance().AcceptsTaps()) return targets;
  for (const auto& card : GameManager::Instance().allCardList) {
    // The ray has to hit the card's own node first; a card with something else in front of it at
    // its centre is left out.
    const Collider* hit = CameraRay(card->Position());
    if (!card->isUsed && !card->isPressed && hit && &hit->GetNode() == &card->GetNode()) {
      targets.push_back(PixelOf(*card));
    }
  }
  return targets;
}

void CheckPiles() {
  if (!GameManager::TryInstance()) return;
  std::map<const Card*, std::string> homes;
  for (const auto& [pile, cards] : Piles()) {
    for (const auto& card : cards) {
      // emplace leaves an existing entry alone and returns it, so the error can name the first
      // pile. A card listed twice in one pile is caught too.
      const auto [home, isNew] = homes.emplace(card.Get(), pile);
      if (!isNew) throw Error("a card lies both in the {} pile and in the {} pile", home->second, pile);
    }
  }
}

/// The pause button alone would hide a table that has stopped answering, with no panel or tip to explain it.
void CheckTableAnswers() {
  constexpr double kLongestSequence = 30;
  static AppLocal<double> lastAnswered;
  // Tested first in the condition below, so the table is not asked anything while another scene is
  // showing or a switch is running.
  const bool atTable = *SceneMngr::currentScene == CurrentScene::Game && !SceneMngr::Instance().IsSwitching();
  if (!atTable || GameManager::Instance().AcceptsTaps() || PanelManager::Instance().Top() ||
      UIManager::Instance().Top() || TipManager::Instance().objUndo->ActiveSelf() ||
      GameUIManager::Instance().toolInPlay->ShowsArrow()) {
    lastAnswered = RunTime();
  }
  // Time counts from the last check that found an answer or an excuse: after one at 100 s, a check
  // at 131 s throws.
  if (RunTime() - lastAnswered > kLongestSequence)
    throw Error("the table takes no taps at {:.0f} s", RunTime());
}

const Command kCommands[] = {{"print table", PrintTable},
                             {"expect table", ExpectTable},
                             {"tapcard", TapCard},
                             {"sketch", Sketch},
                             {"deal", DealLevel}};
const MonkeyAid kCardAid(CardTargets, [] {
  CheckPiles();
  CheckTableAnswers();
});

}  // namespace
}  // namespace torvane
