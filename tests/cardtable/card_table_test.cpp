/*
 * Plays the card table as a user would and checks what comes of it. Text commands launch the game,
 * swap a level for a short sketch, deal it and tap cards; the tests then read the singletons and
 * the scene tree directly. Settings have to be written before the launch that is to see them, and
 * time passes through waits, so a check right after a tap sees cards still in flight. The curve
 * test at the end needs no session and stands outside the fixture.
 */
#include "cardscreen/effects/my_tool.h"
#include "cardscreen/effects/score_digits.h"
#include "cardscreen/game_ui_manager.h"
#include "cardscreen/hud/ui_combo.h"
#include "cardscreen/hud/ui_undo_button.h"
#include "cardscreen/panels/panel_level.h"
#include "cardtable/card/card.h"
#include "cardtable/card/sprite_manager.h"
#include "cardtable/game_manager.h"
#include "cardtable/rules/board_geometry.h"
#include "cardtable/rules/map_cell_code.h"
#include "cardtable/widgets/game_temp_seeds.h"
#include "economy/lives/lives_model.h"
#include "engine/animation/skeleton.h"
#include "engine/render/draw_list.h"
#include "engine/scene/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "frame/panels/ui_base_panel.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class CardTableTest : public GameTest {
 protected:
  // These settings go in before a test launches anything. The loop writes one per tool, so tool 1
  // gives "set ToolLock1 int 1"; tests that need more settings add them before their own launch.
  CardTableTest() {
    Play("set has_show_undo_tip int 1");
    for (int tool = 0; tool < kToolCount; ++tool) Play(fmt::format("set ToolLock{} int 1", tool));
  }

  static GameManager& Table() { return GameManager::Instance(); }

  // Starts from a new launch even if an earlier deal is still being played. The level number fills
  // two places: Deal(5, "0,5 3:9") sketches level 5 and then deals it. In a sketch the first list
  // is the open card followed by the hand in draw order, then come the table's cards as
  // code:value, then options by name.
  void Deal(int level, std::string_view sketch) {
    if (session.IsRunning()) Play("quit");
    Play(fmt::format("launch\nwait 1\nsketch {0} {1}\ndeal {0}", level, sketch));
  }

  // The hand is drawn from the back of its list, so back() is the next card; turning it in 0
  // seconds matches the flag just set. The hand must not be empty.
  void Foresee() {
    Table().canSeeNext = true;
    Table().handCardList.back()->Flip(true, 0);
    session.Wait(1);
  }

  static std::vector<int> Values(const CardList& pile) {
    std::vector<int> values;
    for (const auto& card : pile) values.push_back(card->cardValue);
    return values;
  }

  /// All that an undo promises to bring back. Cards that were turned over stay so, and a returned card
  /// goes to the end of the table's list.
  static std::string Snapshot() {
    const GameManager& t = Table();
    std::string text = fmt::format("open {} run {} {} score {} kelp {} gold {} blue {}", t.currentValue,
                                   t.currentCombo, t.currentTargetCombo, t.currentScore, t.currentKelp,
                                   t.currentTargetCard, t.currentBlueCard);
    // Sorting a copy by cell lets two snapshots match although the live list has changed its
    // order; the table itself is left as it is.
    CardList board = t.tableCardList;
    std::ranges::sort(board, {}, [](const auto& card) { return card->GetCell(); });
    // The saved card is wrapped as a pile of one, so that it is printed like the others. With
    // nothing saved the pile holds a null, which the loop skips.
    for (const CardList& pile :
         {board, t.handCardList, t.usedCardList, t.bossCardList, CardList{t.savedCard}}) {
      text += "\n--";
      for (const auto& c : pile) {
        if (!c) continue;
        const Vec3 at = c->Position();
        // Positions are rounded to hundredths, so 1.2304 and 1.2341 both print as 123 and tiny
        // float differences after a flight do not count.
        text +=
            fmt::format("\n{} {} group {} flags {:d}{:d}{:d}{:d}{:d} at {} {} {}", EnumName(c->cardType),
                        c->cardValue, c->specialValue, c->IsBlocked(), c->isKey, c->isbandage, c->isPressed,
                        c->isUsed, std::lround(at.x * 100), std::lround(at.y * 100), std::lround(at.z * 100));
        // The piles in the list are copies, so the table is told apart by its contents. An empty
        // pile may equal an empty table, but then there is no card to print.
        if (pile != board) text += c->ShowsFace() ? " up" : " down";
      }
    }
    return text;
  }
};

