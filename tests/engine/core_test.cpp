/*
 * Checks enum names, number parsing, whole-file reads and functions bound to a shared library at
 * run time. The library tests share two objects: one that has to open, through which real curl
 * calls go, and one that must fail to open and throw at each call.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <filesystem>

#include "engine/core/enum.h"
#include "engine/core/files.h"
#include "engine/core/late_library.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

LateLibrary curl("libcurl.so.4");
TORVANE_LATE_FUNCTION(curl, curl_easy_init);
TORVANE_LATE_FUNCTION(curl, curl_easy_cleanup);
TORVANE_LATE_FUNCTION(curl, curl_easy_setopt);
TORVANE_LATE_FUNCTION(curl, curl_easy_getinfo);
LateLibrary missing("libtorvane-missing.so.0");
// The leading `::` picks the function from curl's header, so the call has its signature though the
// library never opens.
const LateFunction<decltype(::curl_easy_init)> missingInit{missing, "curl_easy_init"};

// The values have a gap, Apple 0, Pear 20 and Plum 21, so a value cannot serve as an index into
// the names.
TORVANE_ENUM(Fruit, Apple, Pear = 20, Plum);

TEST(Enum, NamesFollowTheDeclaration) {
  EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
  EXPECT_EQ(EnumFromName<Fruit>("Pear"), Fruit::Pear);
  EXPECT_FALSE(EnumFromName<Fruit>("pear"));
}

TEST(Text, NumbersAreParsedWholeOrNotAtAll) {
  EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
  // The last is one above the largest 32-bit int: overflow fails rather than wraps.
  for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
}

TEST(Files, ReadGiveBackEveryByteEvenWithoutAKnownSize) {
  const std::string path = std::filesystem::temp_directory_path() / "torvane-core-test.bin";
  // The explicit length of 5 keeps the zero byte and what follows it; without it the string would
  // end after "a".
  for (const std::string& bytes : {std::string(), std::string("a\0b\r\n", 5), std::string(300'000, 'x')}) {
    WriteFile(path, bytes);
    EXPECT_EQ(ReadFile(path), bytes) << bytes.size();
  }
  std::filesystem::remove(path);
  EXPECT_FALSE(TryReadFile(path));
  // The kernel gives this one no size.
  EXPECT_NE(ReadFile("/proc/self/status").find("VmRSS"), std::string::npos);
}

TEST(LateLibrary, CallsThroughToTheLibraryOnceOpened) {
  CURL* const easy = curl_easy_init();
  ASSERT_TRUE(easy);
  // What goes in and comes out beyond the fixed arguments keeps its type.
  EXPECT_EQ(curl_easy_setopt(easy, CURLOPT_URL, "http://example.invalid/a"), CURLE_OK);
  char* address = nullptr;
  EXPECT_EQ(curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address), CURLE_OK);
  // The handle owns this text, so it is compared before the cleanup frees it.
  EXPECT_STREQ(address, "http://example.invalid/a");
  curl_easy_cleanup(easy);
  EXPECT_THROW(curl.Address("torvane_no_such_function"), Error);
}

TEST(LateLibrary, OneThatIsMissingSaysWhyAtEveryCall) {
  EXPECT_FALSE(missing.Open());
  EXPECT_NE(missing.Failure().find("libtorvane-missing.so.0"), std::string::npos) << missing.Failure();
  for (int call = 0; call < 2; ++call) EXPECT_THROW(missingInit(), Error);
}

}  // namespace
}  // namespace torvane
