/*
 * Parses the line format of the text sources into blocks of labelled entries. ParseTextSource goes
 * through the content once, checks and trims each line, and adds entries to the block opened last.
 * Every block and entry carries its "file:line", so that later checks, such as those in Exactly,
 * can still point at the source.
 */
#include "bake_texts/text_source.h"

#include <algorithm>
#include <bit>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

// The leading ones of the first byte give the length of the sequence, and the bytes after it add 6
// bits each. For C3 A9 the length is 2, and 3 shifted by 6 with 29 hex added makes E9.
bool IsUtf8(std::string_view text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) continue;
    if (length == 1 || length > 4) return false;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      if (at == text.size() || (text[at] & 0xC0) != 0x80) return false;
      code = code << 6 | (text[at++] & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses characters written longer than needed: C0 80 decodes to 0, but two bytes must hold
    // at least 80 hex.
    if (code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate) return false;
  }
  return true;
}

std::string Unescape(std::string_view written) {
  // Quotes let a text keep blanks at its ends, which the parser trims before this. Just one pair
  // is removed, and the size test stops a single quote mark from counting as both.
  if (written.size() >= 2 && written.front() == '"' && written.back() == '"') {
    written = written.substr(1, written.size() - 2);
  }
  std::string text(written);
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

std::vector<SourceBlock::Entry> SourceBlock::Exactly(const std::vector<std::string>& labels) const {
  // Strangers are looked for first and reported at their own line; a missing label has no line, so
  // it is reported at the block's.
  for (const auto& [label, entry] : entries) {
    if (std::ranges::find(labels, label) == labels.end()) {
      throw Error("{}: '{}' does not belong in [{}]", entry.where, label, name);
    }
  }
  std::vector<Entry> ordered;
  for (const std::string& label : labels) {
    const auto found = entries.find(label);
    if (found == entries.end()) throw Error("{}: [{}] lacks '{}'", where, name, label);
    ordered.push_back(found->second);
  }
  return ordered;
}

std::vector<SourceBlock> ParseTextSource(const TextSource& source) {
  std::vector<SourceBlock> blocks;
  int lineNumber = 0;
  for (std::string_view line : Split(source.content, '\n')) {
    const std::string where = fmt::format("{}:{}", source.path, ++lineNumber);
    if (!IsUtf8(line)) throw Error("{}: not valid UTF-8", where);
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    // Tested before the colon, so a heading may contain one.
    if (line.front() == '[' && line.back() == ']') {
      blocks.push_back({std::string(line.substr(1, line.size() - 2)), where});
      continue;
    }

    // The first colon divides the line and later ones belong to the text: "3: Time: {0}" gives the
    // label "3" and the text "Time: {0}".
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) throw Error("{}: expected '[name]' or 'label: text'", where);
    if (blocks.empty()) throw Error("{}: a text before the first '[name]'", where);
    const std::string label(Trim(line.substr(0, colon)));
    const std::string_view written = Trim(line.substr(colon + 1));
    // Looks at the text as written, so a pair of quotes with nothing between them passes and gives
    // an empty text.
    if (written.empty()) throw Error("{}: '{}' has no text", where, label);
    if (!blocks.back().entries.try_emplace(label, SourceBlock::Entry{Unescape(written), where}).second) {
      throw Error("{}: '{}' is given twice", where, label);
    }
  }
  return blocks;
}

}  // namespace torvane
