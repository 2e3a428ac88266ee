// SkillType: what a skill item gives the hero when eaten. Stored in level
// data and compared, so the values are fixed.
#pragma once

enum class SkillType {
  BIG = 0,     ///< grow (or bullet mode when already big)
  BULLET = 1,  ///< bullet mode (or grow when small)
  STAR = 2,    ///< 20 s of invincibility
  POISON = 3,  ///< kills
  CARD = 4,    ///< character card; handled by the brick that holds it
};
