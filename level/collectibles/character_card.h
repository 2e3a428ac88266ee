// CharacterCard: a card of a playable character. An item block that holds a
// card shows it: the card flips up out of the block and can then be taken,
// counting one card of its character (enough cards unlock the character).
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"
#include "foundation/constant.h"

class CharacterCard : public BaseBehaviour {
  GAME_BEHAVIOUR(CharacterCard, BaseBehaviour)
 public:
  /// The card's face: the character's picture.
  eng::ObjectRef imgSprite;
  /// The card's animator (its idle shimmer).
  eng::ObjectRef animator;
  Constant::CharacterId characterId = Constant::CharacterId::RILO;
  bool isCollected = false;
  bool isCollectAble = false;
  /// The face picture of each character, by id.
  std::vector<std::string> characterPictures;

  static constexpr float kRise = 1;        ///< units
  static constexpr float kRiseTime = 0.5f; ///< s

  static void DescribeFields(eng::FieldList<CharacterCard>& f);
  /// Becomes a card of `id`, hidden.
  void SetCharacterCard(Constant::CharacterId id);
  /// Shows it: it flips as it rises out of its block, then can be taken.
  void ShowCharacterCard();

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override { OnTriggerEnter(other); }

 private:
  eng::Routine ShowRoutine();
  void SetAnimatorOn(bool on);
};
