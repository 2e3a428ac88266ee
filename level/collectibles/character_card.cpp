// CharacterCard (see the header).
#include "level/collectibles/character_card.h"

#include <cmath>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "progress/game_manager.h"

GAME_DEFINE_BEHAVIOUR(CharacterCard)

namespace {
/// A whole turn about the vertical axis while it rises, drawn as the x scale
/// going through 0 and back: the card flips twice on the way up.
constexpr int kFlips = 2;
}  // namespace

void CharacterCard::DescribeFields(eng::FieldList<CharacterCard>& f) {
  f.add("imgSprite", &CharacterCard::imgSprite)
      .add("animator", &CharacterCard::animator)
      .add("characterId", &CharacterCard::characterId)
      .add("isCollected", &CharacterCard::isCollected)
      .add("isCollectAble", &CharacterCard::isCollectAble)
      .add("characterPictures", &CharacterCard::characterPictures);
}

void CharacterCard::SetAnimatorOn(bool on) {
  // A card with no animator object assigned uses the animator on its own object.
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  if (auto* a = o->GetBehaviour<eng::SpriteAnimator>()) a->SetEnabled(on);
}

// Call this before ShowCharacterCard, which reveals whatever face is set here. An id with no
// picture in the list leaves the face unchanged but is still the one counted on collection.
void CharacterCard::SetCharacterCard(Constant::CharacterId id) {
  characterId = id;
  const auto index = static_cast<size_t>(id);
  if (eng::GameObject* face = imgSprite.get())
    if (auto* pic = face->GetBehaviour<eng::SpriteRenderer>(); pic && index < characterPictures.size())
      pic->sprite = characterPictures[index];
  gameObject().SetActive(false);
  SetAnimatorOn(false);
}

void CharacterCard::ShowCharacterCard() {
  gameObject().SetActive(true);
  SetAnimatorOn(true);
  // The card cannot be taken while it rises; ShowRoutine lifts this once the rise time has passed.
  isCollectAble = false;
  StartRoutine(ShowRoutine());
}

eng::Routine CharacterCard::ShowRoutine() {
  eng::GameObject& me = gameObject();
  // The starting place and scale are read before the tweens begin to change them; the scale is
  // needed again at the end.
  const eng::Vec3 at = me.localPosition(), scale = me.localScale();
  engine().tweens().Move(&me, {at.x, at.y + kRise, at.z}, kRiseTime, eng::Space::Local);
  const float width = std::fabs(scale.x);
  engine().tweens().Float(
      [] { return 0.f; },
      [&me, width, scale](float t) {
        // With two flips the angle is one full turn: the width factor is 1 at t = 0, 0 at 0.25, -1
        // at 0.5, 0 at 0.75 and 1 again at 1.
        me.SetLocalScale({width * std::cos(t * 6.2831853f * kFlips / 2), scale.y, scale.z});
      },
      1, kRiseTime, &me);
  co_await eng::WaitSeconds(kRiseTime);
  // This puts back the exact scale, including a negative x, which the flip replaced with its
  // absolute width.
  me.SetLocalScale(scale);
  isCollectAble = true;
}

void CharacterCard::OnTriggerEnter(eng::Collider& other) {
  // OnTriggerStay also comes here, so a hero already touching the card during its rise takes it as
  // soon as it becomes collectable.
  if (!isCollectAble || isCollected || !other.gameObject().CompareTag(Tag::PLAYER)) return;
  SoundManager::PlaySound(ESound::STAR_1);
  // The flag is set before the card is counted and destroyed, so another contact with the same
  // card adds nothing.
  isCollected = true;
  GameManager::CollectedCard(characterId, 1);
  gameObject().scene()->Destroy(&gameObject());
}
