#include <benchmark/benchmark.h>

#include "engine/animation/tween.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

/// An empty screen to fill, and the frames to run over it.
class Stage {
 public:
  Stage() {
    session.StartEmpty();
    screen = &Scene::Current().Root().AddChild("Screen");
    screen->Add<Canvas>().SetScreen(true);
  }

  /// A node at the place of that number in a grid over the screen.
  Node& Cell(int index, int columns, Vec2 pitch) {
    Node& node = screen->AddChild("Cell");
    node.SetAnchoredPosition(Vec2(-320, 560) + Vec2(index % columns, -(index / columns)) * pitch);
    return node;
  }

  template <class EachFrame>
  void Run(benchmark::State& state, EachFrame eachFrame) {
    Frame();
    const int layouts = TextBlock::LayoutCount();
    for ([[maybe_unused]] auto _ : state) {
      eachFrame();
      Frame();
    }
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["layouts"] = {1.0 * (TextBlock::LayoutCount() - layouts),
                                 benchmark::Counter::kAvgIterations};
  }

 private:
  void Frame() {
    session.Frame();
    BuildDrawList(list);
  }

  Session session;
  Node* screen;
  DrawList list;
};

Label& AddText(Node& node, std::string_view text) {
  auto& label = node.Add<Label>();
  label.SetText(text);
  label.SetOutline(kBlack);
  return label;
}

/// Budget: 0.5 ms.
void TwoThousandObjectsWithThreeHundredTweens(benchmark::State& state) {
  constexpr float kLongerThanTheRun = 1e6f;
  Stage stage;
  for (int i = 0; i < 2000; ++i) {
    Node& node = stage.Cell(i, 40, {16, 22});
    node.SetSize({40, 40});
    node.Add<Image>().SetSprite("coin");
    if (i % 20 < 3) tween::MoveLocal(node, {0, 0, 0}, kLongerThanTheRun);
  }
  stage.Run(state, [] {});
}
BENCHMARK(TwoThousandObjectsWithThreeHundredTweens)->Unit(benchmark::kMillisecond);

/// Budget: 10 batches. Four overlapping layers of 25 cards, each with a pip and its rank as text.
void HundredCards(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 100; ++i) {
    Node& card = stage.Cell(i % 25, 5, {140, 220});
    card.SetAnchoredPosition(card.AnchoredPosition() + Vec2(5, -12) * static_cast<float>(i / 25));
    card.Add<Image>().SetSprite("card_face");
    card.AddChild("Pip").Add<Image>().SetSprite("pip_heart");
    AddText(card.AddChild("Rank"), std::to_string(i % 9 + 2));
  }
  stage.Run(state, [] {});
}
BENCHMARK(HundredCards)->Unit(benchmark::kMillisecond);

/// Budget: no layouts.
void UnchangedText(benchmark::State& state) {
  Stage stage;
  std::vector<Label*> labels;
  for (int i = 0; i < 100; ++i)
    labels.push_back(&AddText(stage.Cell(i, 5, {140, 56}), "Level " + std::to_string(i)));
  stage.Run(state, [&] {
    for (Label* label : labels) label->SetText(std::string(label->Text()));
  });
}
BENCHMARK(UnchangedText)->Unit(benchmark::kMillisecond);

void RollingCounter(benchmark::State& state) {
  Stage stage;
  Label& counter = AddText(stage.Cell(0, 1, {0, 0}), "0");
  int value = 100000;
  stage.Run(state, [&] { counter.SetText(value += 37); });
}
BENCHMARK(RollingCounter)->Unit(benchmark::kMillisecond);

/// Budget: 0.3 ms. The home screen's list compared, in every frame, with the one shown three frames before,
/// as the decorations are on a software driver: its sun, clouds, mascot and sparkles change in scores of
/// areas.
void ComparingHomeFrames(benchmark::State& state) {
  constexpr int kFramesBetween = 3;
  Session session;
  for (const char* line :
       {"set First int 1", "set guide_first_open int 1", "launch", "home", "dismiss", "wait 3"})
    RunCommand(session, line);
  DrawList shown, list;
  BuildDrawList(shown);
  int frame = 0;
  size_t areas = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    session.Frame();
    BuildDrawList(list);
    state.ResumeTiming();
    const ListChanges changes = Compare(shown, list);
    areas += changes.areas.size();
    benchmark::DoNotOptimize(changes);
    if (++frame % kFramesBetween == 0) std::swap(shown, list);
  }
  state.counters["areas"] = {static_cast<double>(areas), benchmark::Counter::kAvgIterations};
}
BENCHMARK(ComparingHomeFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane
