/*
 * Exercises the idle farm in two ways. FarmRules tests call the table loader and the land, cash
 * and worker models directly, while FarmTab tests drive a running game with text commands and then
 * read settings and scene nodes. The models are singletons and the settings hold the balance,
 * levels and stored seeds, so tests write the settings they depend on before acting. In FarmTab
 * the constructor prepares the save, Own() adds lands where needed, and Enter() launches the game;
 * FarmLandItems is used only after that.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "farm/controls/tool_controls.h"
#include "farm/controls/tool_models.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land.h"
#include "farm/lands/farm_land_items.h"
#include "farm/lands/farm_land_model.h"
#include "farm/panels/ui_idle_seeds.h"
#include "farm/tables/data_util.h"
#include "farm/workers/collectible_model.h"
#include "frame/time_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FarmRules : public EngineTest {
 protected:
  /// Loads the shipped tables, one of them replaced by that plain text.
  static void LoadWith(DataUtil::Tables& tables, const std::string& replaced, const std::string& text) {
    const std::string& key = App::Current().GetServices().farmKey;
    const auto source = [&](const std::string& resource) {
      return resource == replaced ? ScrambleTable(text, key) : ReadFile(AssetPath(resource + ".bytes"));
    };
    DataUtil::Load(tables, source, key);
  }

  FarmLandModel& model = FarmLandModel::Instance();
};

TEST_F(FarmRules, OnlyEvenBytesAreScrambledByTheKeysFirstHalf) {
  // A space is 0x20 and 'A' is 0x41, so XOR gives 0x61, 'a'. Bytes 0 to 14 take A to H in turn,
  // byte 16 starts again at A, and odd bytes stay spaces.
  EXPECT_EQ(ScrambleTable(std::string(18, ' '), "ABCDEFGHzzzzzzzz"), "a b c d e f g h a ");
}

TEST_F(FarmRules, ARowLosesItsOuterColumnsAndOneThatDoesNotFitIsNamed) {
  DataUtil::Tables tables;
  // Table DataEn/2 lands in levelData[1]. The blank line still counts as row 1, so g is found in
  // row 2, with empty strings for the five cells it lacks.
  LoadWith(tables, "DataEn/2", "x\ta\tb\tc\td\te\tf\ty\n\nx\tg\ty\n");
  EXPECT_THAT(tables.levelData[1][0], testing::ElementsAre("a", "b", "c", "d", "e", "f"));
  EXPECT_THAT(tables.levelData[1][2], testing::ElementsAre("g", "", "", "", "", ""));

  // Rows count from 0. Nine columns leave seven once the outer two go, one more than a level
  // holds; 800 line ends push the text to row 800, past the last level 799; and an _open table of
  // two rows is reported at row 2, the first one absent.
  const std::tuple<std::string, std::string, std::string> faults[] = {
      {"DataEn/7", "\n1\t2\t3\t4\t5\t6\t7\t8\t9", "DataEn/7, row 1"},
      {"DataEn/7", std::string(800, '\n') + "1\t2\t3", "DataEn/7, row 800"},
      {"DataEn/30_open", "1\t2\n1\t2", "DataEn/30_open, row 2"},
      {"DataEn/elevator", "1\t2\t3\t4\t5\t6\t7\t8", "DataEn/elevator, row 0"},
      {"DataEn/managers", "1\t2\r\n3\r\n", "DataEn/managers, row 1"}};
  for (const auto& [resource, text, message] : faults) {
    EXPECT_THAT([&] { LoadWith(tables, resource, text); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST_F(GameTest, FarmTablesUnderTheWrongKeyFailOnceAndStayUnusable) {
  session.options.farmKey = "SomeOtherFarmKey";
  session.StartEmpty();
  // Only the first call reports the failed load. The tables stay unfilled after it, so a price
  // lookup has to throw instead of working on empty cells.
  EXPECT_THAT(DataUtil::GetLayerData, ThrowsMessage<Error>(HasSubstr("DataEn/")));
  EXPECT_NO_THROW(DataUtil::GetLayerData());
  EXPECT_THROW(FarmLandModel::Instance().GetUpgradeCash(0, 0), Error);
}

TEST_F(FarmRules, EveryLevelTakesTenSecondsAndYieldsMoreThanTheOneBefore) {
  for (int land = 0; land < kLandCount; ++land) {
    // Starts afresh for each land, because yields are compared only within one land; level 0 must
    // already exceed this starting value.
    BigNum before;
    for (int level = 0; level < kLandLevels; ++level) {
      const StoreLevelData data = model.GetLevelData(land, level);
      ASSERT_NEAR(data.GetTotalTime(land).GetNum(), 10, 1e-4) << land << " " << level;
      ASSERT_TRUE(before < data.GetTotal(land)) << land << " " << level;
      before = data.GetTotal(land);
    }
  }
}

TEST_F(FarmRules, MaxBuysWhatStaysStrictlyBelowTheBalance) {
  const BigNum first = model.GetUpgradeCash(0, 0);
  const BigNum plenty("1bz");
  EXPECT_EQ(model.GetMaxSpendCash(0, 0, first).steps, 0);
  EXPECT_EQ(model.GetMaxSpendCash(0, 0, first + BigNum(0.5f)).steps, 1);
  // With this much cash only the last level sets the limit: 110 steps from 689, 9 from 790 and
  // none from 799.
  for (const int start : {0, 689, 790, 799})
    EXPECT_EQ(model.GetMaxSpendCash(29, start, plenty).steps, 799 - start);

  // The chunks of the "_open" tables agree with the single levels, but for their rounding.
  BigNum sum;
  // Levels 5 to 127 make 123 steps. The extra 2 percent below absorbs the rounding of the table
  // chunks, yet must not pay for a 124th level.
  for (int level = 5; level < 128; ++level) sum = sum + model.GetUpgradeCash(3, level);
  const auto quote = model.GetMaxSpendCash(3, 5, sum * 1.02f);
  EXPECT_EQ(quote.steps, 123);
  EXPECT_NEAR((quote.cost / sum).GetNum(), 1, 0.005);
}

TEST_F(FarmRules, ALandOpensOnlyWhenItsPriceIsPaidToWithinASeedAndNeverUnpaid) {
  auto& farm = IdleFarmModel::Instance();
  for (int land = 0; land < kLandCount; ++land) {
    const BigNum price(model.GetOpenCashString(land));
    const float mantissa = price.Mantissa();
    const std::string unit = BigNum::UnitText(price.UnitIndex());
    const double seedsPerUnit = std::pow(1000.0, price.UnitIndex());
    // The price itself; the last of its seven digits one lower; short by the rounding of a comparison.
    const float lastDigit = std::pow(10.0f, std::floor(std::log10(mantissa)) - 6);
    // For a price of 5K the last digit is 0.000001K, a thousandth of a seed, and the land opens;
    // 0.004K is 4 seeds, and it stays shut.
    for (const float shortBy : {0.0f, lastDigit, 0.004f}) {
      const std::string balance = fmt::format("{}{}", mantissa - shortBy, unit);
      Settings().SetString("cash_count", balance);
      const bool opens = model.CanPayOpen(land, farm.GetCurrentCash());
      SCOPED_TRACE(fmt::format("land {} with {}", land + 1, balance));
      // The shortfall counts in seeds, not as a share of the price: 0.004 passes for a price
      // without a unit and fails from K upwards.
      EXPECT_EQ(opens, shortBy * seedsPerUnit < 1);
      if (!opens) continue;
      // Whatever CanPayOpen() accepts must also be accepted here, or a land could open without its
      // price being taken.
      ASSERT_TRUE(farm.SpendCurrentCash(price));
      const BigNum left = farm.GetCurrentCash();
      // Paying from the exact price leaves no debt; a balance one digit lower may end below zero,
      // but by less than one seed.
      EXPECT_TRUE(shortBy > 0 || !(left < BigNum())) << left.GetRealString();
      EXPECT_TRUE(BigNum(-1) < left) << left.GetRealString();
    }
  }
}

TEST_F(FarmRules, BonusLevels) {
  EXPECT_EQ(model.GetBonusCoinsCount(10, 25), 5);
  EXPECT_EQ(model.GetBonusCoinsCount(0, 799), 50);
  // A level on a bound belongs to the span starting there, so 50 gives 50 and 100, not 25 and 50.
  // Level 800 is past the last one and gives -1 twice.
  for (const auto& [level, from, to] : {std::tuple{0, 0, 10}, {37, 25, 50}, {50, 50, 100}, {800, -1, -1}}) {
    EXPECT_EQ(model.GetThisBonusStartLevel(level), from);
    EXPECT_EQ(model.GetNextBonusLevel(level), to);
  }
}

TEST_F(FarmRules, WorkersLevelUpOnFragmentsUntilTheirLastLevel) {
  auto& workers = CollectibleModel::Instance();
  EXPECT_EQ(workers.WorkerAddFragment(1, 0, 2, 1).level, 0);
  const Worker raised = workers.WorkerAddFragment(1, 0, 2, 7);
  // One fragment alone raised nothing. Seven more make eight, of which two levels use up seven,
  // leaving level 2 with 1 fragment over.
  EXPECT_EQ(raised, (Worker{1, 0, 2, 2, 1.5f, 1, 8, true}));
  EXPECT_EQ(workers.GetWorker(1, 2), raised);
  // INT_MAX on top of the fragment in hand exceeds an int, so the sum must not wrap round before
  // the level stops at 11.
  EXPECT_EQ(workers.WorkerAddFragment(1, 0, 2, INT_MAX).level, 11);

  workers.InitOnce();
  EXPECT_EQ(workers.GetWorker(2, 0), (Worker{2, 0, 0, 1, 1, 0, 5, false}));
  EXPECT_EQ(workers.GetWorker(2, 12), (Worker{2, 3, 0, 0, 3, 0, 1, true}));
  EXPECT_THROW(workers.GetWorker(0, 3, 1), Error);
}

TEST_F(FarmRules, AnInvalidWorkerFileCountsAsMissingAndIsLeftAlone) {
  const std::string path = App::Current().GetServices().dataDir + "/currentExpeditionItem_0_1_2";
  // The texts are, in turn: empty, without a line end, level 12 above the last level 11, a nan, a
  // zero where a count is needed, a first number that disagrees with the file name, a flag of 2,
  // and a field too many.
  for (const char* text :
       {"", "0 1 2 3 1.5 0 8 1", "0 1 2 12 1.5 0 8 1\n", "0 1 2 3 nan 0 8 1\n", "0 1 2 3 1.5 0 0 1\n",
        "1 1 2 3 1.5 0 8 1\n", "0 1 2 3 1.5 0 8 2\n", "0 1 2 3 1.5 0 8 1 1\n"}) {
    WriteFile(path, text);
    EXPECT_FALSE(CollectibleModel::Instance().GetWorker(0, 1, 2)) << text;
    EXPECT_EQ(ReadFile(path), text);
  }
}

class FarmTab : public GameTest {
 protected:
  FarmTab() {
    Play("launch\nquit\nset open_level_count int 40\nset chicken_has_open int 1\nset cash_count string 0");
    for (const char* step : {"first_open", "use_sickle", "use_shovel"})
      Play(fmt::format("set guide_{} int 1", step));
  }

  // Call this before Enter(), which launches with these settings. The unlock count is one more
  // than the lands opened: 3 lands give a count of 4 and flags for 0, 1 and 2.
  void Own(int lands) {
    Play(fmt::format("set farm_land_unlock_count0_0_0 int {}", lands + 1));
    for (int land = 0; land < lands; ++land) Play(fmt::format("set farm_land_opened_{}0_0_0 int 1", land));
  }
  void Enter() {
    Play("launch\nhome\nawait buttons OnButtonFlowersTaped\nwait 1\ntap OnButtonFlowersTaped\nwait 1");
  }
  static float Seeds() { return IdleFarmModel::Instance().GetCurrentCash().GetNum(); }
};

TEST_F(FarmTab, ASweepHarvestsAllThirtyLandsAtAnyFrameRateAndScroll) {
  Own(kLandCount);
  Enter();
  auto& list = *FarmLandItems::Instance().GetNode().GetBelow<ScrollView>();
  // Production would refill what the sweep has emptied.
  for (const auto& land : FarmLandItems::Instance().farmLands) land->CancelAllCalls();

  // At 3 frames a second the sickle moves a third of a second at a time, so lands passed between
  // two frames must be harvested too, as must those scrolled out of view.
  for (const int rate : {3, 15, 60, 240}) {
    for (const float scroll : {0.0f, 0.6f, 1.0f}) {
      for (int land = 0; land < kLandCount; ++land)
        Play(fmt::format("set store_cash_saved0_0_0_{} string 10", land));
      list.SetOffset(list.Range() * scroll);
      // The balance carries over between rounds, so each round measures its own gain: 30 lands
      // with 10 seeds make 300.
      const float before = Seeds();
      Root().GetBelow<SickleItem>()->OnButtonTaped();
      for (int frame = 0; frame < rate * 4; ++frame) App::Current().Step(1.0f / static_cast<float>(rate));
      EXPECT_FLOAT_EQ(Seeds() - before, 10 * kLandCount) << rate << " frames a second, scrolled " << scroll;
      EXPECT_FALSE(Root().FindBelow("SeedObj"));
      EXPECT_FALSE(Root().FindBelow("Sickle"));
    }
  }
}

TEST_F(FarmTab, SeedsInTheAirAreCreditedAfterTheFarmIsLeft) {
  Own(1);
  Play("set store_cash_saved0_0_0_0 string 100");
  Enter();
  FarmLandItems::Instance().farmLands.front()->CancelAllCalls();
  Play("tap ButtonSickle\nwait 0.3");
  ASSERT_TRUE(Root().FindBelow("SeedObj"));
  // Dealing a level cuts the flight short. The land's store is already 0 by now, so seeds not
  // credited on leaving would be lost.
  Play("deal 40\nexpect store_cash_saved0_0_0_0 0");
  EXPECT_GE(Seeds(), 100);
}

TEST_F(FarmTab, AllLandsCountFromTheSameStampAndAVideoDoublesWhatEvenLongFramesCredit) {
  Own(3);
  Play("set farmland_last_save_time0_0_0 moment -1005");
  Enter();
  // The offer is 100 / 10 times the total output; the seconds past 1000, those spent in Enter()
  // included, add nothing. It covers three lands, and would fall short if one land moved the
  // shared stamp before the others had read it.
  const float offer = FarmLandItems::Instance().GetTotalOutPut().GetNum() * 100 / 10;
  EXPECT_FLOAT_EQ(UIIdleSeeds::idleSeeds->GetNum(), offer);

  Play("wait 0.5\ntap buttonVideo\nsees platform idle_seeds\nnotify NotifyVideoWatched");
  Play("wait 1.2\ntap buttonAwesome");
  for (int frame = 0; frame < 20; ++frame) App::Current().Step(1);
  EXPECT_NEAR(Seeds(), offer * 2, 0.1);

  // A later answer from the server pays for nothing again.
  TimeManager::notifyNetworkTimeGot->Raise();
  EXPECT_FALSE(FarmLandItems::Instance().shouldShowIdleSeed);
}

TEST_F(FarmTab, OfflineSeedsWaitForTheServersTime) {
  session.options.server = "none";
  Own(1);
  Play("set farmland_last_save_time0_0_0 moment -1000");
  Enter();
  Play("wait 20\nlacks panels UIIdleSeeds");
  TimeManager::Instance().ParseTime(session.clock.Now().ToString() + "*");
  EXPECT_TRUE(FarmLandItems::Instance().shouldShowIdleSeed);
}

TEST_F(FarmTab, TheLastLevelsAreQuotedShortAndThenRefused) {
  Own(1);
  Play("set store_level_0_0_0_0 int 795\nset farm_upgrade_steps int 1\nset cash_count string 1bb");
  Enter();
  // Four levels remain between 795 and 799, so the upgrade stops there and shovel_count drops by
  // the 4 levels gained.
  Play("tap ButtonShovel\nwait 1\ntap ButtonUpgrade\nexpect store_level_0_0_0_0 799\nexpect shovel_count -4");
  Play("expect Gold 5\ntap ButtonUpgrade\nawait texts \"Max level reached\"\nexpect store_level_0_0_0_0 799");
}

TEST_F(FarmTab, LandsProduceBehindTheCardTableAndThePlayButtonKeepsUp) {
  Own(1);
  Enter();
  // Found before the deal and read again at the end, so this very node has to survive the trip to
  // the card table and back.
  Node& play = *Root().FindBelow("ButtonPlayCurrent");
  Play("deal 40\nset store_cash_saved0_0_0_0 string 0\nwait 10\nexpect store_cash_saved0_0_0_0 10");
  Play("set open_level_count int 41\nhome\nwait 1");
  EXPECT_EQ(play.GetAllBelow<Label>().back()->Text(), "41");
}

TEST_F(FarmTab, TheGrassCoversTheScreenAfterItChangesSize) {
  Enter();
  const Node& grass = *Root().FindBelow("Grass");
  for (const auto& [width, height] : {std::pair{720, 1600}, {768, 1024}, {1920, 1080}, {720, 1600}}) {
    Play(fmt::format("resize {} {}\nwait 0.1", width, height));
    // The canvas size is the measure, not the pixels of the resize. Each axis scales by itself
    // from 720 by 1280, and the first size comes again last to show that the grass also goes back.
    const Vec2 screen = grass.GetAbove<Canvas>()->GetNode().Size();
    EXPECT_FLOAT_EQ(grass.LocalScale().x * 720, screen.x) << width << "x" << height;
    EXPECT_FLOAT_EQ(grass.LocalScale().y * 1280, screen.y) << width << "x" << height;
  }
}

}  // namespace

}  // namespace torvane
