/*
 * Puts a blocker's picture on a card and takes it off again, using the two overlay images
 * topEffect and bottomEffect, which are driven alike. The setters for single pictures record a
 * flag, group or arrow and hand a sprite to SetOverlay, which shows it or plays a sound and
 * removes it. Chain and kelp go through SetCounter instead, where the count picks the sprite. They
 * share specialValue with the groups, so one kind's setter overwrites what another left there.
 */
#include "cardtable/card/card.h"
#include "cardtable/card/sprite_manager.h"
#include "cardtable/game_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

constexpr float kOverlayFadeTime = 0.25f;

const SpriteManager& Sprites() {
  return SpriteManager::Instance();
}

}  // namespace

// cardType stays as it is when a blocker goes, so a later call with `show` can bring the same one
// back. Chain and kelp come back at their highest count, not at the one they had, and take no
// notice of `isAni`.
bool Card::SetBlocker(bool show, bool isAni) {
  switch (cardType) {
    case CardType::Bandage: SetBandage(show, isAni); break;
    case CardType::Key: SetKey(show, isAni, specialValue); break;
    case CardType::Lock: SetLock(show, isAni, specialValue); break;
    case CardType::Moss: SetMoss(show, isAni, specialValue); break;
    case CardType::Vine: SetVine(show, isAni, specialValue); break;
    case CardType::UpDown: SetUpDown(show, isAni, upDownValue); break;
    case CardType::MossUpDown: SetMossUpDown(show, isAni, specialValue, upDownValue); break;
    case CardType::VineUpDown: SetVineUpDown(show, isAni, specialValue, upDownValue); break;
    case CardType::Chain: SetChain(show ? kMaxChain : 0); break;
    case CardType::Kelp: SetKelp(show ? GameManager::Instance().kelpMax : 0); break;
    default: return false;
  }
  return true;
}

void Card::SetBandage(bool showBandage, bool isAni) {
  isbandage = showBandage;
  SetOverlay(showBandage, isAni, Sprites().bandageSprite.at(0), SoundName::BreakBandage);
}

// As in the other setters that take an index, the sprite is looked up even for a removal, so
// `keyIndex` must be in range then too: at() throws otherwise.
void Card::SetKey(bool showKey, bool isAni, int keyIndex) {
  isKey = showKey;
  specialValue = keyIndex;
  SetOverlay(showKey, isAni, Sprites().keySprite.at(keyIndex), SoundName::PickKey);
  ShowKeyDecorations(showKey);
}

void Card::SetLock(bool showLock, bool isAni, int lockIndex) {
  isLock = showLock;
  specialValue = lockIndex;
  SetOverlay(showLock, isAni, Sprites().lockSprite.at(lockIndex), SoundName::BreakLock);
}

// Sets no flag, so IsBlocked does not count moss.
void Card::SetMoss(bool showMoss, bool isAni, int mossIndex) {
  specialValue = mossIndex;
  SetOverlay(showMoss, isAni, Sprites().mossSprite.at(mossIndex), SoundName::BreakMoss);
}

void Card::SetVine(bool showVine, bool isAni, int vineIndex) {
  isVine = showVine;
  specialValue = vineIndex;
  SetOverlay(showVine, isAni, Sprites().vineSprite.at(vineIndex), SoundName::BreakVine);
}

// The one overlay here that goes without a sound.
void Card::SetUpDown(bool showUpDown, bool isAni, int upDownIndex) {
  upDownValue = upDownIndex;
  SetOverlay(showUpDown, isAni, Sprites().upDownSprite.at(upDownIndex), std::nullopt);
}

void Card::SetLeaf(bool showLeaf, bool isAni, int leafIndex) {
  specialValue = leafIndex;
  SetOverlay(showLeaf, isAni, Sprites().leafSprite.at(leafIndex), SoundName::BreakMoss);
}

// The arrow must be 0 or 1. Group 1 with arrow 1 gives 1 + 2 x 1 = 3, while an arrow of 2 would
// land on the next group's picture.
void Card::SetMossUpDown(bool showMoss, bool isAni, int mossIndex, int upDownIndex) {
  specialValue = mossIndex;
  upDownValue = upDownIndex;
  SetOverlay(showMoss, isAni, Sprites().mossUpDownSprite.at(upDownIndex + 2 * mossIndex),
             SoundName::BreakMoss);
}

