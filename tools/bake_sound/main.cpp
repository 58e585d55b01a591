// Bakes the scores of one folder into Ogg Vorbis clips. See docs/sound.md.

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "bake_sound/baker.h"
#include "engine/core/files.h"
#include "engine/core/sound_file.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

struct Paths {
  std::string program;
  std::string scores;
  std::string soundFont;
  std::string output;
  /// Lists a fingerprint for each baked clip, so that a later run can skip those that are unchanged.
  std::string ledger;
};

void BakeFolder(const Paths& paths) {
  Score score;
  for (const std::string& path : ListFiles(paths.scores, ".score")) ParseScore(path, ReadFile(path), score);
  Baker baker(score, paths.soundFont);

  const std::hash<std::string> hash;
  const std::size_t toolPrint = hash(ReadFile(paths.program) + paths.soundFont);
  const std::string oldLedger = TryReadFile(paths.ledger).value_or("");
  // A run that fails half way must not leave the ledger vouching for files that it has replaced.
  fs::remove(paths.ledger);
  fs::create_directories(paths.output);

  std::string ledger;
  std::set<fs::path> files;
  for (const auto& [name, clip] : score) {
    if (!clip.baked) continue;
    const fs::path file = fs::path(paths.output) / SoundFileName(name);
    const std::string entry = fmt::format("{:016x} {}\n", toolPrint ^ hash(baker.Recipe(name)), name);
    if (oldLedger.find(entry) == std::string::npos || !fs::exists(file)) WriteOgg(file, baker.Bake(name));
    files.insert(file);
    ledger += entry;
  }
  for (const std::string& file : ListFiles(paths.output, ".ogg")) {
    if (!files.contains(file)) fs::remove(file);
  }
  WriteFile(paths.ledger, ledger);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  if (argc != 5) {
    fmt::print(stderr, "usage: bake_sound SCORE_FOLDER SOUND_FONT OUTPUT_FOLDER LEDGER\n");
    return 2;
  }
  try {
    torvane::BakeFolder({argv[0], argv[1], argv[2], argv[3], argv[4]});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
