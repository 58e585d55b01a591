#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// DES in CBC mode with PKCS7 padding, written as hexadecimal bytes joined by "-". The eight bytes of
/// the key are also the initialisation vector. It keeps idle eyes off the level files and no more.
struct EncryptData {
  static std::string EncryptString(std::string_view input, std::string_view sKey);

  /// Throws an Error if the text is not of that form, or if its padding shows damage or another key.
  static std::string DecryptString(std::string_view input, std::string_view sKey);
};

}  // namespace torvane