// Takes a snapshot, makes up to 14 random moves, undoes until UnDo refuses, and compares. The
// fixed seed repeats the same 40 games, and the failure message prints the cards of the game that
// broke.
TEST_F(CardTableTest, UndoingAnyMovesRestoresTheTable) {
  RandomSource random(7);
  int picksUndone = 0;
  for (int game = 0; game < 40; ++game) {
    // Few ranks, so that there are many picks; the gold King can never be reached.
    std::string cards = "3:12";
    for (int i = 0; i < 17; ++i) {
      // The upper bound of an integer Range is excluded, hence the + 1; the values from Range(4,
      // 8) below are 4 to 7.
      const int code = random.Range(1, MapCellCode::kLast + 1);
      const MapCellCode cell = MapCellCode::Decode(code);
      // The counter still moves on, so a game may have fewer than 17 of these cards.
      if (cell.type == CardType::Leaf || cell.type == CardType::Joker) continue;
      cards += fmt::format(",{}:{}", code, random.Range(4, 8));
      // At i = 0, 8 and 16 a card of code 11 follows, at 4 and 12 one of code 41. Because of the
      // continue above, it is skipped together with a leaf or joker.
      if (i % 4 == 0) cards += fmt::format(",^{}:{}", i % 8 == 0 ? 11 : 41, random.Range(4, 8));
    }
    Deal(20, "5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6 " + cards +
                 " bossCardCount 2 isUseSave 1 targetCombo 12 ChainMax 2");
    // Half of the games run with the next hand card face up. This must come before the snapshot,
    // which records the faces of the hand.
    if (game % 2 == 1) Foresee();
    const std::string before = Snapshot();

    for (int move = 0; move < 14; ++move) {
      const CardList playable = Table().HaveCardToPick();
      // Six rolls in ten try a pick, and one each goes to the left pile, saving, undoing and
      // drawing. A pick with nothing playable, or a tap on an empty left pile, falls through to
      // the last branch and draws instead.
      const int roll = random.Range(0, 10);
      if (roll < 6 && !playable.empty()) {
        const auto& card = playable[random.Range(0, static_cast<int>(playable.size()))];
        // The command takes an index into the table's list, while playable is a list of its own,
        // so the card has to be looked up again.
        Play(fmt::format("tapcard table {}",
                         std::ranges::find(Table().tableCardList, card) - Table().tableCardList.begin()));
        // Adds one only if the tap really took the card. The loop after the moves undoes whatever
        // picks are still standing.
        picksUndone += card->isUsed;
      } else if (roll == 6 && !Table().bossCardList.empty()) {
        Play("tapcard left");
      } else if (roll == 7) {
        Table().SaveCard();
      } else if (roll == 8) {
        Table().UnDo();
      } else {
        Play("tapcard hand 0");
      }
      // The pause is often shorter than a flight, so moves and undos also meet cards that have not
      // landed.
      session.Wait(random.Range(0.0f, 0.4f));
    }
    while (Table().UnDo()) session.Wait(random.Range(0.0f, 0.2f));
    // Lets the last returning cards land, since the snapshot compares positions.
    session.Wait(1.5f);
    ASSERT_EQ(Snapshot(), before) << "game " << game << ": " << cards;
  }
  // Guards against a run that proves nothing because taps were refused: it asks for nearly four
  // picks a game over the 40 games.
  EXPECT_GT(picksUndone, 150);
}

