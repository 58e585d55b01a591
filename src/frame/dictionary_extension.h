#pragma once

namespace torvane {

class DictionaryExtension {
 public:
  /// The value under that key, or a default one.
  template <class Map>
  static typename Map::mapped_type TryGet(const Map& dict, const typename Map::key_type& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? typename Map::mapped_type{} : found->second;
  }
};

}  // namespace torvane
