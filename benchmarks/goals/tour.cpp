/*
 * Drives playtest sessions for the measuring groups: it fills a save, runs scripts, lists the
 * screens and closes them, and times frames. PrepareSave writes to the store directly and comes
 * before the script that launches the game. TimedSession adds the building of the draw list to
 * each frame, and its figures pile up until Forget clears them.
 */
#include "tour.h"

#include "app/environment.h"
#include "cardtable/rules/level_list.h"
#include "cardtable/rules/level_reader.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/layout/layout.h"
#include "engine/ui/draw_order.h"
#include "farm/tables/data_util.h"
#include "frame/panels/panel_base.h"
#include "frame/panels/panel_type.h"
#include "frame/panels/ui_base_panel.h"
#include "frame/panels/ui_manager.h"
#include "goal.h"
#include "playtest/command.h"

namespace torvane {

void Play(Session& session, std::string_view script) {
  for (const std::string_view line : Split(script, '\n')) {
    try {
      RunCommand(session, line);
    } catch (const Error& error) {
      // A script has many lines, so the message names the one that failed. The lines after it are
      // not run.
      throw Error("{}: {}", line, error.what());
    }
  }
}

void PrepareSave(Session& session, int level) {
  SettingsStore& store = session.Store();
  store.SetInt("open_level_count", level);
  for (int passed = 1; passed <= level; ++passed)
    store.SetInt(fmt::format("level_star_collected_{}", passed), 1);
  for (const char* seen :
       {"First", "chicken_has_open", "guide_first_open", "guide_use_sickle", "guide_use_shovel"})
    store.SetInt(seen, 1);
  store.SetInt("Gold", 5000);
  store.SetInt("farm_land_unlock_count0_0_0", kLandCount + 1);
  for (int land = 0; land < kLandCount; ++land)
    store.SetInt(fmt::format("farm_land_opened_{}0_0_0", land), 1);
  store.Commit();
}

int BusiestLevel(const Session& session) {
  std::pair<size_t, int> busiest;
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string file = ReadFile(FindAssetDir() + "/" + LevelResourcePath(level));
    // Pairs compare by the number of cards first and then by level, so of two equally full tables
    // the later level wins.
    busiest = std::max(busiest, {ReadLevel(file, session.options.layoutKey).map.Cards().size(), level});
  }
  return busiest.second;
}

std::vector<std::string> Screens() {
  std::vector<std::string> names;
  for (const PanelType type : EnumValues<PanelType>()) names.emplace_back(LayoutOf(type));
  for (const UIPanelType type : EnumValues<UIPanelType>()) names.emplace_back(LayoutOf(type));
  std::erase_if(names, [](const std::string& name) { return !LayoutExists(name); });
  std::ranges::sort(names);
  // unique drops only neighbours, hence the sort before it. The two names added next come after
  // the sorted ones.
  names.erase(std::ranges::unique(names).begin(), names.end());
  names.insert(names.end(), {"UIMap", "MainScene"});
  return names;
}

void CloseEveryPanel(Session& session) {
  // Goes through a copy of the children, so that closing a panel may change the list itself.
  for (Node* node : std::vector(UIPanelViews::Instance().GetNode().Children())) {
    if (!node->ActiveSelf()) continue;
    if (auto* panel = node->Get<PanelBase>()) panel->Close();
    if (auto* panel = node->Get<UIBasePanel>()) panel->Close();
  }
  session.Wait(1);
}

void TimedSession::Frame() {
  const double start = ThreadMilliseconds();
  Session::Frame();
  BuildDrawList(list);
  frameMilliseconds.push_back(ThreadMilliseconds() - start);
  mostBatches = std::max(mostBatches, list.Batches().size());
}

void TimedSession::PlayAsOneFrame(std::string_view command) {
  const double start = ThreadMilliseconds();
  Play(*this, command);
  // The frame that the command ran has already added its own time. That entry is replaced by the
  // time of the whole command, so the command must run exactly one frame.
  frameMilliseconds.back() = ThreadMilliseconds() - start;
}

void TimedSession::Forget() {
  frameMilliseconds.clear();
  mostBatches = 0;
}

}  // namespace torvane
