#pragma once

#include <vector>

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Button;
class Image;
class Label;

/// Offers more hand cards when no move is left. It dims nothing, so that the player can weigh the table
/// and still reach the tool bar.
class PanelContinue : public UIPanelSingleton<PanelContinue> {
 public:
  /// Offers made for coins in this level; each costs more than the last.
  static inline AppLocal<int> count;
  /// Three-card videos watched in this level.
  static inline AppLocal<int> levelVideoAddCardsTimes;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  /// Pays for a watched video.
  void Add3Card();

 private:
  void OnFrame() override;
  void ShowEndGameColor();
  void ShowFiveCardOffer();
  void ShowEndGame();
  void RefreshWinCards();
  void DealAndClose(int cardCount);

  void AddCard();
  void OnButtonWatchTaped();
  void ButtonEndGame();
  void OnButtonWinCardsTaped();

  std::vector<Ref<Node>> buttons;
  Ref<Node> add5Price;
  Ref<Label> peiceText;
  Ref<Label> add5Count;
  Ref<Node> objAddByVideo;
  Ref<Node> timer;
  Ref<Image> timerImage;
  Ref<Label> timerText;
  Ref<Node> buttenEndGameBig;
  Ref<Node> buttenEndGameSmall;
  /// The lettering of both.
  std::vector<Ref<Label>> endGameImage;
  Ref<Node> quitTip;
  Ref<Node> goldcardTip;
  Ref<Node> lifeTip;
  Ref<Button> buttonWinMoves;
  Ref<Label> textNextFreeSpin;

  int price = 0;
  /// The first tap on End Game has shown what would be lost.
  bool isTiped = false;
  PendingCall wheelRefresh;
};

}  // namespace torvane
