/*
 * Turns the offer configuration from XML into the typed fields of GiftData. Parse walks the kPacks
 * table, reads each pack through Element, which throws an Error with the place when a child is
 * missing or a number malformed, and then reads the piggy bank and the card meter. Pack uses the
 * same table to get from a type back to its field, so a new pack needs a row there to be both read
 * and found.
 */
#include "economy/offers/gift_data.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/xml_file.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

constexpr const char* kFileName = "data/GiftData.xml";

// Ties a type to its member of GiftData. The element name in the XML is the enum name of the type,
// so renaming an enum member changes the file format.
struct PackSlot {
  GiftType type;
  GiftData::GiftPackData GiftData::*field;
  /// How many amounts the pack's page and its reward read.
  size_t bonusCount;
};

constexpr PackSlot kPacks[] = {
    {GiftType::StarterPack, &GiftData::starterPack, 2},
    {GiftType::ProgressBooster, &GiftData::progressBooster, 5},
    {GiftType::ExtraCoins, &GiftData::extraCoins, 3},
    {GiftType::FireworkBlast, &GiftData::fireworkBlast, 2},
    {GiftType::LivesBundle, &GiftData::livesBundle, 2},
    {GiftType::SeasonGift, &GiftData::seasonGift, 9},
    {GiftType::JokerPack, &GiftData::jokerPack, 6},
};

/// An element that must be there, and its text.
class Element {
 public:
  // Holds the file by reference, so an Element, and the views Text returns, must not outlive the
  // XmlFile.
  Element(const XmlFile& file, pugi::xml_node node) : file(file), node(node) {}

  Element operator[](std::string_view name) const {
    // A string_view need not end in a null, which pugixml's child lookup requires, hence the
    // temporary string.
    const pugi::xml_node child = node.child(std::string(name).c_str());
    if (!child) Fail(fmt::format("lacks <{}>", name));
    return {file, child};
  }

  std::string_view Text() const { return node.text().get(); }

  int ToInt(std::string_view text) const {
    const auto number = ParseNumber<int>(text);
    if (!number) Fail(fmt::format("holds \"{}\" where a whole number belongs", text));
    return *number;
  }
  int Int() const { return ToInt(Text()); }
  int PositiveInt() const {
    if (Int() <= 0) Fail("must be above 0");
    return Int();
  }
  std::vector<int> Ints(size_t atLeast = 1) const {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(Text(), ',')) numbers.push_back(ToInt(piece));
    if (numbers.size() < atLeast) Fail(fmt::format("needs {} numbers", atLeast));
    return numbers;
  }

  [[noreturn]] void Fail(std::string_view why) const {
    throw Error("{}: <{}> {}", file.Where(node), node.name(), why);
  }

 private:
  const XmlFile& file;
  pugi::xml_node node;
};

// Splits alternatives at %, conditions at | and name from value at -.
// "UnlockLevel-20|GoldLessThan-500%PassCount-1203" gives group 0 with PassCount 1203 and group 1
// with the two others. Types and values grow in step, so one pair of indexes addresses both.
void ReadTriggers(const Element& trigger, GiftData::GiftPackData& pack) {
  auto alternatives = Split(trigger.Text(), '%');
  std::ranges::reverse(alternatives);
  for (const std::string_view alternative : alternatives) {
    auto& types = pack.triggerTypes.emplace_back();
    auto& values = pack.triggerValues.emplace_back();
    for (const std::string_view condition : Split(alternative, '|')) {
      const auto parts = Split(condition, '-');
      const auto type = EnumFromName<TriggerType>(Trim(parts[0]));
      // An unknown name switches its alternative off, by asking for a level beyond the last.
      types.push_back(type.value_or(TriggerType::UnlockLevel));
      // The number after an unknown name is not parsed, so a malformed one there raises no error.
      values.push_back(type ? trigger.ToInt(parts.size() > 1 ? parts[1] : "") : DataManager::stageMax + 1);
    }
  }
}

}  // namespace

void GiftData::Init() {
  Parse(ReadFile(AssetPath(kFileName)));
}

void GiftData::Parse(std::string_view xml) {
  const XmlFile file(kFileName, xml);
  // Starting from the root's parent lets the lookup check the name of the root element itself.
  const Element root = Element(file, file.Root().parent())["GiftData"];

  for (const PackSlot& slot : kPacks) {
    const Element element = root[EnumName(slot.type)];
    // The initialisers follow the member order of GiftPackData; the two empty lists are the
    // trigger values and types, filled next.
    GiftPackData pack{slot.type,
                      std::string(element["Price"].Text()),
                      element["Time"].Int(),
                      element["Bonus"].Ints(slot.bonusCount),
                      {},
                      {}};
    ReadTriggers(element["Trigger"], pack);
    // Stored only once read in full: a pack that throws leaves its field as it was, though those
    // earlier in the table are already replaced.
    this->*slot.field = std::move(pack);
  }

  const Element piggy = root["PiggyBank"];
  piggyBankData = {std::string(piggy["Price"].Text()), piggy["FullCount"].PositiveInt(),
                   piggy["CanBuyCount"].PositiveInt(), piggy["Trigger"].Ints()};
  const Element meter = root["CardBonus"];
  collectCardBonus = {meter["ShowLevel"].Int(), meter["ReduceCardCountLevel"].Int(),
                      meter["CanBonusCount"].PositiveInt()};
}

const GiftData::GiftPackData& GiftData::Pack(GiftType type) const {
  const auto* slot = std::ranges::find(kPacks, type, &PackSlot::type);
  return slot == std::end(kPacks) ? starterPack : this->*slot->field;
}

}  // namespace torvane