TEST_F(CardTableTest, ALevelLostForWantOfMovesStillShowsItsUndoButOneLostToABlueCardDoesNot) {
  // The button counts as shown when its first image has the plain white tint; whether its node is
  // active is not looked at.
  const auto undoShown = [] {
    return GameUIManager::Instance().unDoButton->GetNode().GetBelow<Image>()->GetColor() == kWhite;
  };
  // Stuck with fewer cards than the run still needs.
  Deal(5, "0,0 1:1,1:5,3:7 targetCombo 3");
  // The 1 goes onto the open 0, and the draw then breaks the run. The 5 and the 7 are left, two
  // cards for a run of three.
  Play("tapcard table 0\nwait 0.5\ntapcard hand");
  ASSERT_TRUE(Table().isGameOver);
  EXPECT_TRUE(undoShown());
  // The last gold card taken, as the first move, while a blue one is missing.
  Deal(5, "0,0 3:1,69:5");
  Play("tapcard table 0");
  ASSERT_TRUE(Table().isGameOver);
  EXPECT_FALSE(undoShown());
}

TEST_F(CardTableTest, ExtraCardsKeepTheDrawOrderAndFitTheTable) {
  // The open card is a 4, and the draws are 2, 6 and a joker (1000). The table holds a gold 10, a
  // joker, an Ace (0) and a King (12), which the second bonus below answers.
  Deal(5, "4,2,6,1000 3:9,5:1000,1:0,1:12");
  Foresee();
  const auto onlyTheTopShows = [] {
    const CardList& hand = Table().handCardList;
    return hand.back()->ShowsFace() &&
           std::ranges::count_if(hand, [](const auto& c) { return c->ShowsFace(); }) == 1;
  };

  // The meter's card has the deal's first value, and is drawn last.
  Table().StartRoutine(Table().AddBonusCard({}));
  session.Wait(2);
  // Read from the back, the draws are still 2, 6, joker; the added 4 sits at the front and so
  // comes last.
  EXPECT_EQ(Values(Table().handCardList), (std::vector{4, kJokerValue, 6, 2}));
  EXPECT_TRUE(onlyTheTopShows());

  // The joker on the table leaves the first of three random; then a Two for the Ace and a Queen for the King.
  Table().StartRoutine(Table().DoBonusCards(3, 3, {}));
  session.Wait(3);
  Table().StartRoutine(Table().DoBonusJoker(1, {}));
  session.Wait(2);
  const std::vector<int> hand = Values(Table().handCardList);
  EXPECT_LT(hand.at(4), kRankCount);
  // Indexes 0 to 3 are the old hand and index 4 is the random card checked above. These bonuses
  // add at the back, so their cards are drawn before the old ones, the joker first.
  EXPECT_EQ(std::vector(hand.begin() + 5, hand.end()), (std::vector{1, 11, kJokerValue}));
  EXPECT_TRUE(onlyTheTopShows());
  EXPECT_TRUE(Table().AcceptsTaps());
}

TEST_F(CardTableTest, OnATallWindowThePilesStayOnTheTrayJustAboveTheToolBar) {
  std::vector<float> handAboveBottom;
  for (const int height : {1280, 1600}) {
    if (session.IsRunning()) Play("quit");
    // The window is resized before the deal, so the piles are laid out for the new height.
    Play(fmt::format("launch\nresize 720 {}\nwait 1\nsketch 5 4,2,6 3:9,5:1\ndeal 5\nwait 3", height));
    const Vec3 hand = Table().handCardList.back()->Position();
    const Vec3 used = Table().usedCardList.back()->Position();
    const Node& piles = *Root().FindBelow("Piles");
    // Only x and y are compared, since the card and its place on the tray may differ in depth.
    EXPECT_LT(Length(Vec2(piles.Children()[1]->WorldPosition() - hand)), 0.05f) << height;
    EXPECT_LT(Length(Vec2(piles.Children()[2]->WorldPosition() - used)), 0.05f) << height;
    EXPECT_GT(Root().FindBelow("Tray")->WorldPosition().y, used.y + kCardSize.y / 2) << height;
    // Adding half the window's height turns a y counted from the middle into a height above the
    // bottom edge, which must agree for both windows.
    handAboveBottom.push_back(hand.y + View::Current().HalfHeight());
  }
  EXPECT_NEAR(handAboveBottom[0], handAboveBottom[1], 0.01f);
}

