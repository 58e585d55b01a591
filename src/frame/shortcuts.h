#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "frame/panels/panel_type.h"
#include "frame/popups/ui_successfull_type.h"
#include "frame/sound/sound_name.h"

// What nearly every screen does, in one call each.

namespace torvane {

class Node;

void PlayClick();
void PlaySound(SoundName sound);
void PlayEffect(std::string_view clip);

/// A row of the main text table, in the current language.
std::string MainText(int id);

void EnterPanel(PanelType type);
void OpenPanel(UIPanelType type);
/// In either framework.
bool AnyPanelOpen();

void ShowTip(std::string text);
void ShowSuccess(UISuccessfullType picture, std::string title, std::string content);
/// The success popup reading "Congratulations!" and "You have got 3 <item>".
void ShowReward(UISuccessfullType picture, int count, std::string_view item);
void ShowCoinReward(int coins);

/// Spends the coins; or, if there are too few, opens the coin shop and gives false.
bool SpendCoinsOrOpenShop(int price);

/// Activates the node at that index and deactivates all others.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index);

}  // namespace torvane
