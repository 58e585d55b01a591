#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "playtest/session.h"

namespace torvane {

/// Runs the lines of a playtest script.
void Play(Session& session, std::string_view script);

/// Leaves the app closed on the save of a player at that level, with all thirty lands producing.
void PrepareSave(Session& session, int level);

/// The level with the most cards on its table.
int BusiestLevel(const Session& session);

/// Every panel and screen that can be opened by name.
std::vector<std::string> Screens();

/// Also those that wait for a purchase or a video, and have no button to close them.
void CloseEveryPanel(Session& session);

/// A session that builds the draw list in every frame, as the real game does, and times both.
class TimedSession final : public Session {
 public:
  void Frame() override;
  /// Times a command that runs just one frame as that frame.
  void PlayAsOneFrame(std::string_view command);
  void Forget();

  std::vector<double> frameMilliseconds;
  size_t mostBatches = 0;

 private:
  DrawList list;
};

}  // namespace torvane
