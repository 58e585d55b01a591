#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/storage/save_file.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

/// The home screen of a player at level 120, with the records of every level passed.
void LaunchAtLevel120(Session& session) {
  for (const char* line : {"launch", "quit", "set open_level_count int 120", "set Gold int 4321"})
    RunCommand(session, line);
  for (int level = 1; level < 120; ++level) {
    for (const char* key : {"Stage{}Star", "Stage{}Score", "EnterLevel{}Count", "LevelStar{}"})
      session.Store().SetInt(fmt::format(fmt::runtime(key), level), level);
  }
  for (const char* line : {"launch", "home"}) RunCommand(session, line);
}

/// Budget: taking a copy adds 0.5 ms to its frame. Each frame commits one change; with 1, it also copies.
void HomeFrameTakingACopy(benchmark::State& state) {
  Session session;
  LaunchAtLevel120(session);
  const bool copying = state.range(0) != 0;
  int change = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    session.Store().FinishCopy();
    Settings().SetInt("bench_change", ++change);
    // Due within the frame.
    if (copying) session.Store().CopyWhenDue(SettingsStore::kCopySeconds);
    state.ResumeTiming();
    session.Frame();
  }
}
BENCHMARK(HomeFrameTakingACopy)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(300);

/// Budget: 20 ms. The other thread's part of a copy of that save: write, sync and rename.
void CopyWrittenAndSynced(benchmark::State& state) {
  Session session;
  LaunchAtLevel120(session);
  SaveFile file(session.options.dataDir + "/bench");
  file.Load();
  const std::string snapshot = [&] {
    SettingsStore::Values values = session.Store().All();
    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    file.Write(values, keys);
    return file.Snapshot();
  }();
  state.counters["bytes"] = static_cast<double>(snapshot.size());
  for ([[maybe_unused]] auto _ : state) SaveFile::KeepCopy(file.Path(), snapshot);
}
BENCHMARK(CopyWrittenAndSynced)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
}  // namespace torvane
