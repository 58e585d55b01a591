#include <gtest/gtest.h>

#include "engine/core/enum.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

TORVANE_ENUM(Fruit, Apple, Pear = 20, Plum);

TEST(Enum, NamesFollowTheDeclaration) {
  EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
  EXPECT_EQ(EnumFromName<Fruit>("Pear"), Fruit::Pear);
  EXPECT_FALSE(EnumFromName<Fruit>("pear"));
}

TEST(Text, NumbersAreParsedWholeOrNotAtAll) {
  EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
  for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
}

}  // namespace
}  // namespace torvane
