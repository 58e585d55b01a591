/*
 * Checks that a save outlives a game killed at a bad moment and a file damaged on disk. A forked
 * child plays in its own data folder and dies by SIGKILL, which leaves it no chance to finish
 * anything; the parent waits for it and then opens the same folder to see what was kept. Some
 * kills fall at random times, others right after a script. The later tests damage files or values
 * instead and launch the game on them.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>

#include "economy/shops/products.h"
#include "engine/core/files.h"
#include "engine/time/date_time.h"
#include "engine/ui/label.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "localization/phrase.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using SurvivalTest = GameTest;

/// Plays and buys until it is killed, and says when the first purchase has begun.
[[noreturn]] void BuyForEver(SessionOptions options, int product, int signalPipe) noexcept {
  Session session(std::move(options));
  for (const char* command : {"launch", "deal 1"}) RunCommand(session, command);
  // One byte tells the parent that the launch and the deal are done. If it cannot be sent, _exit
  // leaves without running the exit handlers inherited from the test program.
  if (write(signalPipe, "!", 1) != 1) _exit(1);
  for (;;) {
    RunCommand(session, fmt::format("notify NotifyItemBought {}", product));
    for (const char* command : {"key back", "tap 350 1040"}) RunCommand(session, command);
  }
}

TEST_F(SurvivalTest, AKilledGameNeverKeepsHalfAPurchase) {
  constexpr int kKills = 200;
  constexpr int kBundle = 2;
  SessionOptions options;
  options.dataDir = session.options.dataDir + "/killed";
  int undosAtFirst = 0;
  int purchases = 0;
  // Each round first checks what the kill of the round before left behind, then starts and kills
  // the next player. Round 0 has no kill behind it and records the starting number of undos.
  for (int round = 0; round <= kKills; ++round) {
    {
      // The reader's block ends before the fork, so the child does not meet a data folder that is
      // still in use.
      Session reader(options);
      ASSERT_EQ(reader.Store().DamagedFile(), "");
      if (round == 0) {
        reader.Launch();
        undosAtFirst = DataManager::GetUnDoCount();
      } else {
        reader.StartEmpty();
      }
      // The last player may have completed more purchases than were counted before, but those
      // already seen on disk may not vanish.
      ASSERT_GE(DataManager::GetBuyGoldCount(), purchases);
      purchases = DataManager::GetBuyGoldCount();
      // A purchase raises its counter and the undos together. After three purchases there must be
      // exactly three gifts on top of the starting undos; a counter saved without its gift, or a
      // gift without its counter, breaks the equality.
      ASSERT_EQ(DataManager::GetUnDoCount(), undosAtFirst + purchases * DataManager::giftToolValue[kBundle]);
      ASSERT_GE(DataManager::GetGoldCount(), purchases * DataManager::GetShopBundleCoinsCount(kBundle));
    }
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) BuyForEver(options, kProductBundle + kBundle, ends[1]);
    // With the parent's writing end closed, a child that dies early makes the read below return 0
    // instead of blocking.
    close(ends[1]);
    // Every fourth is struck while it starts.
    if (char ready = 0; round % 4 != 0) {
      ASSERT_EQ(read(ends[0], &ready, 1), 1);
    }
    // Up to 20 ms pass before the kill, so that it strikes at different points of a purchase or,
    // without the wait for the byte, of the start.
    usleep(session.random.Range(0, 20'000));
    kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    close(ends[0]);
    // A child that crashed or left through _exit fails here, so a broken player cannot pass for a
    // killed one.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
  }
  // The checks above would hold even if nothing had ever been bought.
  EXPECT_GT(purchases, 0);
}

/// What a killed game held in memory after its last whole frame.
struct Held {
  std::atomic<std::int64_t> stamp{0};
  std::atomic<int> saleSeconds{0};
  std::atomic<int> purchases{0};
};

std::int64_t FarmStamp(const SettingsStore& store) {
  return DateTime::FromTicksText(store.GetString("left_buiding_time_0_0")).Ticks();
}

int SaleSeconds(const SettingsStore& store) {
  // One hour, two minutes and three seconds give 3,723.
  return store.GetInt("SaleTimerHour") * kSecondsPerHour +
         store.GetInt("SaleTimerMinute") * kSecondsPerMinute + store.GetInt("SaleTimerSecond");
}

/// Stays on the home screen, where the clock stamps and counts down, and buys now and then, until killed.
[[noreturn]] void IdleForEver(SessionOptions options, Held& held, int signalPipe) noexcept {
  Session session(std::move(options));
  for (const char* command : {"launch", "home"}) RunCommand(session, command);
  if (write(signalPipe, "!", 1) != 1) _exit(1);
  for (int frame = 1;; ++frame) {
    // A purchase takes the place of the plain frame at numbers 700, 1,400 and so on.
    if (frame % 700 == 0) {
      RunCommand(session, fmt::format("notify NotifyItemBought {}", kProductBundle));
    } else {
      session.Frame();
    }
    // The values are published after the frame is over. The disk may therefore be ahead of them
    // when the kill falls in between, which is why the parent compares with bounds and not for
    // equality.
    held.stamp = FarmStamp(session.Store());
    held.saleSeconds = SaleSeconds(session.Store());
    held.purchases = DataManager::GetBuyGoldCount();
  }
}

TEST_F(SurvivalTest, AKillLosesAFewSecondsOfTheClockAndNothingBought) {
  constexpr int kKills = 16;
  constexpr int kMostSecondsLost = 5;
  SessionOptions options;
  options.dataDir = session.options.dataDir + "/idle";
  {
    Session first(options);
    // The sale counts down only for those who have bought nothing, from 30 levels.
    for (const char* command : {"launch", "quit", "set open_level_count int 35", "set Gold int 500"})
      RunCommand(first, command);
  }
  // The mapping must be shared and made before the fork. In ordinary memory the child would write
  // to its own copy, and the parent would go on reading zeros.
  auto* held = static_cast<Held*>(
      mmap(nullptr, sizeof(Held), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(held, MAP_FAILED);
  new (held) Held;
  int saleSecondsLost = 0;
  for (int round = 0; round < kKills; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) IdleForEver(options, *held, ends[1]);
    close(ends[1]);
    char ready = 0;
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    close(ends[0]);
    // Long enough for several commits of the clock's, at the rate that the session plays.
    usleep(session.random.Range(100'000, 1'000'000));
    kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Session reader(options);
    reader.StartEmpty();
    const SettingsStore& kept = reader.Store();
    // A stamp still at zero would satisfy the next check without proving anything.
    ASSERT_GT(held->stamp, 0) << round;
    // The stamp grows with time, so the saved one may lag behind the one in memory, by five
    // seconds at most.
    EXPECT_LE(held->stamp - FarmStamp(kept), kMostSecondsLost * kTicksPerSecond) << round;
    // The sale counts down, so here a save that lags holds more seconds than memory did: 100 saved
    // against 97 held means three lost.
    EXPECT_LE(SaleSeconds(kept) - held->saleSeconds, kMostSecondsLost) << round;
    // Purchases get no such allowance: what memory counted must be on disk.
    EXPECT_GE(DataManager::GetBuyGoldCount(), held->purchases) << round;
    saleSecondsLost = std::max(saleSecondsLost, SaleSeconds(kept) - held->saleSeconds.load());
  }
  // Purchases were made, and the clock's writes did wait for their commit.
  EXPECT_GT(held->purchases, 0);
  EXPECT_GT(saleSecondsLost, 0);
  munmap(held, sizeof(Held));
}

/// Plays the script and is killed at once after it.
[[noreturn]] void PlayAndDie(SessionOptions options, const std::string& script) noexcept {
  Session session(std::move(options));
  for (const std::string_view line : Split(script, '\n')) RunCommand(session, line);
  // The kill comes from inside, so it falls right after the last command and not at a random time.
  // The session is never destroyed and cannot save on the way out.
  kill(getpid(), SIGKILL);
  _exit(1);
}

/// Prepares a save in a folder of its own with the commands of `setup`, then plays it in a game that is
/// killed at once after `script`.
SessionOptions KilledAfter(std::string folder, const std::string& setup, const std::string& script) {
  SessionOptions options;
  options.dataDir = std::move(folder);
  {
    // This session closes in the ordinary way before the fork, so the setup is on disk and the
    // folder is free for the child.
    Session first(options);
    for (const std::string_view line : Split(setup, '\n')) RunCommand(first, line);
  }
  const pid_t player = fork();
  if (player == 0) PlayAndDie(options, script);
  int status = 0;
  // Checks in order that the fork worked, that this child was waited for, and that SIGKILL ended
  // it, so a script that failed on the way does not count.
  EXPECT_TRUE(player > 0 && waitpid(player, &status, 0) == player && WIFSIGNALED(status) &&
              WTERMSIG(status) == SIGKILL)
      << options.dataDir;
  return options;
}

TEST_F(SurvivalTest, AKillLosesAFewSecondsOfACardsBookkeepingAndNoTaskThatItCompletes) {
  // Jokers make a run of any length; from level 50 each card also fills the meter.
  const auto table = [](int level, int cards) {
    // For level 60 and two cards this gives a sketch ending in "3:6,5:1000,5:1000", then the deal
    // and two taps on the table.
    std::string script = fmt::format("launch\nwait 1\nsketch {} 0,0,0 3:6", level);
    for (int card = 0; card < cards; ++card) script += ",5:1000";
    script += fmt::format("\ndeal {}", level);
    for (int card = 0; card < cards; ++card) script += "\ntapcard table";
    return script;
  };
  struct Case {
    const char* name;
    std::string script;
    /// On disk after the kill.
    bool meterFilled;
    int longestRun;
  };
  // The setup stores a longest run of 13. Fourteen cards leave 13 on disk, since the longer run
  // may still wait for its commit, while the fifteenth completes the task and must be there at
  // once. The meter fills only in the two cases at level 60, and reaches the disk between half a
  // second and five seconds after the cards.
  for (const auto& [name, script, meterFilled, longestRun] :
       {Case{"killed after two cards", table(60, 2) + "\nwait 0.5", false, 13},
        Case{"killed five seconds later", table(60, 2) + "\nwait 5", true, 13},
        Case{"killed as the run nears the day's task", table(5, 14), false, 13},
        Case{"killed as the run completes the day's task", table(5, 15), false, 15}}) {
    const SessionOptions options = KilledAfter(
        fmt::format("{}/{}", session.options.dataDir, name),
        "launch\nquit\nset open_level_count int 60\nset CompleteCombo int 13\n"
        "set has_show_undo_tip int 1\nset ToolLock0 int 1\nset ToolLock1 int 1\nset ToolLock6 int 1",
        script);
    Session reader(options);
    reader.StartEmpty();
    EXPECT_EQ(reader.Store().GetFloat("CardBonusFillAmount") > 0, meterFilled) << name;
    EXPECT_EQ(reader.Store().GetInt("CompleteCombo"), longestRun) << name;
  }
}

TEST_F(SurvivalTest, AKillWhileStarsFlyToTheChestLosesNoneAndPaysNoneTwice) {
  // Level 9 was passed with three stars; they show up from 0.1 s and land at 1.1, 1.37 and 1.63 s.
  struct Case {
    const char* name;
    int inChest;
    const char* script;
    int afterwards;
  };
  // Five stars in the chest and three from the level make 8, whichever of them had landed. In the
  // last case 18 and three would make 21, but the count stops at 20.
  for (const auto& [name, inChest, script, afterwards] :
       {Case{"killed as the stars show up", 5, "launch\nwait 0.5", 8},
        Case{"killed after the first landed", 5, "launch\nwait 1.2", 8},
        Case{"killed after the second landed", 5, "launch\nwait 1.5", 8},
        Case{"killed after the flight", 5, "launch\nwait 3", 8},
        Case{"killed as the chest fills", 18, "launch\nwait 1.5", 20}}) {
    // KilledAfter returns once the child is dead, and only then does this session open the folder.
    // Its launch and visit to the home screen give the stars a second chance to be paid, which
    // would show as a count above 8.
    Session next(KilledAfter(fmt::format("{}/{}", session.options.dataDir, name),
                             fmt::format("launch\nquit\nset open_level_count int 10\nset LevelStar9 int 3\n"
                                         "set star_chest_star_count int {}",
                                         inChest),
                             script));
    for (const char* command : {"launch", "home"}) RunCommand(next, command);
    EXPECT_EQ(next.Store().GetInt("star_chest_star_count"), afterwards) << name;
    EXPECT_EQ(next.Store().GetInt("level_star_collected_9"), 1) << name;
  }
}

TEST_F(SurvivalTest, AKillAtAnyMomentOfAWinLosesNothingOfIt) {
  // Level 30 is won with three stars, whose coins land in the piggy at 0.93, 1.43 and 1.93 s; from 240 gems
  // the second opens the piggy panel, and from 480 the third bounces off the full piggy. Back on the home
  // screen the stars fly to the chest.
  struct Case {
    const char* name;
    int gems;
    const char* script;
    int gemsAfter;
    int inChest;
  };
  // Three stars add 70 gems, and the full sum is expected even when the kill comes before the
  // first coin lands. From 480 the sum would be 550, but the piggy stops at 500. The chest holds
  // stars only in the last case, the one that goes back to the home screen.
  for (const auto& [name, gems, script, gemsAfter, inChest] :
       {Case{"killed as the panel opens", 100, "", 170, 0},
        Case{"killed as the first star lands", 100, "\nwait 0.5", 170, 0},
        Case{"killed between two coins", 100, "\nwait 1.2", 170, 0},
        Case{"killed as the piggy panel opens", 240, "\nwait 1.5", 310, 0},
        Case{"killed as a coin bounces off the full piggy", 480, "\nwait 2", 500, 0},
        Case{"killed after every coin", 100, "\nwait 3", 170, 0},
        Case{"killed as the stars fly to the chest", 100, "\nwait 3\ntap OnButtonToMapTaped\nwait 1.2", 170,
             3}}) {
    const SessionOptions options =
        KilledAfter(fmt::format("{}/{}", session.options.dataDir, name),
                    fmt::format("launch\nquit\nset open_level_count int 30\nset piggy_gems int {}", gems),
                    fmt::format("launch\ndeal 30\nsolve{}", script));
    Session reader(options);
    // The save is read without a launch, so that a new game cannot make up for something lost
    // before the checks see it.
    reader.StartEmpty();
    const SettingsStore& kept = reader.Store();
    EXPECT_EQ(kept.GetInt("piggy_gems"), gemsAfter) << name;
    EXPECT_EQ(kept.GetInt("LevelStar30"), 3) << name;
    EXPECT_EQ(kept.GetInt("Stage30Star"), 3) << name;
    EXPECT_EQ(kept.GetInt("open_level_count"), 31) << name;
    EXPECT_EQ(kept.GetInt("PassCount0"), 1) << name;
    EXPECT_EQ(kept.GetInt("PassCount30"), 1) << name;
    // Two gold cards taken in play, with the one kept from the start.
    EXPECT_EQ(kept.GetInt("gold_card"), 3) << name;
    EXPECT_EQ(kept.GetInt("star_chest_star_count"), inChest) << name;
    // The mark is expected to be 1 where the chest was paid and 0 elsewhere.
    EXPECT_EQ(kept.GetInt("level_star_collected_30"), inChest > 0) << name;
  }
}

TEST_F(SurvivalTest, EveryPaymentIsInTheNewestCopyAtOnce) {
  const std::string copy = session.options.dataDir + "/save.db.copy-1";
  // Opens the newest copy as a store of its own and returns its gold, or -1 if it has none.
  const auto copiedGold = [&] {
    const std::string probe = session.options.dataDir + "/probe";
    WriteFile(probe + "/save.db", ReadFile(copy));
    return SettingsStore(probe).GetInt("Gold", -1);
  };
  Play("launch\nquit\nset Gold int 500\nlaunch\nhome");
  for (const char* payment : {"notify NotifyItemBought 2", "notify NotifyOfferwallCoinsGot 40",
                              "notify NotifyVideoWatched", "notify NotifyItemBought 1"}) {
    // The gold must rise above this before the copy is compared, or a payment that did nothing
    // would pass with an old copy.
    const int gold = DataManager::GetGoldCount();
    Play(payment);
    session.Store().FinishCopy();
    EXPECT_GT(DataManager::GetGoldCount(), gold) << payment;
    EXPECT_EQ(copiedGold(), DataManager::GetGoldCount()) << payment;
    Play("dismiss\nwait 1");
  }
}

TEST_F(SurvivalTest, ADamagedSaveComesBackAsItsLastCopy) {
  // The fixed seed makes the same noise in each run, so a failure can be repeated.
  RandomSource random(20);
  const auto noise = [&](size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
    return bytes;
  };
  // The save as a launch before the last one left it: sound, but with fewer commits than the newest copy.
  std::string older;
  // Returns the save unchanged if the bytes are not found. The check after the damage then fails,
  // so an intact save is not tested by mistake.
  const auto flip = [](std::string save, std::string_view from, std::string_view to) {
    const size_t at = save.find(from);
    return at == std::string::npos ? save : save.replace(at, from.size(), to);
  };
  // The flipped cases rely on a value's bytes following its key in the file. For the coins, 10 e1
  // is 16 * 256 + 225 = 4,321, and the changed bit adds 64 * 256 = 16,384. The header case wipes
  // the 100 bytes with which an SQLite file begins.
  const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
      {"cut", [](std::string save) { return save.substr(0, save.size() / 3); }},
      {"noise-inside",
       [&](std::string save) { return save.replace(save.size() / 2 - 256, 512, noise(512)); }},
      {"header", [](std::string save) { return save.replace(0, 100, 100, '\0'); }},
      {"emptied", [](const std::string&) { return std::string(); }},
      {"noise", [&](const std::string& save) { return noise(save.size()); }},
      // One bit of a value, which SQLite does not check: 120 levels become 56, 4,321 coins 20,705.
      {"level-flipped",
       [&](std::string save) { return flip(save, "open_level_count\x78", "open_level_count\x38"); }},
      {"coins-flipped", [&](std::string save) { return flip(save, "Gold\x10\xe1", "Gold\x50\xe1"); }},
      {"log-lost", [&](const std::string&) { return older; }},
  };
  for (const auto& [name, wreck] : damages) {
    SessionOptions options;
    options.dataDir = session.options.dataDir + "/" + name;
    const std::string save = options.dataDir + "/save.db";
    SettingsStore::Values before;
    {
      Session player(options);
      for (const char* command : {"launch", "quit", "set open_level_count int 120", "set Gold int 4321",
                                  "launch", "quit", "launch", "quit"}) {
        RunCommand(player, command);
      }
      // Taken before the last launch, so this file is valid but lacks what the deal below commits.
      older = ReadFile(save);
      for (const char* command : {"launch", "deal 1", "quit"}) RunCommand(player, command);
      // Read after the quit, so it holds the final values that the restore has to bring back.
      before = player.Store().All();
    }
    const std::string wrecked = wreck(ReadFile(save));
    ASSERT_TRUE(wrecked != ReadFile(save)) << name;
    WriteFile(save, wrecked);

    Session player(options);
    // The copy comes back as a whole, and the restore adds nothing of its own.
    EXPECT_TRUE(player.Store().All() == before) << name;
    // The damaged bytes are set aside exactly as they were found, not overwritten by the restore.
    EXPECT_EQ(TryReadFile(player.Store().DamagedFile()), wrecked) << name;
    player.Launch();
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 120) << name;
    EXPECT_EQ(DataManager::GetGoldCount(), 4321) << name;
    const Node& notice = Scene::Current().Find("SaveNoticeBanner");
    EXPECT_TRUE(notice.IsActive()) << name;
    EXPECT_EQ(notice.GetBelow<Label>()->Text(), Phrase("save_restored_now")) << name;
  }
}

// The parameter is the seed, and seed 0 also selects the run that spoils every entry.
class SpoiltSaveTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SpoiltSaveTest, StillStartsAndPlays) {
  // The long random play fills the save with entries of many kinds before they are spoilt.
  Play("launch\nquit\nset open_level_count int 60\nset Gold int 5000\nlaunch\nmonkey 400\nquit");
  const char* const kTexts[] = {"", "rubbish", "-1", "99999999999999999999", "1e99bz", "*,_ ", "\xFF\xFE"};
  const int kNumbers[] = {-1, 1000};
  RandomSource random(GetParam());
  // The loop goes over a copy of the values, because its body writes to the store.
  for (const auto& entry : SettingsStore::Values(session.Store().All())) {
    const std::string& key = entry.first;
    // The first run spoils everything, the others a third.
    if (GetParam() > 0 && random.Range(0, 3) > 0) continue;
    // One kind in four writes a huge negative float, one a whole number and two a text. Gold is
    // not given a whole number: it takes a text there instead.
    const int kind = random.Range(0, 4);
    if (kind == 0) {
      session.Store().SetFloat(key, -1e30f);
    } else if (kind == 1 && key != "Gold") {
      session.Store().SetInt(key, kNumbers[random.Range(0, int{std::size(kNumbers)})]);
    } else {
      session.Store().SetString(key, kTexts[random.Range(0, int{std::size(kTexts)})]);
    }
  }
  // No particular values are expected after such damage, only that two launches, random play and a
  // solved level raise no error.
  EXPECT_NO_THROW(Play("launch\nmonkey 200\nquit\nlaunch\ndeal 1\nsolve"));
}

INSTANTIATE_TEST_SUITE_P(Seed, SpoiltSaveTest, testing::Range(0, 6));

}  // namespace
}  // namespace torvane
