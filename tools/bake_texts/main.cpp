// Checks the text sources and writes them out as C++:
//
//     bake_texts tables OUTPUT FOLDER      from FOLDER/<language code>.txt
//     bake_texts phrases OUTPUT FILE...

#include "bake_texts/text_baker.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "localization/game_language.h"

namespace torvane {
namespace {

TextSource Read(const std::string& path) {
  return {path, ReadFile(path)};
}

// The definitions are complete before WriteFile is called, so an error in any source is thrown
// before the output is touched.
void Run(const std::vector<std::string>& arguments) {
  std::vector<TextSource> sources;
  std::string definitions;
  if (arguments.size() == 3 && arguments[0] == "tables") {
    // BakeTables matches sources to columns by position alone, so they must be read in the order
    // of kLanguageCodes.
    for (const auto code : kLanguageCodes)
      sources.push_back(Read(fmt::format("{}/{}.txt", arguments[2], code)));
    definitions = BakeTables(sources);
  } else if (arguments.size() >= 3 && arguments[0] == "phrases") {
    for (size_t i = 2; i < arguments.size(); ++i) sources.push_back(Read(arguments[i]));
    definitions = BakePhrases(sources);
  } else {
    throw Error("usage: bake_texts tables OUTPUT FOLDER | bake_texts phrases OUTPUT FILE...");
  }
  // Doubled braces come out single: the namespace opens before the definitions and closes right
  // after them.
  WriteFile(arguments[1],
            fmt::format("// Written by bake_texts from assets/texts.\n"
                        "#include \"localization/compiled_texts.h\"\n\nnamespace torvane {{\n{}}}\n",
                        definitions));
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  try {
    // Leaves out the program's name, so `arguments[0]` is the mode and `arguments[1]` the output.
    torvane::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