TEST_F(CardTableTest, GreyButtonsOfTheLevelPanelsLookGreyWhateverTheirOffer) {
  // The End Game's outline is red for one group of players; the other sees the grey button's own.
  for (const auto& [group, outline] :
       {std::pair{1, Color{0.71f, 0.15f, 0.2f, 1}}, {2, Color{0x5A, 0x4E, 0x40, 255} * (1 / 255.0f)}}) {
    // The group setting must be in place before the launch inside Deal, so the second pass quits
    // first.
    if (session.IsRunning()) Play("quit");
    Play(fmt::format("set open_level_count int 6\nset SetEndGameColor int {}", group));
    Deal(6, "0,5 13:1,3:9,^13:3");
    Play("tapcard hand\nawait panels UIAddMovesAndBoosters\nwait 0.6");
    const Node* button = Root().FindBelow("buttenEndGameBig");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->FindBelow("Text"), nullptr);
    // The grey outline is written in bytes, so its red 0x5A is 90 / 255 = 0.353. The checks below
    // allow 0.01 for rounding.
    const Color shown = button->FindBelow("Text")->Need<Label>().Outline();
    EXPECT_NEAR(shown.r, outline.r, 0.01f) << group;
    EXPECT_NEAR(shown.g, outline.g, 0.01f) << group;
    EXPECT_NEAR(shown.b, outline.b, 0.01f) << group;
  }

  // Without a video to watch, the save slot's free offer is grey like any other button out of reach.
  Play("quit\nset open_level_count int 201");
  Deal(201, "0,5,7 1:10,3:9 isUseSave 1");
  Play("tap SaveSlot\nwait 0.5\nsees panels SaveArea\nlacks buttons ButtonVideo");
  const Node* video = Root().FindBelow("VideoButton");
  ASSERT_NE(video, nullptr);
  // The whole button has to be grey, so every image below it is checked, not just the background.
  for (const Image* image : video->GetAllBelow<Image>()) EXPECT_TRUE(image->Grey());
}

TEST_F(CardTableTest, TheOutOfCardsRibbonLiesOnTheScreensCentreLine) {
  for (const auto& [width, height] : {std::pair{720, 1600}, {1920, 1080}}) {
    if (session.IsRunning()) Play("quit");
    Play(fmt::format("set open_level_count int 6\nlaunch\nresize {} {}\nwait 1", width, height));
    Play("sketch 6 0,5 13:1,3:9,^13:3\ndeal 6\ntapcard hand\nawait panels UIAddMovesAndBoosters\nwait 1");
    const Node& panel = UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)->GetNode();
    const Node* title = panel.FindBelow("Title");
    ASSERT_NE(title, nullptr);
    const View& view = View::Current();
    // Both the title and the node that holds it are measured, because either could be off centre
    // alone. The cast gives the two list elements one type, which the braces need.
    for (const Node* drawn : {const_cast<const Node*>(title->Parent()), title}) {
      const Rect bounds = drawn->WorldBounds();
      // The middle of the drawn bounds is compared in window pixels: 360 for the 720 wide window
      // and 960 for the 1920 wide one.
      const float centre = (view.ToPixels(bounds.min).x + view.ToPixels(bounds.max).x) / 2;
      EXPECT_NEAR(centre, width / 2.0f, 1.5f) << width << "x" << height << " " << drawn->Name();
    }
  }
}

