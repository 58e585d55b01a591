/*
 * Turns one SVG into sprites: the whole picture and, if the root has data-parts, each group with
 * an id outside defs. The constructor validates the root's data- options and fixes the origin,
 * frame and scale that all the pieces share. Each piece is then described, drawn from its own copy
 * of the XML tree and rasterized by Render. The copies matter because hiding groups, adding a
 * shadow and changing the viewBox all edit the tree, and the next piece must start from the loaded
 * one.
 */
#include <librsvg/rsvg.h>

#include <set>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/xml_file.h"
#include "piece.h"

namespace torvane {
namespace {

constexpr const char* kPartsQuery = ".//g[@id][not(ancestor::defs)]";

struct Shadow {
  float down = 5;
  float blur = 4;
  float opacity = 0.35f;
};

// Removes the attribute first because appending alone would leave two of the same name when the
// element already has one.
void Set(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

class SvgFile {
 public:
  explicit SvgFile(const std::string& path) : name(FileStem(path)), file(path, ReadFile(path)) {
    if (std::string_view(root.name()) != "svg") throw Error("{}: not an SVG picture", file.Where(root));
    // A misspelt option on the root stops the bake instead of being ignored.
    static const std::set<std::string_view> known{"data-slice", "data-scale", "data-shadow", "data-parts",
                                                  "data-pivot"};
    for (const auto attribute : root.attributes()) {
      const std::string_view key = attribute.name();
      if (key.starts_with("data-") && !known.contains(key)) {
        throw Error("{}: unknown attribute {}", file.Where(root), key);
      }
    }
    const auto box = Numbers<4>(root, "viewBox");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) throw Error("{}: needs a viewBox", file.Where(root));
    origin = {(*box)[0], (*box)[1]};
    frame = {(*box)[2], (*box)[3]};
    if (const auto given = Numbers<1>(root, "data-scale")) scale = (*given)[0];
    // At the default scale of 2 the longer side of the viewBox may be at most 1020 units, since
    // 1020 * 2 = 2040.
    if (scale <= 0 || std::max(frame.x, frame.y) * scale > kLongestSide) {
      throw Error("{}: at scale {} it does not fit a page of {} pixels; set data-scale", file.Where(root),
                  scale, kLongestSide);
    }
  }

  std::vector<Piece> Draw() const {
    std::vector<Piece> pieces{DrawWhole()};
    if (root.attribute("data-parts")) {
      for (const auto& part : root.select_nodes(kPartsQuery)) pieces.push_back(DrawPart(part.node()));
    }
    return pieces;
  }

 private:
  // An absent attribute gives nullopt, but one that is present must hold exactly N numbers. A
  // wrong count makes `number` empty on the first pass, so it ends in the same error as a
  // malformed number.
  template <std::size_t N>
  std::optional<std::array<float, N>> Numbers(pugi::xml_node element, const char* attribute) const {
    if (!element.attribute(attribute)) return std::nullopt;
    const auto words = Words(element.attribute(attribute).value());
    std::array<float, N> numbers;
    for (std::size_t i = 0; i < N; ++i) {
      const auto number = words.size() == N ? ParseNumber<float>(words[i]) : std::nullopt;
      if (!number) throw Error("{}: {} takes {} number(s)", file.Where(element), attribute, N);
      numbers[i] = *number;
    }
    return numbers;
  }

  // No attribute or "false" means no shadow, and an empty value or "true" takes the defaults.
  // Otherwise "2 3 0.5" means down 2, blur 3 and opacity 0.5. The dereference is valid because the
  // attribute is known to exist by then.
  std::optional<Shadow> ReadShadow() const {
    const auto attribute = root.attribute("data-shadow");
    const std::string_view value = attribute.value();
    if (!attribute || value == "false") return std::nullopt;
    if (value.empty() || value == "true") return Shadow{};
    const auto [down, blur, opacity] = *Numbers<3>(root, "data-shadow");
    return Shadow{down, blur, opacity};
  }

  // Pivots are written in viewBox coordinates but stored from the frame's corner: with a viewBox
  // starting at 10 10, a data-pivot of 60 40 becomes (50, 30).
  Piece Describe(pugi::xml_node element, std::string pieceName) const {
    Piece piece{.name = std::move(pieceName), .where = file.Where(element), .frame = frame};
    piece.covers = {{0, 0}, frame};
    if (const auto pivot = Numbers<2>(element, "data-pivot")) {
      piece.pivot = Vec2((*pivot)[0], (*pivot)[1]) - origin;
    }
    return piece;
  }

  Piece DrawWhole() const {
    Piece piece = Describe(root, name);
    piece.slice = Numbers<4>(root, "data-slice");
    if (piece.slice) {
      const auto [top, right, bottom, left] = *piece.slice;
      // In a frame 100 wide, left 50 and right 50 are refused, while 49 and 50 pass with one unit
      // left to stretch.
      if (std::min({top, right, bottom, left}) < 0 || left + right >= frame.x || top + bottom >= frame.y) {
        throw Error("{}: data-slice leaves no middle to stretch", piece.where);
      }
    }
    pugi::xml_document copy;
    const pugi::xml_node svg = copy.append_copy(root);
    if (const auto shadow = ReadShadow()) AddShadow(svg, *shadow, piece.covers);
    Render(svg, nullptr, piece);
    return piece;
  }

  // Grows `covers` on all four sides to make room for the blur. The defaults give ceil(4 * 2.5 +
  // 5) = 15, so a 100 by 50 frame is covered from (-15, -15) to (115, 65). The frame itself stays
  // as it was.
  void AddShadow(pugi::xml_node svg, Shadow shadow, Rect& covers) const {
    const float reach = std::ceil(shadow.blur * 2.5f + std::abs(shadow.down));
    covers = {covers.min - reach, covers.max + reach};
    // The new group goes in front and then takes over its following siblings one by one, which
    // keeps their drawing order. The filter is appended after that, so it ends up beside the group
    // and not inside it.
    pugi::xml_node group = svg.prepend_child("g");
    while (group.next_sibling()) group.append_move(group.next_sibling());
    Set(group, "filter", "url(#baked-shadow)");
    const std::string filter = fmt::format(
        R"(<filter id="baked-shadow" filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}"
                   color-interpolation-filters="sRGB">
             <feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dy="{}" result="soft"/>
             <feFlood flood-color="#3A1C0A" flood-opacity="{}"/><feComposite in2="soft" operator="in"/>
             <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
           </filter>)",
        origin.x - reach, origin.y - reach, covers.Size().x, covers.Size().y, shadow.blur, shadow.down,
        shadow.opacity);
    svg.append_buffer(filter.data(), filter.size());
  }

