// ItemLevel: one level's button on the level-select map: its number, its
// stars and one of three looks: locked, passed, or the last unlocked level.
// A level is unlocked once the previous one is won and its template ships
// with the game; a level that does not ship yet stays locked whatever the
// progress says, so a tap never leads into an empty level. A locked button
// only thuds; an unlocked one presses in and starts its level behind the
// circle zoom.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"

class ItemLevel : public BaseBehaviour {
  GAME_BEHAVIOUR(ItemLevel, BaseBehaviour)
 public:
  /// Look data only: how the button is drawn.
  enum class LevelType { NORMAL = 0, UNDERGROUND = 1, SEA = 2, BOSS = 3 };
  /// Scale the body presses to, and how long that takes (s).
  static constexpr float kPressScale = 0.9f;
  static constexpr float kPressSeconds = 0.2f;
  /// Button sounds (ESound ids): the click, and the thud of a locked level.
  static constexpr int kSoundClick = 4;
  static constexpr int kSoundLocked = 7;

  eng::ObjectRef textLevel;   ///< the number (UiText)
  eng::ObjectRef view3Star;   ///< the level's stars (View3Star)
  eng::ObjectRef btnLevel;    ///< the button (BaseButton); unset: this object
  int level = 1;
  eng::ObjectRef body;        ///< the unlocked look, pressed in on a tap
  eng::ObjectRef iconLevel;   ///< the badge picture (UiImage)
  std::string iconSpriteLock, iconSpritePassed, iconSpriteLastUnlock;
  LevelType levelType = LevelType::NORMAL;
  eng::ObjectRef youAreHear;  ///< the "you are here" marker
  eng::ObjectRef iconUnlock;  ///< the lock over a locked button

  static void DescribeFields(eng::FieldList<ItemLevel>& f);

  /// Shows the level as unlocked or not, with `numStar` stars.
  void Display(int levelNumber, bool unlock, int numStar);
  /// The button was tapped (public so the keyboard focus can press it).
  void OnTap();
  bool unlocked() const { return unlock_; }
  eng::GameObject* button() const;

  void Start() override;

 protected:
  void OnCreate() override;

 private:
  bool unlock_ = false;
  eng::Tween press_;
};

