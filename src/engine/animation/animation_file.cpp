/*
 * Turns the XML of animators and skeletons into AnimationFile values and keeps them by name in a
 * library for each App. Named reads a file on first request and passes its text to Parse, where a
 * Reader used once walks the root, its bones and its clips. Target and sprite names become indices
 * into the file's lists, which tracks and bones then refer to. The Reader keeps `where` at the
 * element in hand, so that errors can tell file and line.
 */
#include "engine/animation/animation_file.h"

#include <map>

#include "engine/app.h"
#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/parse_value.h"
#include "engine/core/xml_file.h"

namespace torvane {
namespace {

constexpr float kSkeletonBlend = 0.15f;

// `paths` holds the files still to be read and `files` the finished ones; Named moves a name from
// the first to the second. Map entries stay put when others are added, so references handed out by
// Named remain valid.
struct Library {
  Library() {
    for (const std::string& path : ListFiles(AssetPath("animations"), ".xml")) {
      // Files are asked for by stem alone, so a stem may occur only once. On a clash emplace keeps
      // the first entry, and `other` points to it for the message.
      const auto [other, added] = paths.emplace(FileStem(path), path);
      if (!added) throw Error("{} and {} have the same name", other->second, path);
    }
  }

  std::map<std::string, std::string, std::less<>> paths;
  std::map<std::string, AnimationFile, std::less<>> files;
};

AppLocal<Library> library;

/// An attribute of a track, and the run of channels that it sets.
struct Property {
  std::string_view name;
  Channel first;
  int count = 1;
};

// An entry with a count fills neighbouring channels: scale="2" sets both ScaleX and ScaleY.
// Readers go through the table in this order and later entries win, so scale="2" scaleX="3" gives
// ScaleX 3 and ScaleY 2.
constexpr Property kProperties[] = {{"x", Channel::X},           {"y", Channel::Y},
                                    {"angle", Channel::Angle},   {"scale", Channel::ScaleX, 2},
                                    {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY},
                                    {"alpha", Channel::Alpha},   {"color", Channel::Red, 3},
                                    {"fill", Channel::Fill},     {"show", Channel::Show},
                                    {"sprite", Channel::Sprite}};

template <class List>
int IndexOfName(const List& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [name](const auto& item) { return item.name == name; });
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

class Reader {
 public:
  Reader(const std::string& fileName, std::string_view text) : xml(fileName, text) {
    file.fileName = fileName;
  }

  AnimationFile Read() {
    try {
      ReadRoot(xml.Root());
    } catch (const Error& error) {
      // `where` is the last element entered. If reading a lender fails, its message already has
      // its own place and gets the borrowing file's in front.
      throw Error("{}: {}", where, error.what());
    }
    return std::move(file);
  }

 private:
  // Moves `where` to the element and rejects attributes that are not listed, so a misspelt one is
  // an error instead of being silently ignored.
  void Enter(pugi::xml_node element, std::string_view attributes, bool andProperties = false) {
    where = xml.Where(element);
    const auto known = Words(attributes);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (std::ranges::count(known, attribute.name()) > 0) continue;
      if (andProperties && IndexOfName(kProperties, attribute.name()) >= 0) continue;
      throw Error("<{}> has no attribute \"{}\"", element.name(), attribute.name());
    }
  }

  [[noreturn]] void Unexpected(pugi::xml_node element) {
    where = xml.Where(element);
    throw Error("<{}> does not belong here", element.name());
  }

  template <class T>
  static void Get(pugi::xml_node element, const char* name, T& value) {
    if (const auto attribute = element.attribute(name)) ParseValue(attribute.value(), value);
  }

  static void Get(pugi::xml_node element, const char* name, std::optional<Vec2>& value) {
    // The value is created only if the attribute is there, so an absent one stays distinguishable
    // from a point at 0.
    if (element.attribute(name)) Get(element, name, value.emplace(0));
  }

  static std::string Need(pugi::xml_node element, const char* name) {
    std::string value = element.attribute(name).value();
    if (value.empty()) throw Error("<{}> needs \"{}\"", element.name(), name);
    return value;
  }

