/*
 * Drives taps, drags, the wheel and the back key through a scrolling list of buttons. Each button
 * adds its node's name to one shared string, so a test reads both the order and the number of taps
 * from it. Some tests play scripts; others feed the input directly and run the frames themselves,
 * to control what falls within one frame.
 */
#include "engine/ui/input.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class InputTest : public EngineTest {
 protected:
  /// A list of 400 around the middle of the screen, with ten buttons of 100.
  InputTest()
      : list(*Build(R"(<Canvas screen="true"><ScrollList size="300 400" gap="0" padding="0">
                         <Repeat count="10"><Button name="b{i}" size="200 100"/></Repeat>
                       </ScrollList></Canvas>)")
                  .GetBelow<ScrollView>()) {
    for (Button* button : list.GetNode().GetAllBelow<Button>()) {
      button->tapped.Listen(button, [this, button] { tapped += button->GetNode().Name(); });
    }
    session.Frame();
  }

  ScrollView& list;
  std::string tapped;
};

TEST_F(InputTest, ADragScrollsInsteadOfTappingAndTheListSpringsBack) {
  // The list's top is at pixel 440, so 490 is the middle of b0. The drag of 5 pixels still counts
  // as a tap.
  Play("tap 360 490\ndrag 360 490 360 495 0.1");
  EXPECT_EQ(tapped, "b0b0");
  Play("drag 360 800 360 600 0.2");
  EXPECT_NEAR(list.Offset(), 200, 25);
  Play("wait 3");
  EXPECT_GT(list.Offset(), 300);
  Play("wheel 360 640 -20\nwait 3");
  EXPECT_NEAR(list.Offset(), list.Range(), 0.1);
  // The second lands where a button lies, but outside the clip.
  Play("tap 360 490\ntap 360 400");
  // At the end the offset is 600, so pixel 490 lies 650 into the content, which is b6.
  EXPECT_EQ(tapped, "b0b0b6");
}

TEST_F(InputTest, TheSwitchStopsButtonsButNotPolls) {
  Input& input = Input::Current();
  input.PointerDown(0, {360, 490});
  session.Frame();
  input.SetInterfaceEnabled(false);
  // The press began while the interface was enabled, yet its release must not tap.
  input.PointerUp(0, {360, 490});
  input.BackKey();
  session.Frame();
  EXPECT_TRUE(input.WentUp() && input.BackWentDown());
  Play("tap 360 490");
  EXPECT_EQ(tapped, "");
}

TEST_F(InputTest, OneFingerOwnsAPressAndAQuickTapLastsAFrame) {
  Input& input = Input::Current();
  input.PointerDown(1, {360, 490});
  // This finger lies on b1, which must stay untapped because the first finger holds the press.
  input.PointerDown(2, {360, 590});
  input.PointerUp(2, {360, 590});
  input.PointerUp(1, {360, 490});
  session.Frame();
  EXPECT_TRUE(input.WentDown() && input.IsDown());
  EXPECT_EQ(input.Touches().size(), 2);
  session.Wait(0.1f);
  EXPECT_EQ(tapped, "b0");
}

TEST_F(InputTest, AButtonMayDestroyItselfInItsTapOrUnderTheFinger) {
  Button& first = *list.GetNode().GetBelow<Button>();
  first.tapped.Listen(&first, [&] { first.GetNode().Destroy(); });
  Play("doubletap 360 490");
  // Once b0 is gone b1 moves up into its place, so the second tap lands there.
  EXPECT_EQ(tapped, "b0b1");
  Input::Current().PointerDown(0, {360, 490});
  session.Frame();
  list.GetNode().Destroy();
  session.Frame();
  Input::Current().PointerUp(0, {360, 400});
  session.Frame();
  EXPECT_EQ(tapped, "b0b1");
}

}  // namespace
}  // namespace torvane
