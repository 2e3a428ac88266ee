// Skill: a power-up item out of an item block. The block copies the item's
// template as its child and calls Show: the item shows the picture of its
// type and rises out of the block, then waits to be eaten. A poison item
// starts walking a second later, falls off edges with the session's gravity,
// turns at the turn markers it meets and is gone once below the screen. The
// hero's contact handler eats it (CollectSkill) and applies its effect.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"
#include "game/player/player_contact_targets.h"
#include "level/skill_item.h"

struct GamePauseEvent;
template <class T>
class HandlerList;

class Skill : public BaseBehaviour, public SkillItem, public PlayerSkillTarget {
  GAME_BEHAVIOUR(Skill, BaseBehaviour)
 public:
  /// The rise out of the block: this far up (local units) in this many seconds.
  static constexpr float kRiseHeight = 1;
  static constexpr float kRiseSeconds = 0.5f;
  /// A poison item waits this long on top of its block before it walks (s).
  static constexpr float kPoisonWalkDelay = 1;
  /// An eaten item is removed after its collect effect has played (s).
  static constexpr float kRemoveAfterEatenSeconds = 2;

  SkillType skillType = SkillType::BIG;
  int score = 200;                ///< points when eaten
  eng::Vec3 velocity{2, 0, 0};    ///< walking velocity, units/s (x signed by direct)
  int direct = 1;                 ///< walking direction: 1 right, -1 left
  bool run = false;               ///< the item walks
  bool eatAble = false;           ///< the hero can eat it
  eng::Vec3 normalScale{1, 1, 1}; ///< local scale at creation
  // Pictures, one per type (only the shown item's is active), and the
  // effects played when a grow or a fire item is eaten.
  eng::ObjectRef spriteBig, spriteBullet, spritePoison, spriteStar, spriteCard;
  eng::ObjectRef fxCollectBig, fxCollectBullet;

  static void DescribeFields(eng::FieldList<Skill>& f);
  static void DescribeHandlers(HandlerList<Skill>& h);

  // SkillItem
  void Show(SkillType type, bool playSound) override;
  void ChangeDirect(const eng::GameObject& marker) override;
  // PlayerSkillTarget
  bool CollectSkill() override;
  void SetEatable(bool eatable) override { eatAble = eatable; }
  SkillType GetSkillType() const override { return skillType; }
  int skillScore() const override { return score; }

  void Update() override;

 protected:
  void OnCreate() override;

 private:
  /// Shows the picture of `type` only; none for nullopt.
  void ShowPictureOf(std::optional<SkillType> type);
  void OnGamePause(const GamePauseEvent& e);
  eng::Routine WalkAfterDelay();
  eng::Routine RemoveAfterEaten();
};
