/*
 * Draws the simulated openings as one SVG text with two bar charts, one above the other, and a bar
 * for each land. PlotPacing splits the openings into two columns of numbers, and Chart turns each
 * column into a scale, bars and labels. Without openings, the scales are still drawn.
 */
#include <fmt/core.h>

#include "cardtable/rules/level_list.h"
#include "farm/tables/table_format.h"
#include "pacing.h"

namespace torvane {
namespace {

constexpr double kLeft = 70;
constexpr double kLandWidth = 26;
constexpr double kRight = kLeft + kLandWidth * kLandCount;

std::string Text(double x, double y, std::string_view anchor, std::string_view text) {
  return fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"{}\">{}</text>\n", x, y, anchor, text);
}

/// One bar for each land, standing on `base`, against a scale of `ticks` steps up to `top`.
std::string Chart(std::string_view title, double base, double height, int top, int ticks,
                  std::string_view colour, const std::vector<double>& values) {
  std::string svg = Text(kLeft, base - height - 14, "start", title);
  for (int tick = 0; tick <= ticks; ++tick) {
    const double y = base - height * tick / ticks;
    svg += fmt::format("<path d=\"M{} {}H{}\" stroke=\"#E3C184\"/>\n", kLeft, y, kRight);
    // Whole numbers, so it multiplies first: with `top` and `ticks` both 3, tick 2 gives 6 / 3 =
    // 2, while 2 / 3 alone would be 0.
    svg += Text(kLeft - 8, y + 4, "end", std::to_string(top * tick / ticks));
  }
  for (size_t land = 0; land < values.size(); ++land) {
    const double x = kLeft + kLandWidth * (static_cast<double>(land) + 0.5);
    // In SVG, y grows downwards, so a bar rises by a negative length.
    svg += fmt::format("<path d=\"M{} {}v{:.1f}\" stroke=\"{}\" stroke-width=\"18\"/>\n", x, base,
                       -height * values[land] / top, colour);
    svg += Text(x, base + 16, "middle", std::to_string(land + 1));
  }
  return svg;
}

}  // namespace

std::string PlotPacing(const std::vector<Opening>& openings) {
  std::vector<double> levels;
  std::vector<double> waits;
  for (const Opening& opening : openings) {
    levels.push_back(opening.level);
    waits.push_back(opening.seedWait);
  }
  // The upper chart spans y 40 to 290, with its land numbers at 306. The lower one has its title
  // at 346 and spans 360 to 480.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"880\" height=\"520\" font-family=\"sans-serif\" "
         "font-size=\"13\" fill=\"#623517\">\n<rect width=\"880\" height=\"520\" fill=\"#FFFAE9\"/>\n" +
         Chart("Level at which each land opens", 290, 250, kLevelCount, 5, "#56BB2B", levels) +
         Chart("Days spent waiting for seeds, with the gold cards in hand", 480, 120, 3, 3, "#FF921F",
               waits) +
         "</svg>\n";
}

}  // namespace torvane