  // Gives the index of the name, adding it at first use. `where` must already be at the element
  // that uses it, because it is stored with the new entry.
  int Mention(std::vector<AnimationFile::Mention>& list, std::string_view name) const {
    if (IndexOfName(list, name) < 0) list.push_back({std::string(name), where});
    return IndexOfName(list, name);
  }

  void ReadRoot(pugi::xml_node root) {
    const std::string_view kind = root.name();
    file.isSkeleton = kind == "Skeleton";
    if (!file.isSkeleton && kind != "Animator") Unexpected(root);
    Enter(root, file.isSkeleton ? "skin origin scale clips default" : "clips default");
    Get(root, "skin", file.skin);
    Get(root, "origin", file.origin);
    Get(root, "scale", file.scale);
    // Borrowing comes before the own default and clips are read. The own default can then replace
    // the lender's, and own clips can be modelled on borrowed ones.
    if (const auto lender = root.attribute("clips")) Borrow(AnimationFile::Named(lender.value()));
    Get(root, "default", file.defaultClip);

    for (const pugi::xml_node child : root.children()) {
      if (const std::string_view name = child.name(); name == "Clip") {
        ReadClip(child);
      } else if (name == "Bone" && file.isSkeleton) {
        ReadBone(child);
      } else {
        Unexpected(child);
      }
    }
    // Parents and `next` clips are resolved only after all children are read, so they may name
    // something further down the file.
    if (file.isSkeleton) LinkBones();
    CheckClipName(file.defaultClip, xml.Where(root));
    for (const AnimationClip& clip : file.clips) CheckClipName(clip.next, clip.where);
  }

  // The tracks in the copied clips hold indices into the lender's targets and sprites. Both lists
  // are therefore taken over whole and in order, and own names are only appended behind them.
  void Borrow(const AnimationFile& lender) {
    file.targets = lender.targets;
    file.sprites = lender.sprites;
    file.clips = lender.clips;
    file.defaultClip = lender.defaultClip;
    borrowedTargets = file.targets.size();
  }

  void CheckClipName(const std::string& name, const std::string& usedAt) {
    where = usedAt;
    if (!name.empty() && !file.FindClip(name)) throw Error("there is no clip \"{}\"", name);
  }

  void ReadBone(pugi::xml_node element) {
    Enter(element, "name parent sprite at optional loose angle scale scaleX scaleY alpha color show");
    AnimationFile::Bone bone{.name = Need(element, "name"), .where = where};
    if (IndexOfName(file.bones, bone.name) >= 0) throw Error("a second bone \"{}\"", bone.name);
    // Without a `sprite` attribute the bone "arm" uses "$.arm"; "none" leaves the index at -1.
    std::string sprite = "$." + bone.name;
    Get(element, "sprite", sprite);
    if (sprite != "none") bone.sprite = Mention(file.sprites, sprite);
    Get(element, "at", bone.at);
    Get(element, "optional", bone.optional);
    Get(element, "loose", bone.loose);
    for (const Property& property : kProperties) {
      const auto attribute = element.attribute(property.name.data());
      // Sprite is left out because the attribute was handled above and is an index in the bone,
      // not a resting value.
      for (int i = 0; attribute && i < property.count && property.first != Channel::Sprite; ++i) {
        bone.rest.values[Index(property.first) + i] = ReadValue(property, i, attribute.value());
      }
    }
    file.bones.push_back(std::move(bone));
    // Kept parallel to file.bones, one entry for each bone, until LinkBones can look the names up.
    parentNames.emplace_back(element.attribute("parent").value());
  }

