/*
 * Draws test groups and keeps them in saved integers, so that a player stays in the group first
 * drawn.
 */
#include "platform/ab_test.h"

#include "engine/app.h"
#include "engine/scene/binder.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

const SavedInt kTestInit("test");
const SavedInt kTestGroup("test_param");
const SavedInt kColorDrawn("add5_test");
const SavedInt kColorGroup("add5_color");

constexpr int kBlue = 1;
constexpr int kGreen = 2;

}  // namespace

bool ABTest::HasTestInit(std::string_view testName) {
  return kTestInit[testName].IsSet();
}

void ABTest::SetTestInit(std::string_view testName) {
  kTestInit[testName].SetFlag();
}

int ABTest::GetTestParam(std::string_view testName) {
  const SavedInt group = kTestGroup[testName];
  // Groups are 1 and 2, which leaves 0 to mean not drawn yet. The clock's second decides: 36 gives
  // group 1 and 37 gives group 2.
  if (group.Get() == 0) group.Set(Utility::Now().Second() % 2 + 1);
  return group.Get();
}

TORVANE_COMPONENT(Add5ColorTest);

void Add5ColorTest::Bind(Binder& bind) {
  bind.Handler("OnButtonTaped", &Add5ColorTest::OnButtonTaped);
}

void Add5ColorTest::OnStart() {
  // The draw has its own flag, so later starts leave the colour as it is.
  if (kColorDrawn.Get() != 0) return;
  kColorDrawn.SetFlag();
  // With an upper bound that is left out, 0 to 49 is blue and 50 to 99 green.
  kColorGroup.Set(RandomRange(0, 100) < 50 ? kBlue : kGreen);
}

void Add5ColorTest::OnButtonTaped() {
  SystemPorting::SendStatisticsToAndroid(kColorGroup.Get() == kBlue ? "add5_button_blue"
                                                                    : "add5_button_green");
}

}  // namespace torvane
