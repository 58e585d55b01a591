/*
 * Feeds the raw input to the level reader, which may refuse it with an Error, then enciphers and
 * deciphers the same bytes.
 */
#include "cardtable/rules/level_reader.h"
#include "engine/core/encrypt_data.h"
#include "engine/core/error.h"
#include "fuzz.h"

void torvane::Fuzz(std::string_view input) {
  constexpr std::string_view kKey = "FuzzKey1";
  try {
    ReadDownloadedLevel(input, kKey);
  } catch (const Error&) {
  }
  Require(EncryptData::DecryptString(EncryptData::EncryptString(input, kKey), kKey) == input,
          "deciphering undoes enciphering");
}
