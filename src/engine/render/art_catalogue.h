#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace torvane {

/// The sprites of all baked atlases.
class ArtCatalogue {
 public:
  /// Reads the indexes only. Throws for a broken one, naming file and line.
  explicit ArtCatalogue(std::string folder);
  /// That of the running App's assets.
  static const ArtCatalogue& Current();

  Sprite Find(std::string_view name) const;
  /// Names that more than one atlas uses. The first atlas in alphabetical order keeps them.
  const std::vector<std::string>& Clashes() const { return clashes; }

 private:
  void ReadIndex(const std::string& path);

  std::string folder;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::vector<std::string> clashes;
};

}  // namespace torvane
