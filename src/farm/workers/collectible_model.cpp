/*
 * Keeps one small file per worker and raises a worker's level as fragments arrive. A worker is
 * addressed by building kind, class (called color) and index within the class; GetColor and
 * GetIndex turn a running number into the last two. WorkerAddFragment is the central step: it
 * loads or generates the worker, spends fragments on levels and writes the result back. Reading
 * accepts a file only if its record is sound and names the worker that its path stands for.
 */
#include "farm/workers/collectible_model.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "farm/record_file.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

// Levels run from 0 to kLastLevel inclusive, hence one more than the last.
constexpr int kLevels = CollectibleModel::kLastLevel + 1;
constexpr int kClasses = 4;
/// The number of each class's first worker, and the end of the last class.
constexpr int kFirstOfClass[kClasses + 1] = {0, 4, 7, 9, 10};
constexpr float kFirstTimes[kClasses] = {1, 1.5f, 2, 3};

/// By class: the fragments needed to leave each level.
constexpr int kLevelUpFragments[kClasses][kLevels] = {{1, 5, 8, 18, 25, 50, 75, 125, 175, 250, 500, 750},
                                                      {1, 3, 5, 8, 12, 17, 33, 50, 83, 117, 167, 242},
                                                      {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 135},
                                                      {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 135}};

/// By worker and level; the same for every kind of building.
constexpr float kTimes[CollectibleModel::kWorkersPerKind][kLevels] = {
    {0, 1, 1.5f, 1.7f, 1.9f, 2.1f, 2.4f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f},
    {0, 1, 1.4f, 1.6f, 1.8f, 2, 2.2f, 2.5f, 2.7f, 2.9f, 3.2f, 3.4f},
    {0, 1, 1.5f, 1.8f, 2, 2.3f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f, 4.1f},
    {0, 1, 1.5f, 1.7f, 2, 2.2f, 2.5f, 2.8f, 3.1f, 3.5f, 3.8f, 4.2f},
    {0, 1.5f, 2.1f, 2.4f, 2.7f, 3, 3.3f, 3.7f, 4, 4.4f, 4.7f},
    {0, 1.5f, 2.2f, 2.6f, 2.9f, 3.3f, 3.8f, 4.2f, 4.7f, 5.2f, 5.8f},
    {0, 1.5f, 2.1f, 2.5f, 2.8f, 3.2f, 3.5f, 3.9f, 4.4f, 4.8f, 5.2f},
    {0, 2, 2.9f, 3.3f, 3.8f, 4.2f, 4.7f, 5.3f, 5.8f},
    {0, 2, 2.8f, 3.2f, 3.6f, 4.4f, 4.9f, 5.4f},
    {0, 3, 4.2f, 4.8f, 5.4f}};

const SavedInt kActiveWorker("active_charactor_");

void CheckExists(int type, int color, int index) {
  // The color is checked before it is used to look up the class size. Class 1 spans numbers 4 to
  // 6, so its indexes are 0 to 2.
  if (type < 0 || type >= CollectibleModel::kBuildingKinds || color < 0 || color >= kClasses || index < 0 ||
      index >= kFirstOfClass[color + 1] - kFirstOfClass[color]) {
    throw Error("there is no worker {} {} {}", type, color, index);
  }
}

std::string WorkerPath(int type, int color, int index) {
  CheckExists(type, color, index);
  return fmt::format("{}/currentExpeditionItem_{}_{}_{}", App::Current().GetServices().dataDir, type, color,
                     index);
}

Worker ReadWorker(RecordFields& fields) {
  // Braced initialisers run from left to right, so the fields are taken in this order, which must
  // match the order in FileText.
  return {.type = fields.Whole(),
          .color = fields.Whole(),
          .index = fields.Whole(),
          .level = fields.Whole(0, CollectibleModel::kLastLevel),
          .times = fields.Real(),
          .currentFragmentCount = fields.Whole(),
          .totalFragmentCount = fields.Whole(1),
          .isNew = fields.Whole(0, 1) == 1};
}

}  // namespace

std::optional<Worker> Worker::FromFileText(std::string_view text) {
  std::optional<Worker> worker;
  // The callback fills `worker` before the line is known to be sound, so the outcome of
  // ReadRecords decides whether it is handed out.
  return ReadRecords(text, 1, [&](RecordFields& fields) { worker = ReadWorker(fields); }) ? worker
                                                                                          : std::nullopt;
}