TEST_F(CardTableTest, TheMascotCheeringOverTheLevelCompletePanelKeepsHisEarsAndHatOnTheScreen) {
  for (const int height : {1280, 1600}) {
    // The first pass has no running session to quit, so the quit command is put in front for the
    // second height only.
    Play(fmt::format(
        "{}set open_level_count int 7\nlaunch\nresize 720 {}\nwait 1\nsketch 7 0,5,5 1:9,3:1\ndeal 7",
        height == 1280 ? "" : "quit\n", height));
    Play("tapcard table 1\nawait panels UIComplete\nwait 2\ntap Star1_4\nwait 1");
    const Node& panel = UIManager::Instance().GetPanel(UIPanelType::UIComplete)->GetNode();
    ASSERT_NE(panel.FindBelow("skeletonGraphic"), nullptr);
    Skeleton& mascot = panel.FindBelow("skeletonGraphic")->Need<Skeleton>();
    mascot.Play("smile4", false);
    // Starts at the bottom edge, the largest y in the window, so that each corner higher up lowers
    // it.
    float highest = View::Current().Pixels().y;
    for (float played = 0; played < mascot.LengthOf("smile4"); played += 1 / 60.0f) {
      DrawList list;
      // The mascot is drawn alone into a list of its own, so nothing else on the panel can affect
      // the highest corner.
      list.Begin(View::Current());
      list.BeginItem(&mascot, false);
      mascot.Draw(list);
      // The stars that he throws up may fly off; the mascot himself may not.
      const SpritePlace& star = Sprite::Find("fx_star").Data().place;
      const auto isStar = [&](const Quad& quad) {
        const auto hasCorner = [&](Vec2 at) {
          return std::ranges::any_of(quad, [&](const Vertex& v) { return v.coordinates == at; });
        };
        // Stars share a texture with other pictures, so the texture alone does not tell them. A
        // quad that has both opposite corners of the star's area on that texture is a star,
        // whichever way it is turned.
        return hasCorner(star.coordinates.min) && hasCorner(star.coordinates.max);
      };
      for (const DrawList::Batch& batch : list.Batches()) {
        for (const Quad& quad : batch.quads) {
          if (batch.texture.get() == star.texture && isStar(quad)) continue;
          for (const Vertex& corner : quad) highest = std::min(highest, corner.position.y);
        }
      }
      // Moves the animation on by the same step that the loop adds to played, so the whole length
      // is sampled.
      session.Wait(1 / 60.0f);
    }
    // Pixels count down from the top of the window.
    EXPECT_GT(highest, 0) << height;
  }
}

TEST_F(CardTableTest, TheLeftoverCardsScorePopUpsRiseClearOfOneAnother) {
  Play("set open_level_count int 6");
  Deal(6, "0,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5 1:1,3:2 targetScore 100");
  // The 1 goes onto the 0 and the gold 2 onto the 1. That wins the level with nearly the whole
  // hand unused, which is what brings up the scores.
  Play("tapcard table 0\nwait 0.5\ntapcard table 0");
  int seen = 0;
  for (int step = 0; step < 60; ++step) {
    session.Wait(0.05f);
    std::vector<Vec3> pops;
    for (const ImageNum* pop : Root().GetAllBelow<ImageNum>()) {
      if (pop->IsActive()) pops.push_back(pop->GetNode().WorldPosition());
    }
    // Keeps the largest number on screen at one moment. The check after the loop needs it, as the
    // pair test passes trivially when there are fewer than two.
    seen = std::max(seen, static_cast<int>(pops.size()));
    // Side by side, or one above the other, but never on top of each other.
    for (size_t a = 0; a < pops.size(); ++a) {
      for (size_t b = a + 1; b < pops.size(); ++b) {
        // A pair is clear if it is far enough apart in one direction: 3 across is enough at equal
        // height, while 2 across and 1 up is not.
        EXPECT_TRUE(std::abs(pops[a].x - pops[b].x) > 2.5f || std::abs(pops[a].y - pops[b].y) > 1.1f) << step;
      }
    }
  }
  EXPECT_GE(seen, 6);
}

TEST_F(CardTableTest, ThePromotionBarDoesNotFlashPastAsTheTableOpens) {
  Play(
      "launch\nquit\nset open_level_count int 10\nset chicken_has_open int 1\nlaunch\nhome\ntap "
      "ButtonPlay\nwait 1");
  // It may go down with the goal panel, and must not come up again.
  const Node& bar = *Root().FindBelow("Bar");
  // The limit follows the bar down. From a start at 5, a fall to 2 and a rise to 3 fails, although
  // 3 is still below the start.
  float lowest = bar.WorldPosition().y;
  Play("tap ButtonStart");
  for (int step = 0; step < 60; ++step) {
    session.Wait(0.05f);
    EXPECT_LE(bar.WorldPosition().y, lowest + 0.01f) << step;
    lowest = std::min(lowest, bar.WorldPosition().y);
  }
}

