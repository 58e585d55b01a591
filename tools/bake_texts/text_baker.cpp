/*
 * Turns parsed text sources into C++ array definitions, with one row per text and one column per
 * language. Tables come from one source per language, whose blocks are turned sideways into rows;
 * phrases come with all their languages in one block and may be spread over several sources. Both
 * paths use SourceBlock::Exactly to make sure no text is missing or left over, and both end in
 * Definition, which quotes every cell. The first fault throws, so no partial code is returned.
 */
#include "bake_texts/text_baker.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/error.h"
#include "localization/compiled_texts.h"

namespace torvane {
namespace {

using Row = std::vector<std::string>;

const std::vector<std::string> kCodes(kLanguageCodes.begin(), kLanguageCodes.end());

// Escapes what would end or change a C++ literal. The question mark is among them because two in a
// row can begin a trigraph. Other bytes, UTF-8 included, pass through as they are.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '?' || c == '\n') literal += '\\';
    literal += c == '\n' ? 'n' : c;
  }
  return literal + '"';
}

std::string Definition(std::string_view declaration, const std::vector<Row>& rows) {
  std::string code = fmt::format("{} = {{\n", declaration);
  for (const Row& row : rows) {
    code += "    {";
    for (const std::string& cell : row) code += Literal(cell) + ", ";
    code += "},\n";
  }
  return code + "};\n";
}

// Row 0 is the header, and rows 1 to `rowCount - 1` begin with their number: a count of 3 gives
// "id", "1" and "2". Every column then adds one cell to each numbered row, so the columns must
// come in the order of kCodes.
std::vector<Row> Table(const std::vector<SourceBlock>& columns, int rowCount) {
  std::vector<Row> rows = {{"id"}};
  rows[0].insert(rows[0].end(), kCodes.begin(), kCodes.end());
  std::vector<std::string> ids;
  for (int id = 1; id < rowCount; ++id) {
    ids.push_back(std::to_string(id));
    rows.push_back({ids.back()});
  }
  for (const SourceBlock& column : columns) {
    int id = 0;
    // Exactly returns the entries in the order of `ids`, so counting up finds the row without
    // looking at the label.
    for (const auto& entry : column.Exactly(ids)) rows[++id].push_back(entry.text);
  }
  return rows;
}

// A set, because a translation may reorder or repeat placeholders: "{1} of {0}, {1}" gives 0 and
// 1. The search stops at either brace, so a lone closing one is caught too, and a step of 3 leaps
// over a whole placeholder.
std::set<char> Placeholders(const SourceBlock::Entry& entry) {
  const std::string& text = entry.text;
  std::set<char> digits;
  for (size_t at = 0; (at = text.find_first_of("{}", at)) != std::string::npos; at += 3) {
    const bool wellFormed = at + 2 < text.size() && text[at] == '{' &&
                            std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '}';
    if (!wellFormed) throw Error("{}: braces are only for the placeholders {{0}} to {{9}}", entry.where);
    digits.insert(text[at + 1]);
  }
  return digits;
}

/// Starting with a letter and having no dot keeps a key apart from a table's text id in a layout.
bool IsKey(std::string_view name) {
  const auto allowed = [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '_'; };
  return !name.empty() && std::ranges::all_of(name, allowed) && std::islower(name.front());
}

}  // namespace

std::string BakeTables(const std::vector<TextSource>& languages) {
  std::vector<SourceBlock> main, farm;
  for (const TextSource& source : languages) {
    const std::vector<SourceBlock> blocks = ParseTextSource(source);
    if (blocks.size() != 2 || blocks[0].name != "main" || blocks[1].name != "farm") {
      throw Error("{}:1: expected the blocks [main] and [farm]", source.path);
    }
    main.push_back(blocks[0]);
    farm.push_back(blocks[1]);
  }
  return Definition("TextRow kMainTexts[kMainTextRows]", Table(main, kMainTextRows)) +
         Definition("TextRow kFarmTexts[kFarmTextRows]", Table(farm, kFarmTextRows));
}

std::string BakePhrases(const std::vector<TextSource>& sources) {
  // The map spans all sources, which finds keys repeated between files, and it sorts the rows by
  // key whatever the order of the files.
  std::map<std::string, SourceBlock> phrases;
  for (const TextSource& source : sources) {
    for (const SourceBlock& block : ParseTextSource(source)) {
      if (!IsKey(block.name)) throw Error("{}: the key '{}' is not in snake_case", block.where, block.name);
      // try_emplace keeps the earlier block when the key exists, so the message can say where that
      // one stands.
      const auto [first, isNew] = phrases.try_emplace(block.name, block);
      if (!isNew)
        throw Error("{}: [{}] is already given at {}", block.where, block.name, first->second.where);
    }
  }

  std::vector<Row> rows;
  for (const auto& [key, block] : phrases) {
    const auto entries = block.Exactly(kCodes);
    Row& row = rows.emplace_back(Row{key});
    for (const auto& entry : entries) {
      // The first entry is compared with itself as well, harmlessly. The others are measured
      // against it, so the order of kCodes decides which language sets the placeholders.
      if (Placeholders(entry) != Placeholders(entries.front())) {
        throw Error("{}: the placeholders differ from those of the English text", entry.where);
      }
      row.push_back(entry.text);
    }
  }
  return Definition("static TextRow kRows[]", rows) +
         "constinit const std::span<TextRow> kPhrases = kRows;\n";
}

}  // namespace torvane
