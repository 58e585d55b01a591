/*
 * Checks what the layouts and sources refer to. The first test opens the layouts in each language
 * and collects labels that overflow or lack glyphs; the second scans the C++ sources for literal
 * asset names and looks each one up. Both go on after a fault, so one run reports the lot.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "engine/core/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "localization/game_language.h"
#include "localization/phrase.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class EveryLayoutTest : public GameTest, public testing::WithParamInterface<GameLanguage> {};

/// Hidden pages and states count too.
void CheckLabels(const Node& root, std::set<std::string>& faults) {
  for (Label* label : root.GetAllBelow<Label>()) {
    // An empty label cannot fail. The set keeps one entry for the same path, problem and text,
    // however many layouts show it.
    if (label->Text().empty() || (label->Fits() && label->MissingGlyphs() == 0)) continue;
    faults.insert(fmt::format("{} {}: {}", label->GetNode().Path(),
                              label->Fits() ? "lacks glyphs" : "overflows", label->Text()));
  }
}

TEST_P(EveryLayoutTest, OpensWithAllItsTextsInTheirBoxes) {
  // The settings are changed between two launches, so the second one starts in the tested language
  // with 120 open levels.
  Play(fmt::format("launch\nquit\nset Language string {}\nset open_level_count int 120\nlaunch",
                   EnumName(GetParam())));
  std::set<std::string> faults;
  for (const std::string& layout : LayoutNames()) {
    if (layout == "Scene") continue;
    try {
      // A new launch for each layout keeps panels left open by the previous one out of the check.
      Play(fmt::format("quit\nlaunch\nwait 0.6\nopen {}\nwait 0.5", layout));
      // Without a node of the layout's name, the whole scene is checked instead.
      const Node* opened = Root().FindBelow(layout);
      CheckLabels(opened ? *opened : Root(), faults);
    } catch (const Error& error) {
      faults.insert(fmt::format("{}: {}", layout, error.what()));
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(In, EveryLayoutTest, testing::ValuesIn(EnumValues<GameLanguage>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

using SourceTest = EngineTest;

TEST_F(SourceTest, EveryAssetThatTheCodeNamesExists) {
  const std::string sources =
      std::filesystem::canonical(AssetPath("layouts")).parent_path().parent_path() / "src";
  // Names holding a brace are skipped, since they are format strings: PlayEffect("Knife") matches,
  // PlayEffect("card{}") does not.
  const std::regex use(
      R"re((Sprite::Named|SetSprite|PlayEffect|PlayEffectToStop|Phrase|Instantiate)(?:<\w+>)?\("([^"{]+)"[,)])re");
  int checked = 0;
  for (const std::string& file : ListFiles(sources, ".cpp")) {
    const std::string code = ReadFile(file);
    for (std::sregex_iterator match(code.begin(), code.end(), use), end; match != end; ++match, ++checked) {
      const std::string call = (*match)[1], name = (*match)[2];
      SCOPED_TRACE(file + ": " + name);
      if (call == "Phrase") {
        EXPECT_NO_THROW(PhraseTexts(name));
      } else if (call == "Instantiate") {
        EXPECT_TRUE(LayoutExists(name));
      } else {
        EXPECT_TRUE(call.starts_with("Play") ? session.sound.HasClip(name)
                                             : static_cast<bool>(Sprite::Find(name)));
      }
    }
  }
  // A wrong folder or a pattern that matches nothing would otherwise pass unnoticed.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace torvane