TEST_F(CardTableTest, LeavingInMidSequenceLeavesNothingForTheNextLevel) {
  Deal(5, "0,21,5 57:1,61:2,83:3,11:4,3:9,4:9,^1:1");
  Play("tapcard table -1\nwait 0.4\ntapcard hand\nwait 1");
  // Leaves one second after the draw, while that draw's effects are still running; what they leave
  // pending must not reach level 4.
  SceneMngr::Instance().GotoSceneLevel();
  Play("wait 3\nsketch 4 0,5,5 1:1,1:1,1:1,1:1,1:1,1:1,1:1,3:9\ndeal 4");
  // The sketch has eight table cards, and of its three pile cards one is open and two are in the
  // hand, so a leftover from level 5 would change a count.
  Play("expect table table 8 hand 2 used 1 blocked 0 gold 1 run 0 score 0 acceptsTaps true");
  EXPECT_TRUE(Input::Current().InterfaceEnabled());
  for (const auto& card : Table().allCardList) EXPECT_FALSE(card->specialCardGo || card->isKey);
  Play("tapcard table 0\nexpect table run 1");
}

TEST_F(CardTableTest, ALevelStartedWithEveryBoosterTakesTaps) {
  Play("launch\nwait 1\nsketch 5 0,5 13:1,4:9,^1:7");
  // These flags are static and read by the deal, so they are set after the launch and before the
  // deal command.
  PanelLevel::isUseLevelTool = {true, true, true};
  PanelLevel::shouldAdd2Cards = true;
  // A hand of 3 is the one card sketched plus the two added.
  Play("deal 5\nexpect table acceptsTaps true blocked 0 hand 3 faceUp 4 used 1");
}

TEST_F(CardTableTest, ADrawDuringTheBannerIsTheFirstDraw) {
  Play("launch\nwait 1\nsketch 1 0,5,5 3:9");
  SceneMngr::Instance().GotoSceneGame();
  // The tap comes before the opening card has been turned. It must open that card, the 0; if it
  // counted as an extra draw, two cards would be used and a 5 would be open.
  Play("await texts Collect all the gold cards\ntapcard hand\nwait 3\nexpect table used 1 open 0");
}

TEST_F(CardTableTest, TheHammerCostsNothingWithoutATarget) {
  Play("set Tool1 int 1\nset booster_is_unlimited1 int 1");
  Deal(5, "0,0,0 3:1,1:1 targetCombo 2");
  // The draw between the two picks breaks the run, so it stays at 1 of 2 and the level goes on
  // with an empty table. That leaves the hammer nothing to hit.
  Play("tapcard table\nwait 0.5\ntapcard hand\ntapcard table\nexpect table table 0 over false");
  Play("tap Tool1\nexpect Tool1 1");
  EXPECT_TRUE(Input::Current().InterfaceEnabled());
}

TEST_F(CardTableTest, ADamagedCopyIsIgnoredAndAnUnreadableLevelLeadsHome) {
  Play("launch\nwait 1");
  (*DataManager::mapData)[5] = "4F-0A";
  Play("deal 5\nexpect table acceptsTaps true\nquit\nlaunch\nwait 1");

  const int lives = LivesModel::Instance().CurrentLives();
  // One past the last level, so there is no layout to load. The lives are read beforehand to show
  // that the failed start costs none.
  LevelDataManager::Instance().SetCurrentLevel(kLevelCount + 1);
  SceneMngr::Instance().GotoSceneGame();
  Play("await texts could not be loaded\nwait 1.5");
  EXPECT_EQ(*SceneMngr::currentScene, CurrentScene::Level);
  EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives);
  EXPECT_TRUE(Input::Current().InterfaceEnabled());
}

TEST_F(CardTableTest, ASuitTaskCountsTheSuitShown) {
  Deal(5, "0,5 3:9,1:1,1:2,1:3,1:4,1:5,1:6,1:7,1:8");
  DataManager::SetTaskType(TaskType::CardHeart);
  const int before = DataManager::GetTaskCount();
  int hearts = 0;
  // Index 0 is the gold card, so index 1 is the next plain one as the list shrinks. The values 1
  // to 8 follow the open 0 in order, and the loop relies on that: a refused tap would keep it
  // going.
  while (Table().tableCardList.size() > 1) {
    // The suit has to be read before the tap, which takes the card off this list.
    hearts += Table().tableCardList[1]->ShownSuit() == Suit::Heart;
    Play("tapcard table 1");
  }
  ASSERT_GT(hearts, 0);
  EXPECT_EQ(DataManager::GetTaskCount() - before, hearts);
}