  void LinkBones() {
    auto& bones = file.bones;
    for (size_t i = 0; i < bones.size(); ++i) {
      where = bones[i].where;
      // Each bone gets a target, whether or not a clip moves it.
      bones[i].target = Mention(file.targets, bones[i].name);
      // Bone names are never empty, as Need sees to that, so an empty parent name yields -1 and
      // marks a root.
      bones[i].parent = IndexOfName(bones, parentNames[i]);
      if (bones[i].parent < 0 && !parentNames[i].empty())
        throw Error("there is no bone \"{}\"", parentNames[i]);
    }
    // Borrowed clips may move bones that this rig does without.
    for (size_t i = borrowedTargets; i < file.targets.size(); ++i) {
      where = file.targets[i].where;
      if (IndexOfName(bones, file.targets[i].name) < 0)
        throw Error("there is no bone \"{}\"", file.targets[i].name);
    }
    std::vector<size_t> depths(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
      where = bones[i].where;
      for (int above = bones[i].parent; above >= 0; above = bones[above].parent) {
        // A chain without a circle has fewer steps than there are bones. Two bones that are each
        // other's parent reach depth 3, more than 2, and end the climb here.
        if (++depths[i] > bones.size()) throw Error("the parents of \"{}\" form a circle", bones[i].name);
      }
      file.boneOrder.push_back(static_cast<int>(i));
    }
    // Sorting by depth puts parents first: hand, arm, body with depths 2, 1, 0 become 2, 1, 0 as
    // indices. Bones of equal depth keep their order in the file.
    std::ranges::stable_sort(file.boneOrder, {}, [&](int bone) { return depths[bone]; });
  }

  void ReadClip(pugi::xml_node element) {
    Enter(element, file.isSkeleton ? "name like length loop blend"
                                   : "name like length loop blend on when next restart");
    AnimationClip clip{
        .name = Need(element, "name"), .where = where, .blend = file.isSkeleton ? kSkeletonBlend : 0};
    // Borrowed clips count too, so a file cannot redefine a clip that it borrows.
    if (file.FindClip(clip.name)) throw Error("a second clip \"{}\"", clip.name);
    // Only tracks and length are inherited; loop, blend, triggers, events and the rest start from
    // their defaults. The model must already be in the list, so it is borrowed or stands further
    // up.
    if (const auto like = element.attribute("like")) {
      const AnimationClip* model = file.FindClip(like.value());
      if (!model) throw Error("there is no clip \"{}\" above", like.value());
      clip.tracks = model->tracks;
      clip.length = model->length;
    }
    Get(element, "loop", clip.loop);
    Get(element, "blend", clip.blend);
    Get(element, "on", clip.triggers);
    Get(element, "next", clip.next);
    Get(element, "restart", clip.restart);
    if (const auto when = element.attribute("when")) {
      const auto sides = Split(when.value(), '=');
      if (sides.size() != 2) throw Error("\"{}\" is not name=number", when.value());
      // Rebuilt in the same form that Animator::SetInteger produces, since the two are compared as
      // strings: "state =2" becomes "state=2".
      clip.condition = fmt::format("{}={}", Trim(sides[0]), Parsed<int>(sides[1]));
    }

    for (const pugi::xml_node child : element.children()) {
      if (const std::string_view name = child.name(); name == "Track") {
        ReadTrack(child, clip);
      } else if (name == "Event" && !file.isSkeleton) {
        Enter(child, "at call");
        // The time -1 marks an event without `at`. It is moved to the clip's end below, once the
        // length is final.
        AnimationClip::Event& event = clip.events.emplace_back(-1.0f, Need(child, "call"), where);
        Get(child, "at", event.time);
        clip.length = std::max(clip.length, event.time);
      } else {
        Unexpected(child);
      }
    }
    where = clip.where;
    // Read after the children so that a written length overrides the one gathered from keys and
    // events. With an event at 0.6, the length is at least 0.6 by itself, but length="0.5" makes
    // that event an error.
    Get(element, "length", clip.length);
    for (AnimationClip::Event& event : clip.events) {
      if (event.time < 0) event.time = clip.length;
      if (event.time > clip.length) throw Error("\"{}\" comes after the clip's end", event.call);
    }
    // Animator::RaiseEvents goes through the events by count and needs them in order of time.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    file.clips.push_back(std::move(clip));
  }

