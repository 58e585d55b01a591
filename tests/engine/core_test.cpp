#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/enum.h"
#include "engine/core/files.h"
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

TEST(Files, ReadGiveBackEveryByteEvenWithoutAKnownSize) {
  const std::string path = std::filesystem::temp_directory_path() / "torvane-core-test.bin";
  for (const std::string& bytes : {std::string(), std::string("a\0b\r\n", 5), std::string(300'000, 'x')}) {
    WriteFile(path, bytes);
    EXPECT_EQ(ReadFile(path), bytes) << bytes.size();
  }
  std::filesystem::remove(path);
  EXPECT_FALSE(TryReadFile(path));
  // The kernel gives this one no size.
  EXPECT_NE(ReadFile("/proc/self/status").find("VmRSS"), std::string::npos);
}

}  // namespace
}  // namespace torvane
