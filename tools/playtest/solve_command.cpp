#include <deque>
#include <span>

#include "cardscreen/tips/tip_manager.h"
#include "cardtable/card/card.h"
#include "cardtable/game_manager.h"
#include "cardtable/widgets/combo_bonus.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "frame/panels/panel.h"
#include "frame/panels/ui_manager.h"
#include "levels/lesson.h"
#include "levels/level_data_manager.h"
#include "levels/solver.h"
#include "playtest/command.h"
#include "playtest/reach.h"
#include "playtest/session.h"

namespace torvane {
namespace {

constexpr int kFramesPerSecond = 60;
/// Longer than any deal or celebration.
constexpr int kPatienceFrames = 60 * kFramesPerSecond;

/// The card's code as it lies now: a blocker that is gone counts for nothing.
int CodeOf(const Card& card) {
  MapCellCode code{.type = card.cardType, .gold = card.isGold, .blue = card.isBlue};
  const bool opens = code.type == CardType::Key || code.type == CardType::Lock ||
                     code.type == CardType::Bandage || IsVine(code.type);
  if (opens && !card.isKey && !card.isbandage && !card.IsBlocked()) {
    code.type = HasArrow(code.type) ? CardType::UpDown : CardType::Normal;
  }
  if (code.type == CardType::Key || code.type == CardType::Lock || IsMoss(code.type) || IsVine(code.type)) {
    code.group = card.specialValue;
  }
  if (HasArrow(code.type)) code.upDown = card.upDownValue;
  return code.Encode().value_or(MapCellCode::kPlain);
}

/// Neither stepping its rank nor turning over, when it is too narrow to hit for a moment.
bool IsStill(const Card& card) {
  return card.cardValue == card.SettledValue() && (card.isPressed || !card.isBack);
}

/// The simulation of the real table from one moment on.
class Mirror {
 public:
  explicit Mirror(const GameManager& table)
      : cards(InDealOrder(table.tableCardList)), board(BoardOf(table)), position(board, {}, nullptr) {
    for (const int i : board.All()) {
      position.values[i] = cards[i]->SettledValue();
      if (cards[i]->cardColor == kBlueBonusColor) position.blueBonusTargets.Add(i);
    }
    for (const auto& card : table.handCardList) position.PushHand(card->cardValue, card->cardType);
    position.leftJokers = std::ssize(table.bossCardList);
    position.open = table.currentValue;
    position.run = table.currentCombo;
    position.kelp = table.currentKelp;
    position.score = table.currentScore;
    position.done = {table.currentTargetCombo, table.currentTargetCard, table.currentBlueCard};
  }
  Mirror(const Mirror&) = delete;

  /// False once chance has added cards that the simulation could not know.
  bool KnowsHand(const GameManager& table) const {
    return std::ranges::equal(table.handCardList, std::span(position.hand.data(), position.handCount),
                              [](const auto& card, auto known) { return card->cardValue == known.value; });
  }

  /// Throws if the real table has done something else than the simulation.
  void Compare(const GameManager& table) const {
    const auto same = [](const char* what, int real, int simulated) {
      if (real != simulated)
        throw Error("{} is {} on the table and {} in the simulation", what, real, simulated);
    };
    same("the number of table cards", std::ssize(table.tableCardList), position.onTable.Count());
    same("the open value", table.currentValue, position.open);
    same("the run", table.currentCombo, position.run);
    same("the run target's progress", table.currentTargetCombo, position.done.run);
    same("the score", table.currentScore, position.score);
    const CardSet playable = position.Playable();
    for (const int i : position.onTable) {
      const Card& card = *cards[i];
      same("a card's value", card.SettledValue(), position.values[i]);
      same("a card's cover", card.isPressed, !position.uncovered.Has(i));
      same("whether a card can be taken",
           !card.isPressed && !card.IsBlocked() && RanksMatch(card.SettledValue(), table.currentValue),
           playable.Has(i));
    }
  }

  const CardList cards;
  const Board board;
  Position position;

 private:
  static CardList InDealOrder(CardList list) {
    std::ranges::sort(list, {}, [](const auto& card) { return card->GetCell(); });
    return list;
  }

  static Board BoardOf(const GameManager& table) {
    LevelData level{.handCardCount = 1, .kelpMax = table.kelpMax, .chainMax = table.chainMax};
    level.map = CellGrid(table.map.Layers(), table.map.Rows(), table.map.Columns());
    for (const auto& card : table.tableCardList) level.map.Set(card->GetCell(), CodeOf(*card));
    Board result(level);
    result.goals = {table.targetCombo, table.targetCard, table.blueCardCount};
    return result;
  }
};

/// Plays as a person would, by taps alone, but with every card known.
class Player {
 public:
  explicit Player(Session& session) : session(session), table(GameManager::Instance()) {}

