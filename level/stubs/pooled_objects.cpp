/*
 * Defines the pooled behaviours and gives Coin its two looks: SetInSea shows the one that fits the
 * level, while AlternatePictures reports both, whichever is showing.
 */
#include "level/stubs/pooled_objects.h"

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(Coin)
GAME_DEFINE_BEHAVIOUR(CoinUp)
GAME_DEFINE_BEHAVIOUR(ScoreUp)
GAME_DEFINE_BEHAVIOUR(Bullet)
GAME_DEFINE_BEHAVIOUR(BrickCoin)
GAME_DEFINE_BEHAVIOUR(BrickBreak)
GAME_DEFINE_BEHAVIOUR(BreakPath)

void Coin::DescribeFields(eng::FieldList<Coin>& f) {
  f.add("inSea", &Coin::inSea).add("normalSprite", &Coin::normalSprite).add("seaSprite", &Coin::seaSprite);
}

void Coin::AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const {
  // A coin without a renderer in its children reports nothing, and a look with an empty path is
  // left out.
  if (const auto* sprite = gameObject().GetBehaviourInChildren<eng::SpriteRenderer>())
    for (const std::string* look : {&normalSprite, &seaSprite})
      if (!look->empty()) out.emplace_back(sprite, *look);
}

void Coin::SetInSea(bool sea) {
  inSea = sea;
  const std::string& look = sea ? seaSprite : normalSprite;
  // The flag is already stored; without a picture for this state the renderer keeps the one it
  // has.
  if (look.empty()) return;
  if (auto* sprite = gameObject().GetBehaviourInChildren<eng::SpriteRenderer>()) sprite->sprite = look;
}
