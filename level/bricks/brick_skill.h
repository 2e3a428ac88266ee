// BrickSkill: the item block. One hit bumps it, spends it and releases its
// item: a power-up that rises out of it (grow, or bullets for a big hero,
// star power, a character card) or a poison creature. A block set to
// `showMuch` keeps releasing every half second. Item blocks are placed by
// hand in the level templates; a hidden one shows only its hint until the
// hero's head finds it or the hidden blocks are revealed.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "level/bricks/base_brick.h"
#include "level/skill_type.h"

class BrickSkill : public BaseBrick {
  GAME_BEHAVIOUR(BrickSkill, BaseBrick)
 public:
  SkillType skillType = SkillType::BIG;
  std::string normalBlock, disableBlock;  ///< pictures: fresh and spent
  /// The item template (its behaviour is a SkillItem; a card is a CharacterCard).
  std::string skillPrefab;
  /// The creature a POISON block releases.
  std::string enemyPrefab;
  /// Keeps releasing items.
  bool showMuch = false;
  bool used = false;
  /// A guide item shown inside the block until it is hit.
  eng::ObjectRef guildSkill;

  /// Seconds between two releases, and between two tries while the level waits.
  static constexpr float kReleaseStep = 0.5f;
  /// A poison creature climbs onto the block, units, in kReleaseStep seconds.
  static constexpr float kPoisonRise = 1;

  static void DescribeFields(eng::FieldList<BrickSkill>& f);

  void HandlerPlayerHeadCollision(LevelHero& hero) override;
  void HaveEventHandlerShowHindenBlock() override;
  void SwappedLooks(std::vector<const std::string*>& out) const override {
    out.push_back(&normalBlock);
    out.push_back(&disableBlock);
  }
  /// Items released so far.
  int released() const { return released_; }

  void OnEnable() override;
  void Start() override;

 private:
  eng::Routine ReleaseRoutine();
  /// Places one item (or creature); false when there is nothing to place.
  bool ReleaseOne(bool first);
  int released_ = 0;
  bool validType_ = true;
};