  void Win() {
    Await("the deal", [&] { return table.isGameOver || (table.IsPlaying() && !table.isFirstPick); });
    // A tip may follow the first draw.
    session.Wait(0.5f);
    while (true) {
      Await("the table to take a move", [&] { return table.isGameOver || IsAtRest(); });
      if (table.isGameOver) break;
      if (!FollowLesson()) PlayPlannedMove();
    }
    Await("the level-complete panel", [&] {
      const Node* panel = FrontPanel();
      if (panel && panel->Name() == LayoutOf(UIPanelType::UIFailed)) throw Error("the level was lost");
      return panel && panel->Name() == LayoutOf(UIPanelType::UIComplete);
    });
  }

 private:
  bool IsAtRest() const {
    return table.AcceptsTaps() && table.canPick && !ComboBonus::Instance().IsGrantingCards() &&
           !FrontPanel() &&
           std::ranges::all_of(table.tableCardList, [](const auto& card) { return IsStill(*card); });
  }

  template <class Condition>
  void Await(std::string_view what, Condition holds) {
    for (int frame = 1; !holds(); ++frame) {
      if (frame == kPatienceFrames) {
        const Node* panel = FrontPanel();
        throw Error("waited in vain for {}{}", what, panel ? " behind " + panel->Name() : "");
      }
      session.Frame();
      if (frame % kFramesPerSecond == 0 && table.IsPlaying()) Dismiss();
    }
  }

  /// Gets rid of whatever panel or tip is in the way.
  void Dismiss() {
    if (FrontPanel()) {
      if (!TapButton(session, "Exit")) session.PressBack();
    } else if (TipManager::Instance().objUndo->ActiveSelf() && TapButton(session, "UnDo")) {
      // The tip about a missed card insists that the draw be taken back.
      mirror.reset();
    } else {
      // Between the board and the piles, where there is nothing else to hit.
      session.Tap(View::Current().ToPixels(Vec3{0, -7.3f, 0}));
    }
  }

  template <class Accept>
  void TapAt(Vec3 place, Accept isTarget) {
    Await("a card to be within reach", [&] {
      const Collider* hit = CameraRay(place);
      return hit && isTarget(hit->GetNode()) && IsAtRest();
    });
    session.Tap(View::Current().ToPixels(place));
  }

  void TapCardOf(const CardList& pile) {
    TapAt(pile.back()->Position(), [&](Node& node) {
      return std::ranges::count(pile, &node, [](const auto& card) { return &card->GetNode(); });
    });
  }

  void Tap(Move move, const CardList& cards) {
    switch (move.kind) {
      case Move::Pick: return TapCardOf({cards[move.card]});
      case Move::Draw: return TapCardOf(table.handCardList);
      case Move::LeftJoker: return TapCardOf(table.bossCardList);
      case Move::SaveSlot: return TapAt(GameManager::SavePos(), [&](Node&) { return table.canSave; });
    }
  }

  bool FollowLesson() {
    const std::vector<Move> moves =
        LessonMoves(LevelDataManager::Instance().CurrentLevel(), table.tableCardCount);
    if (!table.isTiping || moves.empty()) return false;
    const int step = table.currentTipStep;
    // The highlight of a step, or the lesson's end, comes after a pause.
    session.Wait(1);
    if (!table.isTiping) return true;
    // Lessons take cards from the end of the list, so those that are left keep their numbers.
    Tap(moves.at(step - 1), table.tableCardList);
    if (table.isTiping && table.currentTipStep == step)
      throw Error("step {} of the lesson ignored its tap", step);
    return true;
  }

  void PlayPlannedMove() {
    if (mirror) mirror->Compare(table);
    if (!mirror || plan.empty() || !mirror->KnowsHand(table)) Plan();
    const Move move = plan.front();
    plan.pop_front();
    Tap(move, mirror->cards);
    mirror->position.Play(move);
  }

  void Plan() {
    mirror.emplace(table);
    const auto moves = Solve(mirror->position);
    if (!moves) throw Error("no way to win was found with {} cards on the table", table.tableCardList.size());
    plan.assign(moves->begin(), moves->end());
  }

  Session& session;
  GameManager& table;
  std::optional<Mirror> mirror;
  std::deque<Move> plan;
};

void SolveLevel(Session& session, const Arguments&) {
  Player(session).Win();
}

const Command kSolve("solve", SolveLevel);

}  // namespace
}  // namespace torvane
