/*
 * Draws the surroundings of the card piles from the state of the game table. TableScale sets a
 * fixed size once, on enabling, while PileEdges counts the cards lying at each pile at every
 * layout and switches its edges and glow to match.
 */
#include "cardtable/widgets/pile_decor.h"

#include "cardtable/card/card.h"
#include "cardtable/game_manager.h"
#include "engine/scene/binder.h"

namespace torvane {
namespace {

/// Cards count for a pile as soon as they set out for it, so this asks where they are.
int CardsLanded(const CardList& pile, Vec3 anchor) {
  // Only x and y are compared, so a card's depth in the pile does not matter.
  return static_cast<int>(std::ranges::count_if(
      pile, [anchor](const Ref<Card>& card) { return Length(Vec2(card->Position() - anchor)) < 0.2f; }));
}

void ShowEdges(const std::vector<Ref<Node>>& edges, int cards) {
  // The first edge needs two cards and each further one a card more: with 3 cards, the first two
  // edges show and the third stays hidden.
  int needed = 2;
  for (const auto& edge : edges) edge->SetActive(cards >= needed++);
}

}  // namespace

TORVANE_COMPONENT(TableScale);
TORVANE_COMPONENT(PileEdges);

void TableScale::Bind(Binder& bind) {
  bind.Field("objItems", objItems);
}

void TableScale::OnEnable() {
  for (const auto& item : objItems) item->SetLocalScale(GameManager::handCardsScale / 1.1f);
}

void PileEdges::Bind(Binder& bind) {
  bind.Field("handEdges", handEdges).Field("bossEdges", bossEdges).Field("usedEdges", usedEdges);
  bind.Field("openGlow", openGlow);
}

void PileEdges::OnLayout() {
  const GameManager& table = GameManager::Instance();
  const int used = CardsLanded(table.usedCardList, GameManager::UsedPos());
  ShowEdges(handEdges, CardsLanded(table.handCardList, GameManager::HandPos()));
  ShowEdges(bossEdges, CardsLanded(table.bossCardList, GameManager::BossPos()));
  ShowEdges(usedEdges, used);
  openGlow->SetActive(used > 0);
}

}  // namespace torvane
