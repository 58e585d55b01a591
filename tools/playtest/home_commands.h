#pragma once

namespace torvane {

class Session;

/// If the title is up: takes it away without starting a level, and closes the pop-ups that greet the player.
void SkipTitle(Session& session);

}  // namespace torvane
