/*
 * Draws the inputs in argument order, taking a path that ends in .emoji as a list and any other as
 * an SVG, and writes the atlas only once all of them have been drawn.
 */
#include <cstdio>
#include <exception>

#include "piece.h"

int main(int argc, char** argv) {
  using namespace torvane;
  if (argc < 3) {
    std::fputs("usage: bake_art OUTPUT.atlas PICTURE.svg|LIST.emoji...\n", stderr);
    return 2;
  }
  try {
    std::vector<Piece> pieces;
    for (const std::string& path : std::vector<std::string>(argv + 2, argv + argc)) {
      const auto drawn = path.ends_with(".emoji") ? DrawEmojiList(path) : DrawSvg(path);
      pieces.insert(pieces.end(), drawn.begin(), drawn.end());
    }
    WriteAtlas(argv[1], pieces);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