std::string Worker::FileText() const {
  // The :d writes the flag as 0 or 1, the form ReadWorker expects, where plain {} would write a
  // word.
  return fmt::format("{} {} {} {} {} {} {} {:d}\n", type, color, index, level, times, currentFragmentCount,
                     totalFragmentCount, isNew);
}

// Number 5 passes the start of class 1 at 4 but not that of class 2 at 7, so it is in class 1.
// Larger numbers stop at the last class.
int CollectibleModel::GetColor(int n) {
  int color = 0;
  while (color + 1 < kClasses && n >= kFirstOfClass[color + 1]) ++color;
  return color;
}

int CollectibleModel::GetIndex(int n) {
  // Number 5 becomes 5 - 4 = 1. A number past the last worker counts as the last one.
  return std::min(n, kWorkersPerKind - 1) - kFirstOfClass[GetColor(n)];
}

void CollectibleModel::InitOnce() {
  for (int type = 0; type < kBuildingKinds; ++type) {
    for (int n = 0; n < kWorkersPerKind; ++n) {
      // Overwrites whatever file is there, so running this again resets every worker.
      WorkManSerialize(GenerateWorkerLevelOne(type, GetColor(n), GetIndex(n)), type, GetColor(n),
                       GetIndex(n));
    }
    // One fragment is what class 0 needs to leave level 0, so each kind starts with a usable first
    // worker. This must follow the loop, which would overwrite it. The level-up sets isNew, which
    // is why it is cleared and saved again.
    Worker first = WorkerAddFragment(type, 0, 0, 1);
    first.isNew = false;
    WorkManSerialize(first, type, 0, 0);
  }
}

Worker CollectibleModel::GenerateWorkerLevelOne(int type, int color, int index) const {
  CheckExists(type, color, index);
  return {.type = type,
          .color = color,
          .index = index,
          .times = kFirstTimes[color],
          .totalFragmentCount = kLevelUpFragments[color][0],
          .isNew = color != 0 || index != 0};
}

Worker CollectibleModel::WorkerAddFragment(int type, int color, int index, int count) {
  const std::optional<Worker> saved = GetWorker(type, color, index);
  Worker worker = saved.value_or(GenerateWorkerLevelOne(type, color, index));
  // A generated worker gives up one fragment of its starting count before the addition. The sum
  // saturates instead of overflowing, and a negative count stops at 0 fragments without lowering
  // the level.
  worker.currentFragmentCount =
      std::max(SaturatingAdd(worker.currentFragmentCount - (saved ? 0 : 1), count), 0);
  // One call can pass several levels. In class 0 at level 1, 3 fragments plus 12 make 15: 5 go for
  // level 2 and 8 for level 3, leaving 2 of the 18 needed next. At the last level fragments just
  // pile up.
  while (worker.currentFragmentCount >= worker.totalFragmentCount && worker.level < kLastLevel) {
    worker.isNew = true;
    worker.currentFragmentCount -= worker.totalFragmentCount;
    ++worker.level;
    worker.totalFragmentCount = kLevelUpFragments[color][worker.level];
    worker.times = kTimes[kFirstOfClass[color] + index][worker.level];
  }
  // Saved even if no level was gained, so that the new fragment count is kept.
  WorkManSerialize(worker, type, color, index);
  return worker;
}

void CollectibleModel::WorkManSerialize(const Worker& worker, int type, int color, int index) {
  WriteFile(WorkerPath(type, color, index), worker.FileText());
}

std::optional<Worker> CollectibleModel::WorkManReserialize(int type, int color, int index) {
  const auto worker = Worker::FromFileText(TryReadFile(WorkerPath(type, color, index)).value_or(""));
  // A sound record under another worker's path is refused, so a misplaced file cannot pass for
  // this worker.
  const bool belongs = worker && worker->type == type && worker->color == color && worker->index == index;
  return belongs ? worker : std::nullopt;
}

int CollectibleModel::GetActive(int type) const {
  return kActiveWorker[type].Get();
}

void CollectibleModel::SetActive(int type, int index) {
  kActiveWorker[type].Set(index);
}

}  // namespace torvane
