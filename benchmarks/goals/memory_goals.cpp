/*
 * Measures how much resident memory the game takes above a bare window after a tour of its
 * screens, and whether live objects and heap go on growing as level after level is played. Both
 * drive a playtest session by script inside this process. The tour reads the resident size of the
 * whole process, which is why it wants a process of its own. The long run takes a sample after
 * each level and compares the middle sample with the last.
 */
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

#include "app/environment.h"
#include "cardtable/rules/level_list.h"
#include "child_process.h"
#include "engine/audio/mixer_sound_output.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"
#include "goal.h"
#include "tour.h"

namespace torvane {
namespace {

double BareWindowMegabytes() {
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  ChildProcess bare({"bare_window"});
  // Until its first frame the child may not have loaded all that a window needs, and the reading
  // would come out too low.
  bare.Await("first frame");
  return ResidentMegabytes(bare.Id());
}

// Counts the node, its components and everything below it: a node with two components and one bare
// child makes 4.
int ObjectsIn(const Node& node) {
  int count = 1 + static_cast<int>(node.Components().size());
  for (const Node* child : node.Children()) count += ObjectsIn(*child);
  return count;
}

/// What the game holds between two levels.
struct Holdings {
  explicit Holdings(Session& session) {
    // The session's own notes are not the game's.
    session.sound.played = std::vector<RecordingSoundOutput::Shot>();
    // Assigning an empty vector, rather than clearing the old one, gives back its storage too,
    // which the heap figure below would otherwise count.
    session.platform.calls = std::vector<PlatformCall>();
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the heap proper and are missing from uordblks, so hblkhd
    // adds them.
    megabytes = static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    const Node& pool = *Scene::Current().Root().FindBelow("LooseCards");
    objects = Object::LiveCount() - ObjectsIn(pool);
    pooled = pool.Children().size();
  }

  /// Apart from the table's pool of cards and dust, which grows to what the largest level needs.
  int objects;
  size_t pooled;
  double megabytes;
};

}  // namespace

void MeasureMemory() {
  constexpr int kLevel = 120;
  const double bare = BareWindowMegabytes();
  Session session;
  MixerSoundOutput mixer(FindAssetDir() + "/sounds");
  double most = 0;
  const auto visit = [&](std::string_view script) {
    Play(session, script);
    session.Capture();
    // The session only records its sounds, so a real mixer plays them here to have its memory
    // counted. The exchange empties the list, and each visit plays just its own shots.
    for (const auto& shot : std::exchange(session.sound.played, {})) mixer.PlayOneShot(shot.clip);
    if (!session.sound.music.empty()) mixer.PlayMusic(session.sound.music);
    most = std::max(most, ResidentMegabytes(getpid()));
  };

  PrepareSave(session, kLevel);
  visit("launch");
  visit("home\ndismiss");
  visit("tap OnButtonFlowersTaped\nwait 1\ndismiss");
  visit(fmt::format("tap OnButtonHomeTaped\nwait 1\ndeal {}", kLevel));
  visit("solve\nwait 5");
  visit("tap OnButtonToMapTaped\nwait 6\ndismiss");
  // Panels are closed before the next screen opens, so the final reading shows what the game keeps
  // of them, not what is on show.
  for (const std::string& screen : Screens()) {
    visit(fmt::format("open {}\nwait 1", screen));
    CloseEveryPanel(session);
  }
  Report("resident memory above a bare window's, after every screen", ResidentMegabytes(getpid()) - bare,
         "MB", Bound::AtMost, 150);
  Remark(fmt::format("at most {:.0f} MB on the way; the bare window takes {:.0f} MB", most - bare, bare));
}

void MeasureGrowth() {
  constexpr int kFirstLevel = 50;
  constexpr int kLevelsBetweenRemarks = 90;
  Session session;
  PrepareSave(session, kFirstLevel);
  Play(session, "launch\nhome\ndismiss");
  const double start = ThreadMilliseconds();
  std::vector<Holdings> holdings;
  std::string course;
  for (int level = kFirstLevel; level <= kLevelCount; ++level) {
    Play(session,
         fmt::format("deal {}\nsolve\nwait 6\ndismiss UIComplete\ntap OnButtonToMapTaped\nwait 6\ndismiss",
                     level));
    // Each round ends at the same point of the script, back from the table with panels dismissed,
    // so that the samples can be compared.
    const Holdings& now = holdings.emplace_back(session);
    // Levels 50, 140, 230 and so on get a line in the remark, while each level gets a sample.
    if ((level - kFirstLevel) % kLevelsBetweenRemarks == 0)
      course += fmt::format("\n      level {}: {} objects, {} pooled, {:.1f} MB", level, now.objects,
                            now.pooled, now.megabytes);
  }
  const double played = FrameNumber() * Session::kFrameTime * 1e3;
  const double spent = ThreadMilliseconds() - start;

  // Panels and pools are kept from their first use, so the caches get the first half to fill.
  const Holdings& middle = holdings[holdings.size() / 2];
  // Relative to the middle sample: going from 5000 objects to 5050 is 1 %.
  Report("levels 50 to 500: live objects gained in the second half",
         100.0 * (holdings.back().objects - middle.objects) / middle.objects, "%", Bound::AtMost, 2);
  Report("levels 50 to 500: heap gained in the second half", holdings.back().megabytes - middle.megabytes,
         "MB", Bound::AtMost, 1);
  Remark("the first half fills the caches; the card pool is counted apart:" + course);
  Report("simulation without drawing, over those levels", played / spent, "times", Bound::AtLeast, 200);
}

}  // namespace torvane
