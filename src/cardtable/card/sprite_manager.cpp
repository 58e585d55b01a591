/*
 * Ties each sprite list to a field name of the layout, from which the cards' pictures come. Cards
 * pick from these lists by index, so the order within a list matters as much as its contents.
 */
#include "cardtable/card/sprite_manager.h"

#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(SpriteManager);

void SpriteManager::Bind(Binder& bind) {
  // The strings are the layout's names, so renaming a member must leave them alone.
  bind.Field("spritesTopValue", spritesTopValue)
      .Field("midSprite", midSprite)
      .Field("bottomSprie", bottomSprie);
  bind.Field("goldSprite", goldSprite).Field("kindSprites", kindSprites).Field("pipSprites", pipSprites);
  bind.Field("bandageSprite", bandageSprite).Field("leafSprite", leafSprite);
  bind.Field("keySprite", keySprite).Field("lockSprite", lockSprite);
  bind.Field("mossSprite", mossSprite).Field("vineSprite", vineSprite).Field("upDownSprite", upDownSprite);
  bind.Field("mossUpDownSprite", mossUpDownSprite).Field("vineUpDownSprite", vineUpDownSprite);
  bind.Field("chainSprite", chainSprite).Field("kelpSprite", kelpSprite);
}

}  // namespace torvane