TEST_F(CardTableTest, APinchScalesAndADragPansWithinLimits) {
  Deal(5, "0,0 3:9 scale 0.8");
  const Node& board = Table().GetNode();
  // A drag of 80 pixels leaves the board where it is, while one of 700 carries it to its limit of
  // 3.
  Play("drag 100 300 180 300 0.2");
  EXPECT_EQ(board.WorldPosition().x, 0);
  Play("drag 10 300 710 300 0.2");
  EXPECT_EQ(board.WorldPosition().x, 3);

  Input& input = Input::Current();
  input.PointerDown(1, {300, 300});
  input.PointerDown(2, {400, 300});
  session.Wait(0.1f);
  // The fingers start 100 pixels apart at scale 0.8. The expected values fit 0.002 per pixel: 100
  // more gives 1.0, and a further 200 would give 1.4 but is held at 1.2.
  for (const auto& [x, scale] : {std::pair{500.0f, 1.0f}, {700.0f, 1.2f}}) {
    input.PointerMove(2, {x, 300});
    session.Wait(0.1f);
    EXPECT_FLOAT_EQ(board.LocalScale().x, scale);
  }
}

TEST_F(CardTableTest, TheHammersLightsStayOnTheirCardsWhileTheBoardMoves) {
  Play("set Tool1 int 1");
  Deal(5, "0,0,0 1:5,1:7,3:9,1:11 scale 0.8");
  Play("tap Tool1\nwait 0.6");
  ASSERT_TRUE(Table().isUseTool2);

  // With as many lit lights as cards and a light found at each card, none is left over. A failing
  // ASSERT returns from this lambda only, and the test body goes on.
  const auto expectLightsOnCards = [&](std::string_view after) {
    std::vector<const Node*> lit;
    for (const Node* light : Root().FindBelow("lights")->Children()) {
      if (light->ActiveSelf()) lit.push_back(light);
    }
    ASSERT_EQ(lit.size(), Table().tableCardList.size()) << after;
    for (const auto& card : Table().tableCardList) {
      const auto on = std::ranges::find_if(
          lit, [&](const Node* light) { return Length(light->WorldPosition() - card->Position()) < 0.01f; });
      ASSERT_TRUE(on != lit.end()) << after << ": no light on card " << card->cardValue;
      EXPECT_FLOAT_EQ((*on)->LocalScale().y, card->GetNode().WorldScale().x) << after;
    }
  };

  Play("drag 10 850 710 850 0.2");
  // Makes sure that the board has really moved; otherwise the lights would match without having
  // followed it.
  ASSERT_EQ(Table().GetNode().WorldPosition().x, 3);
  expectLightsOnCards("a pan");

  Input& input = Input::Current();
  input.PointerDown(1, {300, 850});
  input.PointerDown(2, {400, 850});
  session.Wait(0.1f);
  input.PointerMove(2, {600, 850});
  session.Wait(0.1f);
  // Both fingers are lifted before the check, and neither may count as a hammer blow: the last
  // line expects the tool to be still in use.
  input.PointerUp(1, {300, 850});
  input.PointerUp(2, {600, 850});
  session.Wait(0.1f);
  ASSERT_FLOAT_EQ(Table().GetNode().LocalScale().x, 1.2f);
  expectLightsOnCards("a pinch");
  EXPECT_TRUE(Table().isUseTool2);
}

