/*
 * Encrypts text to hexadecimal bytes and back. Both directions share one cipher routine that takes
 * whole blocks only: encryption pads before it and writes digits after it, while decryption parses
 * the digits before it and checks and strips the padding after it. A wrong key length, bad digits
 * or bad padding end in an Error.
 */
#include "engine/core/encrypt_data.h"

#include <mbedtls/des.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

constexpr std::size_t kBlockSize = 8;

std::string RunCipher(int mode, const std::string& bytes, std::string_view key) {
  if (key.size() != kBlockSize) throw Error("the cipher key must have {} characters", kBlockSize);
  // A copy, because mbedtls_des_crypt_cbc overwrites its vector as it goes. The key schedule is
  // set from it first, while it still holds the key.
  std::array<unsigned char, kBlockSize> vector;
  std::ranges::copy(key, vector.begin());
  std::string result(bytes.size(), '\0');

  mbedtls_des_context context;
  mbedtls_des_init(&context);
  const auto setKey = mode == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec;
  const bool done = setKey(&context, vector.data()) == 0 &&
                    mbedtls_des_crypt_cbc(&context, mode, bytes.size(), vector.data(),
                                          reinterpret_cast<const unsigned char*>(bytes.data()),
                                          reinterpret_cast<unsigned char*>(result.data())) == 0;
  // Freed before the throw below, so that a failure leaks nothing.
  mbedtls_des_free(&context);
  if (!done) throw Error("the cipher text is not a whole number of blocks");
  return result;
}

char ParseByte(std::string_view piece) {
  unsigned char byte = 0;
  const char* end = piece.data() + piece.size();
  // An empty piece fails, as does a value above FF or anything left after the digits. Lower-case
  // digits and a single digit pass.
  const auto [stop, failure] = std::from_chars(piece.data(), end, byte, 16);
  if (failure != std::errc{} || stop != end) throw Error("the cipher text is not hexadecimal bytes");
  return static_cast<char>(byte);
}

}  // namespace

std::string EncryptData::EncryptString(std::string_view input, std::string_view sKey) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // From 1 to 8, never 0: five characters get three bytes of value 3, and eight characters get a
  // whole further block of 8s. So the last byte tells how much to cut off again.
  const std::size_t padding = kBlockSize - input.size() % kBlockSize;
  const std::string padded = std::string(input).append(padding, static_cast<char>(padding));

  std::string text;
  for (const unsigned char byte : RunCipher(MBEDTLS_DES_ENCRYPT, padded, sKey)) {
    if (!text.empty()) text += '-';
    text += kDigits[byte / 16];
    text += kDigits[byte % 16];
  }
  return text;
}

std::string EncryptData::DecryptString(std::string_view input, std::string_view sKey) {
  std::string bytes;
  for (const std::string_view piece : Split(input, '-')) bytes += ParseByte(Trim(piece));

  std::string plain = RunCipher(MBEDTLS_DES_DECRYPT, bytes, sKey);
  // A last byte of 3 demands that the text end in three bytes of value 3.
  const std::size_t padding = static_cast<unsigned char>(plain.back());
  if (padding < 1 || padding > kBlockSize || !plain.ends_with(std::string(padding, plain.back()))) {
    throw Error("the cipher text is damaged or was written with another key");
  }
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace torvane
