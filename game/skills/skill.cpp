// Skill: the power-up item out of an item block (see the header).
#include "game/skills/skill.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "level/hazards/hazard_context.h"
#include "progress/game_manager.h"

GAME_DEFINE_BEHAVIOUR(Skill)

void Skill::DescribeFields(eng::FieldList<Skill>& f) {
  f.add("skillType", &Skill::skillType)
      .add("score", &Skill::score)
      .add("velocity", &Skill::velocity)
      .add("direct", &Skill::direct)
      .add("run", &Skill::run)
      .add("eatAble", &Skill::eatAble)
      .add("spriteBig", &Skill::spriteBig)
      .add("spriteBullet", &Skill::spriteBullet)
      .add("spritePoison", &Skill::spritePoison)
      .add("spriteStar", &Skill::spriteStar)
      .add("spriteCard", &Skill::spriteCard)
      .add("fxCollectBig", &Skill::fxCollectBig)
      .add("fxCollectBullet", &Skill::fxCollectBullet);
}

void Skill::DescribeHandlers(HandlerList<Skill>& h) { h.Event(EventConst::GAME_PAUSE, &Skill::OnGamePause); }

void Skill::OnCreate() {
  normalScale = gameObject().localScale();
  ShowPictureOf(std::nullopt);  // nothing shows until the block says what it holds
}

// An empty optional equals none of the kinds, so nullopt switches every picture off. Pictures that
// are not assigned are skipped.
void Skill::ShowPictureOf(std::optional<SkillType> type) {
  const std::pair<SkillType, eng::ObjectRef*> pictures[] = {{SkillType::BIG, &spriteBig},
                                                             {SkillType::BULLET, &spriteBullet},
                                                             {SkillType::POISON, &spritePoison},
                                                             {SkillType::STAR, &spriteStar},
                                                             {SkillType::CARD, &spriteCard}};
  for (auto [kind, ref] : pictures)
    if (*ref) (*ref)->SetActive(type == kind);
}

// Starts the item's life: the type is checked, its picture shown and the rise begun. The item
// becomes edible only when the rise completes, so until then CollectSkill refuses it unless
// SetEatable has allowed it.
void Skill::Show(SkillType type, bool playSound) {
  if (!IsKnownSkillType(type)) {
    // Level data named an item that does not exist: show nothing rather
    // than an item that can never be eaten.
    eng::LogError("Skill: skill code " + std::to_string(static_cast<int>(type)) +
                  " is not a skill type; the item block releases nothing");
    gameObject().scene()->Destroy(&gameObject());
    return;
  }
  if (playSound) PlayGameSound("ITEM_SHOW");
  skillType = type;
  ShowPictureOf(type);
  eng::GameObject* self = &gameObject();
  // The target is relative to where the item sits in its block: from local y 0.5 it rises to 1.5.
  // Working in local space keeps the rise tied to the block that is its parent.
  const float top = self->localPosition().y + kRiseHeight;
  engine().tweens().MoveY(self, top, kRiseSeconds, eng::Space::Local).OnComplete([this] {
    eatAble = true;
    // Only poison goes on to walk; the other types stay where the rise left them.
    if (skillType == SkillType::POISON) StartRoutine(WalkAfterDelay());
  });
}

eng::Routine Skill::WalkAfterDelay() {
  co_await eng::WaitSeconds(kPoisonWalkDelay);
  run = true;
}

// Turns the item round at a marker. Direction and horizontal velocity flip together, because the
// sign of velocity.x must agree with `direct`. Walking right at x 5.0 with the marker at 5.2, it
// turns to -1; a further contact at 5.1 finds it left of the marker and heading left, and changes
// nothing.
void Skill::ChangeDirect(const eng::GameObject& marker) {
  // Already past the marker and walking away from it: a lasting contact must
  // not turn the item back.
  const float x = gameObject().position().x, markerX = marker.position().x;
  if ((direct > 0 && x > markerX) || (direct < 0 && x < markerX)) return;
  direct = -direct;
  velocity.x = -velocity.x;
}

void Skill::Update() {
  const GameScene* game = GameManager::game;
  if (!run || !game || !game->IsPlaying()) return;
  const float dt = engine().clock().deltaTime();
  // Gravity is added to the speed before the move, and minVelocityY is the lower bound that limits
  // how fast the item can fall.
  velocity.y = std::max(velocity.y + game->gravity * dt, game->minVelocityY);
  auto* controller = gameObject().GetBehaviour<eng::CharacterController>();
  if (controller) {
    controller->Move(velocity * dt);
    // Without this reset, gravity would build up while the item walks on the ground, and it would
    // drop off the next edge at full falling speed.
    if (controller->isGrounded()) velocity.y = 0;
  } else {
    gameObject().Translate(velocity * dt);
  }
  if (hazard::BelowScreen(engine(), gameObject().position())) gameObject().scene()->Destroy(&gameObject());
}

// Answers true only to the call that really eats the item. Clearing eatAble first makes a second
// contact fail while the object lives on for its effect, so score and power are not granted twice.
bool Skill::CollectSkill() {
  if (!eatAble) return false;
  eatAble = false;
  run = false;
  ShowPictureOf(std::nullopt);
  // Only the grow and fire items have a collect effect. For the rest the pointer is null, so it is
  // tested before the reference it points to.
  const eng::ObjectRef* fx = skillType == SkillType::BIG      ? &fxCollectBig
                             : skillType == SkillType::BULLET ? &fxCollectBullet
                                                              : nullptr;
  if (fx && *fx) {
    (*fx)->SetActive(true);
    if (auto* ps = (*fx)->GetBehaviour<eng::ParticleSystem>()) ps->Play();
  }
  StartRoutine(RemoveAfterEaten());
  return true;
}

eng::Routine Skill::RemoveAfterEaten() {
  // The object outlives the eating by 2 seconds because the effect belongs to it and would vanish
  // with it.
  co_await eng::WaitSeconds(kRemoveAfterEatenSeconds);
  gameObject().scene()->Destroy(&gameObject());
}

// Only the tweens need holding here; the walk stops by itself, since Update does nothing unless
// the session is playing.
void Skill::OnGamePause(const GamePauseEvent& e) {
  // The rise holds still while the game is paused, as the world does.
  if (e.pause) engine().tweens().PauseTweensOf(&gameObject());
  else engine().tweens().PlayTweensOf(&gameObject());
}
