// SkillType: what an item block releases and what the item gives the hero
// when eaten (the skill brick's own enumeration). Stored in level data and
// compared, so the values are fixed.
#pragma once

enum class SkillType {
  BIG = 0,     ///< grow (or bullet mode when already big)
  BULLET = 1,  ///< bullet mode (or grow when small)
  STAR = 2,    ///< 20 s of invincibility
  POISON = 3,  ///< kills
  CARD = 4,    ///< character card; handled by the brick that holds it
};

/// Whether `type` is one of the values above: a code read from level data
/// may be any number.
constexpr bool IsKnownSkillType(SkillType type) {
  return static_cast<int>(type) >= static_cast<int>(SkillType::BIG) &&
         static_cast<int>(type) <= static_cast<int>(SkillType::CARD);
}
