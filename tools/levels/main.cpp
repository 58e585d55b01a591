/*
 * Runs the level tool from the command line, with one subcommand for each job, such as generating,
 * dealing, checking or drawing levels. Run binds the arguments to a single Options, and the
 * callback of the chosen subcommand hands it to the matching function. Check, Report and Tries
 * load the levels with ReadLevels, spread the slow part over threads with InParallel, with one
 * result slot for each level, and print in level order afterwards. Failures travel as exceptions
 * up to main, which prints them and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <map>
#include <mutex>
#include <numeric>
#include <ranges>
#include <thread>

#include "bake_levels/layout_key.h"
#include "cardtable/rules/level_list.h"
#include "cardtable/rules/level_reader.h"
#include "engine/core/encrypt_data.h"
#include "levels/bot.h"
#include "levels/curve.h"
#include "levels/generator.h"
#include "levels/level_check.h"
#include "levels/mechanic.h"
#include "levels/pictures.h"

namespace torvane {
namespace {

// Shared by all the subcommands, each of which reads just the fields it needs; the values here are
// the defaults for options that are not given.
struct Options {
  std::string folder = TORVANE_ASSET_SOURCES "/levels";
  std::string shapes = TORVANE_ASSET_SOURCES "/levels/shapes.txt";
  std::string key;
  std::string input;
  std::string output;
  std::string plot;
  int first = 1;
  int last = kLevelCount;
  // hardware_concurrency may return 0 when the number is unknown, and without a single thread
  // InParallel would do no work.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int games = 100;
  bool each = false;
  std::uint64_t seed = 1;
  bool ofShapes = false;
};

/// Calls `work` with 0 to `count` - 1, on up to `jobs` threads.
void InParallel(int jobs, int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  // Declared after the counter and so destroyed before it. A jthread joins when it is destroyed,
  // which means that the function returns once all the work is done and that `next` outlives its
  // users. `work` must not let an exception out, as that would end the program.
  std::vector<std::jthread> threads;
  for (int i = 0; i < jobs; ++i) {
    threads.emplace_back([&] {
      // The increment is atomic, so no index goes to two threads. With a count of 3, a thread that
      // draws 3 or more stops.
      for (int index; (index = next++) < count;) work(index);
    });
  }
}

/// Throws one Error that names every level that cannot be read.
std::vector<LevelFile> ReadLevels(const Options& options) {
  std::vector<LevelFile> levels;
  Faults faults;
  for (int number = options.first; number <= options.last; ++number) {
    try {
      levels.push_back(LevelFile::Read(options.folder, number));
    } catch (const Error& error) {
      faults.push_back(fmt::format("level {}: {}", number, error.what()));
    }
  }
  if (!faults.empty()) throw Error("{}", fmt::join(faults, "\n"));
  return levels;
}

void Generate(const Options& options) {
  // The generator is told the last level but not the first, so it is the callback that keeps
  // levels below --first from being written.
  GenerateLevels(ReadShapes(options.shapes), options.seed, options.last, [&](const LevelFile& level) {
    if (level.number >= options.first) level.Write(options.folder);
    fmt::print(stderr, "[{}/{}] {}\n", level.number, options.last, level.shape);
  });
}

void Deal(const Options& options) {
  std::vector<LevelFile> levels = ReadLevels(options);
  std::atomic<int> done = 0;
  std::vector<int> failed;
  std::mutex lock;
  // Each task changes and writes its own level, which needs no lock. The lock is for the list of
  // failures and for the progress lines, whose count then rises in the order they are printed.
  InParallel(options.jobs, std::ssize(levels), [&](int i) {
    const bool dealt = Redeal(levels[i].number, levels[i].data, options.seed);
    if (dealt) levels[i].Write(options.folder);
    const std::scoped_lock guard(lock);
    if (!dealt) failed.push_back(levels[i].number);
    fmt::print(stderr, "[{}/{}] level {}{}\n", ++done, levels.size(), levels[i].number,
               dealt ? "" : ": no deal");
  });
  if (!failed.empty()) throw Error("no fair deals for levels {}", fmt::join(failed, ", "));
}

void Check(const Options& options) {
  const std::vector<LevelFile> levels = ReadLevels(options);
  // One slot for each level, sized beforehand, so that threads write to different elements and
  // never make the vector grow.
  std::vector<Faults> faults(levels.size());
  InParallel(options.jobs, std::ssize(levels), [&](int i) {
    faults[i] = CheckLevel(levels[i].number, levels[i].data);
    std::ranges::copy(CheckVariety(levels[i], levels), std::back_inserter(faults[i]));
  });
  int unsound = 0;
  for (int i = 0; i < std::ssize(levels); ++i) {
    for (const std::string& fault : faults[i]) fmt::print(stderr, "level {}: {}\n", levels[i].number, fault);
    // Counts levels, not faults: a level with three faults adds one.
    unsound += !faults[i].empty();
  }
  if (unsound > 0) throw Error("{} of {} levels are not sound", unsound, levels.size());
  fmt::print("{} levels are sound\n", levels.size());
}

void Report(const Options& options) {
  const std::vector<LevelFile> levels = ReadLevels(options);
  std::vector<BotRecord> records(levels.size());
  InParallel(options.jobs, std::ssize(levels),
             [&](int i) { records[i] = Bot(levels[i].number, levels[i].data).PlayRandomDeals(); });

  // The heading and the rows share this format, so the columns line up. The alignment is spelled
  // out because text and numbers would otherwise align to opposite sides.
  constexpr std::string_view kRow = "{:>5} {:<16} {:>5} {:>4} {:>4} {:>4} {:>6} {:>6}  {}\n";
  fmt::print(kRow, "level", "shape", "cards", "hand", "gold", "win%", "target", "median", "mechanics");
  std::vector<float> winRates;
  for (int i = 0; i < std::ssize(levels); ++i) {
    const auto& [number, shape, data] = levels[i];
    std::vector<std::string_view> mechanics;
    for (const Mechanic mechanic : MechanicsOf(data)) mechanics.push_back(EnumName(mechanic));
    winRates.push_back(records[i].WinRate());
    fmt::print(kRow, number, shape, data.map.Cards().size(), data.handCardCount, data.TargetCard(),
               std::lround(100 * winRates.back()), data.targetScore, records[i].ScoreAt(0.5f),
               fmt::join(mechanics, " "));
  }
  if (!options.plot.empty()) WriteFile(options.plot, DrawCurve(levels, winRates));
}

constexpr int kTriesShown = 10;
/// The tries that every player makes before judging a level.
constexpr int kFirstTries = 3;

std::string_view KindName(LevelKind kind) {
  switch (kind) {
    case LevelKind::Gentle: return "gentle";
    case LevelKind::Ordinary: return "ordinary";
    case LevelKind::Breather: return "breather";
    case LevelKind::Hard: return "hard";
  }
  return "";
}

/// The bot's wins on tries 1 to 3 and 4 to 10 of each level, as the game deals them.
void Tries(const Options& options) {
  const std::vector<LevelFile> levels = ReadLevels(options);
  std::vector<std::array<float, kTriesShown>> rates(levels.size());
  InParallel(options.jobs, std::ssize(levels), [&](int i) {
    const Bot bot(levels[i].number, levels[i].data);
    // Visits count from 1 and slots from 0, hence the `visit - 1`.
    for (int visit = 1; visit <= kTriesShown; ++visit)
      rates[i][visit - 1] = bot.PlayVisit(levels[i].data, visit, options.games).WinRate();
  });
  // Takes both the whole array and a span of it, by value, which is cheap for ten floats.
  const auto mean = [](auto rates) {
    return std::accumulate(rates.begin(), rates.end(), 0.0f) / rates.size();
  };
  const auto percent = [](float rate) { return std::lround(100 * rate); };

  struct Row {
    int levels = 0;
    float first = 0, later = 0, lowest = 1;
    int lowestLevel = 0;
  };
  // Keyed by the last level of the band and then the kind, so the table comes out band by band
  // with the kinds of a band together.
  std::map<std::pair<int, LevelKind>, Row> rows;
  // Must stay in ascending order for lower_bound, and must end with kLevelCount so that the search
  // finds a band for the highest level too.
  constexpr int kBandEnds[] = {kLastGentleLevel, 100, 200, 300, 400, kLevelCount};
  fmt::print("{} games a try. Wins on tries 1 to {} and {} to {}:\n", options.games, kFirstTries,
             kFirstTries + 1, kTriesShown);
  if (options.each) fmt::print("{:>5} {:<8} {:>4} {:>5}  each try\n", "level", "kind", "1-3", "4-10");
  for (int i = 0; i < std::ssize(levels); ++i) {
    const int number = levels[i].number;
    const std::span<const float> tries = rates[i];
    const float first = mean(tries.first(kFirstTries)), later = mean(tries.subspan(kFirstTries));
    if (options.each) {
      std::vector<long> each;
      for (const float rate : tries) each.push_back(percent(rate));
      fmt::print("{:>5} {:<8} {:>4} {:>5}  {}\n", number, KindName(KindOf(number)), percent(first),
                 percent(later), fmt::join(each, " "));
    }
    // Takes the first end that is not below the number: level 100 belongs to the band that ends at
    // 100, level 101 to the one that ends at 200.
    const int band = *std::ranges::lower_bound(kBandEnds, number);
    Row& row = rows[{band, KindOf(number)}];
    ++row.levels;
    row.first += first;
    row.later += later;
    // The comparison is strict, so of several equally low levels the earliest is named.
    if (mean(tries) < row.lowest) {
      row.lowest = mean(tries);
      row.lowestLevel = number;
    }
  }

  constexpr std::string_view kRow = "{:<9} {:<8} {:>6} {:>6} {:>6}  {}\n";
  fmt::print(kRow, "levels", "kind", "count", "1-3", "4-10", "lowest level, tries 1-10");
  // A row exists only once a level has been counted in it, so the divisions by row.levels never
  // meet a zero.
  for (const auto& [key, row] : rows) {
    const auto [band, kind] = key;
    // A band starts one past the end of the band before it, so the one ending at 200 starts at
    // 101. The first band has no predecessor to look up and starts at 1.
    const int first = band == kLastGentleLevel ? 1 : *(std::ranges::find(kBandEnds, band) - 1) + 1;
    fmt::print(kRow, fmt::format("{}-{}", first, band), KindName(kind), row.levels,
               percent(row.first / row.levels), percent(row.later / row.levels),
               fmt::format("{}%, level {}", percent(row.lowest), row.lowestLevel));
  }

  // Sorts indices and not the levels, because `rates` and `levels` are matched by position.
  std::vector<int> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](int i) { return mean(rates[i]); });
  fmt::print("The lowest levels, tries 1-10:");
  for (const int i : order | std::views::take(kTriesShown)) {
    fmt::print(" {} {}%", levels[i].number, percent(mean(rates[i])));
  }
  fmt::print("\n");
}

void Sheet(const Options& options) {
  if (!options.ofShapes) return WriteFile(options.output, DrawSheet(ReadLevels(options)));
  std::vector<LevelFile> cuts;
  for (const Shape& shape : ReadShapes(options.shapes)) {
    // Mirror images follow each other, and one of them is enough to judge by.
    std::set<std::pair<int, int>> drawn;
    // Cuts of one shape that agree in card count and in the number of uncovered cards are drawn
    // once; the set starts empty for the next shape.
    for (const LevelData& cut : shape.cuts) {
      const Board board(cut);
      if (drawn.emplace(board.Size(), board.Uncovered(board.All()).Count()).second) {
        // The card count stands in for the level number, so DrawSheet prints it in the title.
        cuts.push_back({board.Size(), fmt::format("{} x{}", shape.name, cut.mapScale), cut});
      }
    }
  }
  WriteFile(options.output, DrawSheet(cuts));
}

std::string KeyOf(const Options& options) {
  // The settings file is read only when no key is given on the command line.
  return options.key.empty() ? ReadLayoutKey(TORVANE_ASSET_SOURCES "/settings.toml") : options.key;
}

void Emit(const Options& options, const std::string& text) {
  // The text is passed as an argument and not as the format, so braces in it are printed as they
  // are.
  if (options.output.empty()) return fmt::print("{}", text);
  WriteFile(options.output, text);
}

void Encipher(const Options& options) {
  const std::string xml = ReadFile(options.input);
  // The game would drop a download that it cannot read without a word.
  ParseLevel(xml);
  Emit(options, EncryptData::EncryptString(xml, KeyOf(options)));
}

void Decipher(const Options& options) {
  Emit(options, EncryptData::DecryptString(ReadFile(options.input), KeyOf(options)));
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Makes, checks and enciphers Torvane's levels. See docs/levels.md.");
  app.require_subcommand(1);
  const auto command = [&](const char* name, void (*run)(const Options&), const char* help) {
    // `options` is captured by reference because parsing fills it before the callback runs. `run`
    // is captured by value because the parameter is gone by then.
    return app.add_subcommand(name, help)->callback([&options, run] {
      // Checked here because the range check of each option sees just its own value.
      if (options.first > options.last) throw Error("--first is beyond --last");
      run(options);
    });
  };
  CLI::App* generate = command("generate", Generate, "Make the levels anew from the shapes and a seed");
  CLI::App* deal =
      command("deal", Deal, "Deal the fixed deals anew where they are unfair, keeping the boards");
  CLI::App* check = command("check", Check, "Check limits, looks, proofs and difficulty");
  CLI::App* report = command("report", Report, "List each level's cards, mechanics and win rate");
  CLI::App* tries = command("tries", Tries, "How the bot fares on each try of a level, by band");
  CLI::App* sheet = command("sheet", Sheet, "Draw a contact sheet of the boards");
  CLI::App* encipher = command("encipher", Encipher, "Turn a layout into the form the game reads");
  CLI::App* decipher = command("decipher", Decipher, "Turn such a file back into XML");

  for (CLI::App* sub : {generate, deal, check, report, tries, sheet}) {
    sub->add_option("--dir", options.folder, "The folder of the layouts")->capture_default_str();
    sub->add_option("--first", options.first, "The first level")->check(CLI::Range(1, kLevelCount));
    sub->add_option("--last", options.last, "The last level")->check(CLI::Range(1, kLevelCount));
  }
  for (CLI::App* sub : {deal, check, report, tries}) {
    sub->add_option("-j,--jobs", options.jobs, "Threads to use")->check(CLI::Range(1, 256));
  }
  for (CLI::App* sub : {encipher, decipher}) {
    sub->add_option("input", options.input, "The file to read")->required();
    sub->add_option("output", options.output, "The file to write; standard output without it");
    sub->add_option("--layout-key", options.key,
                    "Eight characters; by default the key of the game's settings");
  }
  for (CLI::App* sub : {generate, deal}) {
    sub->add_option("--seed", options.seed, "The same seed gives the same levels")->capture_default_str();
  }
  for (CLI::App* sub : {generate, sheet}) {
    sub->add_option("--shapes", options.shapes, "The file of shapes")->capture_default_str();
  }
  tries->add_option("--games", options.games, "Games the bot plays on each try")
      ->check(CLI::Range(1, 100000));
  tries->add_flag("--each", options.each, "Also list every level's tries");
  report->add_option("--plot", options.plot, "Also draw the difficulty curve into this SVG file");
  sheet->add_option("output", options.output, "The SVG file to write")->required();
  sheet->add_flag("--bare", options.ofShapes,
                  "Draw the shapes, with their card counts, instead of the levels");

  // A request for help arrives as a ParseError as well; app.exit prints what is due and returns
  // the exit code. Errors thrown by the subcommands are of other types and pass on to main.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  return 0;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  try {
    return torvane::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
