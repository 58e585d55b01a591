/*
 * Checks the number type behind the farm's cash, then the cash and research models that use it.
 * BigNum pairs a mantissa with a unit, and the cases pin its saved text, its shorter display text,
 * its arithmetic and its comparisons. The SeedsTest cases write settings first and then read the
 * models.
 */
#include "engine/core/error.h"
#include "farm/idle_farm_model.h"
#include "farm/research/research_model.h"
#include "support/game_test.h"

namespace torvane {
namespace {

BigNum N(const char* text) {
  return BigNum(text);
}

TEST(BigNum, ReadsNormalisesAndRoundsHalfToEven) {
  const struct {
    const char *text, *saved, *shown;
  } cases[] = {
      {"614.ac", "614ac", "614ac"},   {"1500", "1.5K", "1.5K"},
      {"0.5K", "500", "500"},         {"0K", "0K", "0K"},
      {"2zz", "2af", "2af"},          {"999.5K", "999.5K", "1000K"},
      {"12.25M", "12.25M", "12.2M"},  {"1.015B", "1.015B", "1.02B"},
      {"99.95", "99.95", "100"},      {"5.678", "5.678", "5.7"},
      {"1E-05", "1E-05", "0"},        {"-0.003K", "-0.003K", "0K"},
      {"5000bz", "5000bz", "5000bz"},
  };
  // Half goes to the even digit: 12.25M shows 12.2M and 1.015B shows 1.02B. Display rounding does
  // not move to the next unit, so 999.5K shows 1000K. Nothing follows bz, so 5000bz stays as it
  // is.
  for (const auto& [text, saved, shown] : cases) {
    EXPECT_EQ(N(text).GetRealString(), saved);
    EXPECT_EQ(N(text).GetStringForShow(), shown);
  }
  EXPECT_EQ(N("614.ac").UnitIndex(), 7);
  for (const char* bad : {"", "K", "abc", "1e99"}) EXPECT_THROW(N(bad), Error) << bad;
}

TEST(BigNum, ArithmeticKeepsSevenDigits) {
  const std::pair<BigNum, const char*> cases[] = {
      {N("1af") + N("1aa"), "1af"},  {N("1M") + N("1K"), "1.001M"},
      {N("1B") + N("1"), "1B"},      {BigNum(5000) + N("3K"), "8K"},
      {N("3K") - N("3K"), "0"},      {N("1") - N("2ab"), "-2ab"},
      {N("10B") / N("5K"), "2M"},    {N("6ac") / N("2K"), "3ab"},
      {N("2K") * N("600M"), "1.2T"}, {N("5K") * 0, "0K"},
  };
  // Addends too far apart vanish: 1 is a billionth of 1B, beyond seven digits. A difference of
  // zero loses its unit, while a product of zero keeps it.
  for (const auto& [result, text] : cases) EXPECT_EQ(result.GetRealString(), text);
  EXPECT_THROW(N("1K") / 0, Error);
  EXPECT_THROW(N("1bz") * N("1K"), Error);
}

TEST(BigNum, ComparisonsHaveTheirMargins) {
  const auto holding = [](BigNum a, BigNum b) {
    return std::string(a < b ? "< " : "") + (a <= b ? "<= " : "") + (a >= b ? ">= " : "") +
           (a > b ? "> " : "");
  };
  // The operators are not each other's opposites: 4997 is below 5K and also counts as at least 5K,
  // because >= forgives 0.003K. The 0.01K missing from 4990 is too much.
  EXPECT_EQ(holding(N("4997"), N("5K")), "< <= >= ");
  EXPECT_EQ(holding(N("4990"), N("5K")), "< <= ");
  EXPECT_EQ(holding(N("5003"), N("5K")), ">= ");
  EXPECT_EQ(holding(N("5"), N("4.5")), "<= >= ");
  EXPECT_EQ(holding(N("1aa"), N("999T")), ">= ");
  EXPECT_EQ(holding(N("2aa"), N("999T")), ">= > ");
}

using SeedsTest = EngineTest;

TEST_F(SeedsTest, SpendingIsRefusedBeyondTheBalance) {
  auto& farm = IdleFarmModel::Instance();
  int changes = 0;
  farm.cashChangeAction.Listen(&farm, [&] { ++changes; });
  Play("set cash_count string rubbish");
  EXPECT_TRUE(farm.ChangeCash(0, BigNum(4990)));
  EXPECT_FALSE(farm.SpendCurrentCash(N("5K")));
  Play("expect cash_count 4.99K");
  farm.ChangeCash(0, BigNum(7));
  // The balance is 4997 now, which the margin of >= lets pass for 5K. The listener heard two
  // deposits and this payment, but not the refused one.
  EXPECT_TRUE(farm.SpendCurrentCash(N("5K")));
  EXPECT_EQ(changes, 3);
}

TEST_F(SeedsTest, ResearchOfAnOlderSaveStillCounts) {
  const auto& research = ResearchModel::Instance();
  Play("set research_item_level_1_5 int 3\nset research_item_level_1_4 int 99");
  EXPECT_FLOAT_EQ(research.Bonus(ResearchType::Blue, 5), 0.27f);
  EXPECT_EQ(IdleFarmModel::Instance().GetBuidingPrestigeCashString(0, 0), "16.7ac");
  EXPECT_EQ(research.Get1GearPrice(ResearchType::Green, 0), "8.51aa");
  EXPECT_EQ(research.Get1GearPrice(ResearchType::Green, 672), "618bz");
}

}  // namespace
}  // namespace torvane
