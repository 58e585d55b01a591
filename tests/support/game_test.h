#pragma once

#include <gtest/gtest.h>

#include "engine/core/guard.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {

/// A fresh save, not yet launched. Any exception that the engine catches fails the test.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(TakeCaughtErrors(), std::vector<std::string>()); }

  static Node& Root() { return Scene::Current().Root(); }

  /// Runs playtest commands, one a line, and gives what the last one printed.
  std::string Play(std::string_view script) {
    std::string printed;
    for (const std::string_view line : Split(script, '\n')) {
      if (HoldsCommand(line)) printed = RunCommand(session, line);
    }
    return printed;
  }

  Session session;
};

/// A running App with an empty scene.
class EngineTest : public GameTest {
 protected:
  EngineTest() { session.StartEmpty(); }

  /// Builds a layout from its text.
  Node& Build(std::string_view xml) {
    const std::string name = fmt::format("Test{}", ++layouts);
    AddLayoutFile(name + ".xml", xml);
    return Instantiate(name, Root());
  }

 private:
  int layouts = 0;
};

}  // namespace torvane