void Card::SetVineUpDown(bool showVine, bool isAni, int vineIndex, int upDownIndex) {
  isVineUpDown = showVine;
  specialValue = vineIndex;
  upDownValue = upDownIndex;
  SetOverlay(showVine, isAni, Sprites().vineUpDownSprite.at(upDownIndex + 2 * vineIndex),
             SoundName::BreakMoss);
}

// At 0 the flag falls, and the chain no longer counts in IsBlocked.
void Card::SetChain(int chainIndex) {
  isChain = chainIndex > 0;
  SetCounter(chainIndex, Sprites().chainSprite);
}

void Card::SetKelp(int kelpIndex) {
  isKelp = kelpIndex > 0;
  SetCounter(kelpIndex, Sprites().kelpSprite);
}

// Storing the count and comparing it with the old one decides whether anything moves. Going from 3
// to 2 shows sprite 1 and punches the overlays; setting 2 again does nothing. A count above the
// number of sprites throws.
void Card::SetCounter(int count, const std::vector<Sprite>& sprites) {
  const bool changed = std::exchange(specialValue, count) != count;
  // A count that was 0 already hides the overlay at once, without fade or punch, as when a card is
  // set up with none.
  if (count <= 0) return RemoveOverlay(changed);
  if (!changed) return;
  ShowOverlay(sprites.at(count - 1), true);
  for (const auto& overlay : {topEffect, bottomEffect})
    tween::PunchScale(overlay->GetNode(), Vec3(0.05f), 0.5f);
}

// `isAni` governs the fade and the punch but not the sound, which goes with instant removals too.
void Card::SetOverlay(bool show, bool isAni, const Sprite& sprite, std::optional<SoundName> removalSound) {
  if (show) return ShowOverlay(sprite, isAni);
  if (removalSound) PlaySound(*removalSound);
  RemoveOverlay(isAni);
}

void Card::ShowOverlay(const Sprite& sprite, bool fadeIn) {
  for (const auto& overlay : {topEffect, bottomEffect}) {
    // A removal that is still fading would hide it again.
    tween::Kill(overlay);
    overlay->SetSprite(sprite);
    overlay->SetActive(true);
    if (fadeIn) tween::Fade(overlay, 1, kOverlayFadeTime).Eased(Ease::Linear);
  }
}

void Card::RemoveOverlay(bool isAni) {
  if (isAni) Punch();
  for (const auto& overlay : {topEffect, bottomEffect}) {
    // Ends a fade-in still under way, which would work against the fade-out.
    tween::Kill(overlay);
    if (isAni) {
      // The images must stay active until the fade has ended, or it would not be seen.
      tween::Fade(overlay, 0, kOverlayFadeTime).Eased(Ease::Linear).ThenHide(overlay->GetNode());
    } else {
      overlay->SetActive(false);
    }
  }
}

void Card::ShowKeyDecorations(bool show) {
  // Old decorations go first in either case, so showing a key twice does not double them.
  for (const auto& decoration : std::exchange(keyGo, {})) {
    decoration->SetActive(false);
    decoration->Destroy();
  }
  if (!show) return;

  for (Node* side : {fronts.Get(), back.Get()}) {
    // Swings are measured from the resting angle: at 180, a swing of -10 turns to 170. Each list
    // ends with 0, so the endless loop restarts without a jump.
    const auto add = [&](Vec2 corner, float angle, std::initializer_list<std::pair<float, float>> swings) {
      Node& decoration = Instantiate(keyTemplate, *side);
      decoration.SetLocalPosition(Vec3(corner * kUnitsPerWorld, 0));
      decoration.SetLocalAngles({0, 0, angle});
      const Sequence swinging(decoration);
      for (const auto& [by, seconds] : swings)
        swinging.Append(tween::RotateLocal(decoration, {0, 0, angle + by}, seconds));
      swinging.Loops(kForever);
      keyGo.push_back(decoration);
    };
    add({0.9f, 1.6f}, 0, {{-10, 0.5f}, {0, 0.5f}, {10, 0.5f}, {0, 0.5f}});
    // 0.5 + 1 + 0.5 makes 2 seconds, like the four halves above, so both decorations keep in step.
    add({-0.9f, -1.6f}, 180, {{-10, 0.5f}, {10, 1}, {0, 0.5f}});
  }
}

}  // namespace torvane
