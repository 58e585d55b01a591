/*
 * Encrypts every XML layout of a folder with the key from the settings file and writes each as a
 * .txt of the same stem, stopping at the first error.
 */
#include <cstdio>

#include "cardtable/rules/level_reader.h"
#include "engine/core/encrypt_data.h"
#include "layout_key.h"

using namespace torvane;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: bake_levels SETTINGS_FILE LAYOUT_FOLDER OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  // Tracks the file being worked on, so that the handler can name it.
  std::string file = argv[1];
  try {
    const std::string key = ReadLayoutKey(file);
    for (const std::string& source : ListFiles(argv[2], ".xml")) {
      file = source;
      const std::string xml = ReadFile(source);
      // A layout that the game would refuse stops the build instead.
      ParseLevel(xml);
      const std::string target = fmt::format("{}/{}.txt", argv[3], FileStem(source));
      const std::string text = EncryptData::EncryptString(xml, key);
      // An output that already holds this text keeps its modification time.
      if (TryReadFile(target) != text) WriteFile(target, text);
    }
  } catch (const Error& error) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.what());
    return 1;
  }
}