  void ReadTrack(pugi::xml_node element, AnimationClip& clip) {
    Enter(element, "of every", true);
    auto names = Words(element.attribute("of").value());
    // A track without `of` gets one empty name, which stands for the animator's own node.
    if (names.empty()) names.emplace_back();
    Track track;
    Get(element, "every", track.period);
    for (const Property& property : kProperties) {
      const auto attribute = element.attribute(property.name.data());
      for (int i = 0; attribute && i < property.count; ++i) {
        track.channel = static_cast<Channel>(Index(property.first) + i);
        track.keys = ReadKeys(property, i, attribute.value());
        clip.length = std::max(clip.length, track.keys.back().time);
        for (const std::string_view name : names) {
          track.target = Mention(file.targets, name);
          // Keeps one track for each target and channel, the latest. This is how a clip made with
          // `like` replaces single tracks of its model.
          std::erase_if(clip.tracks, [&](const Track& t) {
            return t.target == track.target && t.channel == track.channel;
          });
          clip.tracks.push_back(track);
        }
      }
    }
  }

  /// "time: value [ease], ...", or just a value.
  std::vector<Track::Key> ReadKeys(const Property& property, int part, std::string_view text) {
    std::vector<Track::Key> keys;
    for (const std::string_view item : Split(text, ',')) {
      const auto sides = Split(item, ':');
      const auto words = Words(sides.back());
      if (sides.size() > 2 || words.empty() || words.size() > 2)
        throw Error("\"{}\" is not a key", Trim(item));
      // A bare value counts as time 0 and can thus only be the first key. Times must rise
      // strictly, because Track::Sample divides by the gap between neighbours.
      const float time = sides.size() == 2 ? Parsed<float>(Trim(sides[0])) : 0;
      if (time < 0 || (!keys.empty() && time <= keys.back().time)) {
        throw Error("the key \"{}\" is out of order", Trim(item));
      }
      // The ease shapes the stretch that ends at this key: in "0: 0, 0.5: 10 OutQuad" it governs
      // the way from 0 to 10.
      keys.push_back({time, ReadValue(property, part, words[0]),
                      words.size() == 2 ? Parsed<Ease>(words[1]) : Ease::InOutSine});
    }
    return keys;
  }

  float ReadValue(const Property& property, int part, std::string_view text) {
    // A sprite travels as its index in file.sprites, stored as a float like the other channels and
    // cast back when it is applied.
    if (property.first == Channel::Sprite) return static_cast<float>(Mention(file.sprites, text));
    if (property.first == Channel::Show) return text == "1" || (text != "0" && Parsed<bool>(text)) ? 1 : 0;
    if (property.first != Channel::Red) return Parsed<float>(text);
    const auto color = Parsed<Color>(text);
    return std::array{color.r, color.g, color.b}[part];
  }

  XmlFile xml;
  AnimationFile file;
  std::string where;
  std::vector<std::string> parentNames;
  size_t borrowedTargets = 0;
};

}  // namespace

AnimationFile AnimationFile::Parse(std::string fileName, std::string_view text) {
  return Reader(fileName, text).Read();
}

void AnimationFile::Define(std::string_view name, std::string_view text) {
  // Named looks here before it looks at the assets, so a defined name hides an asset that has not
  // been read yet. A name that is already present keeps its old entry.
  library->files.emplace(name, Parse(std::string(name), text));
}

const AnimationFile& AnimationFile::Named(std::string_view name) {
  if (const auto known = library->files.find(name); known != library->files.end()) return known->second;
  const auto listed = library->paths.find(name);
  if (listed == library->paths.end()) throw Error("there is no animation file \"{}\"", name);
  // Unlisted while it is read, so that files which borrow from each other are an error and not a hang.
  auto entry = library->paths.extract(listed);
  try {
    return library->files.emplace(name, Parse(entry.mapped(), ReadFile(entry.mapped()))).first->second;
  } catch (const Error&) {
    // Listed again, so that a later request meets the real error once more and not "there is no
    // animation file".
    library->paths.insert(std::move(entry));
    throw;
  }
}

const AnimationClip* AnimationFile::FindClip(std::string_view name) const {
  const int index = IndexOfName(clips, name);
  // The pointer goes into `clips` and holds only until that vector changes.
  return index < 0 ? nullptr : &clips[index];
}

}  // namespace torvane