  // A part keeps the frame and the covered area of the whole picture, so the two line up when
  // drawn at the same place. It gets neither slice nor shadow.
  Piece DrawPart(pugi::xml_node group) const {
    const std::string id = group.attribute("id").value();
    Piece piece = Describe(group, name + "." + id);
    pugi::xml_document copy;
    const pugi::xml_node svg = copy.append_copy(root);
    const pugi::xml_node part =
        svg.find_node([&](pugi::xml_node n) { return n.attribute("id").value() == id; });
    // A part may be hidden in the picture, by itself or through an ancestor, so `display` is
    // cleared all the way up. Parts nested inside it are then hidden, because each becomes a piece
    // of its own.
    for (pugi::xml_node shown = part; shown; shown = shown.parent()) shown.remove_attribute("display");
    for (const auto& nested : part.select_nodes(kPartsQuery)) Set(nested.node(), "display", "none");
    Render(svg, ("#" + id).c_str(), piece);
    return piece;
  }

  /// Draws the element `layer`, or everything if that is null.
  void Render(pugi::xml_node svg, const char* layer, Piece& piece) const {
    // With an origin of 0 0 and a reach of 15, the viewBox of a 100 by 50 picture becomes "-15 -15
    // 130 80", which scale 2 turns into 260 by 160 pixels.
    const Vec2 corner = origin + piece.covers.min;
    const Vec2 size = piece.covers.Size();
    const RsvgRectangle viewport{0, 0, std::ceil(size.x * scale), std::ceil(size.y * scale)};
    Set(svg, "viewBox", fmt::format("{} {} {} {}", corner.x, corner.y, size.x, size.y));
    // Rounding up to whole pixels can change the proportions slightly. Without this the picture
    // would be fitted and centred, leaving a thin gap along one side.
    Set(svg, "preserveAspectRatio", "none");
    svg.remove_attribute("width");
    svg.remove_attribute("height");
    std::ostringstream stream;
    svg.print(stream, "", pugi::format_raw);
    const std::string text = stream.str();

    piece.surface = MakeSurface(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
      rsvg_handle_render_layer(handle, MakePen(piece.surface).get(), layer, &viewport, &error);
      g_object_unref(handle);
    }
    // One check serves both loading and drawing, as either reports its failure through `error`.
    if (error) throw Error("{}: {}", piece.where, error->message);
  }

  std::string name;
  XmlFile file;
  // Must stay below `file`, since members are initialized in the order of their declaration.
  pugi::xml_node root = file.Root();
  Vec2 origin{0};
  Vec2 frame{0};
  float scale = kDefaultScale;
};

}  // namespace

std::vector<Piece> DrawSvg(const std::string& path) {
  return SvgFile(path).Draw();
}

}  // namespace torvane