TEST_F(CardTableTest, MovesCutShortLeaveEveryCardLookingRight) {
  Deal(5, "0,5,5 11:1,13:5,1:1,3:9 bossCardCount 1");
  // Held by reference count, because a card that an undo returns goes to the end of the list and
  // index 1 then means another card.
  const Ref<Card> lock = Table().tableCardList[1];
  for (const char* move : {"tapcard table 0", "tapcard table 1", "tapcard left"}) {
    Play(move);
    // The undo follows at once, with no wait, so it catches the move's animations halfway.
    ASSERT_TRUE(Table().UnDo()) << move;
    session.Wait(1);
  }
  for (const auto& card : Table().allCardList) EXPECT_EQ(card->GetNode().Need<Canvas>().Order(), 0);
  // It was still fading when the undo brought it back.
  EXPECT_TRUE(std::ranges::any_of(lock->GetNode().GetAllBelow<Image>(), [](const Image* image) {
    // The lock's picture must be active, fully opaque and back at its first sprite; one left over
    // from the fade would fail at least one of these.
    return image->IsActive() && image->Alpha() == 1 &&
           image->GetSprite() == SpriteManager::Instance().lockSprite[0];
  }));
}

TEST_F(CardTableTest, AnEventPickTalliesOneMoreSeedAndAnUndoTakesNoneBack) {
  Play("launch\nquit\nset open_level_count int 11");
  Deal(11, "0,5 3:9,11:2,1:1");
  const auto tally = [] { return GameTempSeeds::Instance().tempSeedCount.GetStringForShow(); };
  Play("tapcard table\ntapcard table");
  // The seeds are compared as the text on show, which must be the same before and after the undo.
  EXPECT_EQ(tally(), "4");
  ASSERT_TRUE(Table().UnDo());
  EXPECT_EQ(tally(), "4");
}

TEST_F(CardTableTest, TheBlueBonusTakesTheUncoveredBlackCards) {
  Deal(5, "0,22,5 4:9,^1:5,1:5,1:5,1:5");
  // A copy keeps the indexes fixed and the taken cards within reach after the table's own list has
  // shrunk.
  const CardList cards = Table().tableCardList;
  // Colours are set by hand, as the deal's own are not known: cards 0, 2 and 4 get 1. Of these
  // card 0 must stay, since the card marked ^ covers it.
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->cardColor = i % 2 == 0 ? 1 : 0;
  Play("tapcard hand\nwait 3");
  for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->isUsed, i == 2 || i == 4) << i;
}

TEST_F(CardTableTest, TheRunCounterStopsAt99) {
  Play("launch\nquit\nset open_level_count int 5");
  Deal(5, "0,5 3:9");
  GameUIManager& hud = GameUIManager::Instance();
  // Collects the sprites that draw the number, so two runs look alike exactly when their lists are
  // equal.
  const auto shownAt = [&hud](int run) {
    hud.ShowCurrentCombo(run, true);
    std::vector<Sprite> pictures;
    for (const Image* image : hud.combo->GetNode().GetAllBelow<Image>())
      pictures.push_back(image->GetSprite());
    return pictures;
  };
  // Shows that the pictures do follow the number up to 99; without this, the next check would also
  // pass for a counter that stood still.
  EXPECT_NE(shownAt(98), shownAt(99));
  EXPECT_EQ(shownAt(123), shownAt(99));
}

TEST_F(CardTableTest, AStarInFlightIsSavedForTheLevelThatEarnedIt) {
  Deal(5, "0,5 3:9,1:1 targetScore 100");
  Play("tapcard table\nwait 0.8");
  // The current level changes while the star is still flying, so the save must use the level that
  // the star was earned in, not the current one.
  LevelDataManager::Instance().SetCurrentLevel(6);
  Play("wait 1.5\nexpect LevelStar5 1\nlacks settings LevelStar6");
}

TEST(MyTool, GetCurveBulgesToTheSideAskedFor) {
  for (const bool isDeasil : {false, true}) {
    const auto arc = MyTool::GetCurve({0, 0, 0}, {2, 0, 0}, 0.5f, 11, isDeasil);
    ASSERT_EQ(arc.size(), 11u);
    // The arc is a quarter circle of radius sqrt(2) over a chord of 2. Its centre lies 1 from the
    // chord, so the middle point, index 5 of 11, stands sqrt(2) - 1 = 0.414 off it, upwards when
    // isDeasil is true.
    EXPECT_NEAR(arc[5].y, (isDeasil ? 1 : -1) * (std::sqrt(2.0f) - 1), 1e-5);
    EXPECT_EQ(arc.back(), Vec3(2, 0, 0));
  }
}

}  // namespace
}  // namespace torvane
